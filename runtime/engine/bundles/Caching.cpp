/*
 * Maps a URL and version to the folder cachePath/name/version and reports or clears what lies
 * there. There is no index: a version counts as cached when its manifest.json exists. The only
 * state in memory is the optional path setting.
 */
#include "runtime/engine/bundles/Caching.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace engine {

namespace {

// Empty means the default folder, which cachePath() works out anew on each call.
std::optional<std::string>& PathSetting() {
    static std::optional<std::string> path;
    return path;
}

// The result must be a single path component. The first-character rule refuses "." and "..", and
// the character set leaves out slashes, backslashes and "%".
bool SafeName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

// The values become folder names on disk, so they must stay the same between runs, which std::hash
// doesn't promise. Changing the constants would make earlier hashed folders unreachable.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

} // namespace

std::string Caching::cachePath() {
    const auto& p = PathSetting();
    return p ? *p : Path::Combine(Application::temporaryCachePath(), "AssetBundles");
}

void Caching::set_cachePath(std::string folder) {
    PathSetting() = std::move(folder);
}

void Caching::ResetForTests() {
    PathSetting().reset();
}

bool Caching::ready() {
    return Directory::Exists(cachePath()) || Directory::CreateDirectory(cachePath());
}

std::string Caching::BundleName(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const auto scheme = path.find("://");
    const std::string afterScheme = scheme == std::string::npos ? path : path.substr(scheme + 3);
    const auto slash = afterScheme.rfind('/');
    const std::string last = slash == std::string::npos ? std::string() : afterScheme.substr(slash + 1);
    if (SafeName(last)) {
        return last;
    }
    return fmt::format("bundle-{:016x}", Fnv1a(url));
}

std::string Caching::FolderFor(const std::string& url, int version) {
    return Path::Combine({cachePath(), BundleName(url), std::to_string(version)});
}

bool Caching::IsVersionCached(const std::string& url, int version) {
    return File::Exists(Path::Combine(FolderFor(url, version), "manifest.json"));
}

bool Caching::ClearCache() {
    std::vector<std::string> inUse;
    // The list of loaded bundles belongs to an engine; without one, nothing is in use.
    if (Engine::Current() != nullptr) {
        for (AssetBundle* b : AssetBundle::GetAllLoadedAssetBundles()) {
            inUse.push_back(std::filesystem::path(b->folder()).lexically_normal().string());
        }
    }
    bool all = true;
    for (const std::string& name : Directory::GetDirectories(cachePath())) {
        for (const std::string& version : Directory::GetDirectories(name)) {
            // Both sides are normalized, so "a/./b" and "a/b" compare equal.
            const std::string normal = std::filesystem::path(version).lexically_normal().string();
            if (std::find(inUse.begin(), inUse.end(), normal) != inUse.end()) {
                all = false;
                continue;
            }
            std::error_code ec;
            std::filesystem::remove_all(version, ec);
            all = all && !ec;
        }
        std::error_code ec;
        // An error here doesn't count in the result: a name folder simply stays while it still
        // holds a version.
        std::filesystem::remove(name, ec); // only when empty
    }
    return all;
}

} // namespace engine
