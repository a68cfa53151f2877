/*
 * Copies one streaming asset to a destination, choosing by the form of its path between the
 * replaceable package reader and plain file calls; failure on either way gives false.
 */
#include "framework/data/AssetUtils.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"

namespace fw {

namespace {

std::optional<std::vector<std::uint8_t>> ReadFileUrl(const std::string& url, std::chrono::milliseconds) {
    constexpr std::string_view scheme = "file://";
    if (url.rfind(scheme, 0) != 0) {
        return std::nullopt;
    }
    return engine::File::ReadAllBytes(url.substr(scheme.size()));
}

AssetUtils::PackageReader& Reader() {
    // Created on first use and returned by reference, so the setter can replace it in place.
    static AssetUtils::PackageReader reader = &ReadFileUrl;
    return reader;
}

} // namespace

void AssetUtils::set_packageReader(PackageReader reader) {
    Reader() = reader ? std::move(reader) : PackageReader(&ReadFileUrl);
}

bool AssetUtils::CopyStreamingAssetsFile(const std::string& relativePath, const std::string& destination) {
    try {
        const std::string path = engine::Application::streamingAssetsPath() + "/" + relativePath;
        if (path.find("jar:file") != std::string::npos || path.find("://") != std::string::npos) {
            engine::Debug::Log("trying to read file: " + path);
            auto bytes = Reader()(path, PackageReadLimit);
            if (!bytes) {
                return false;
            }
            return engine::File::WriteAllBytes(destination, *bytes);
        }
        if (!engine::File::Exists(path)) {
            return false;
        }
        auto bytes = engine::File::ReadAllBytes(path);
        // An unreadable source stops before the write, so the destination is left as it was.
        return bytes && engine::File::WriteAllBytes(destination, *bytes);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Copying the streaming asset " + relativePath + " failed: " + e.what());
        return false;
    }
}

} // namespace fw
