/*
 * Writes JSON text to disk, limited to the persistent and cache folders, and builds the
 * streaming-assets prefix. A save passes the path check before anything on disk is touched; the
 * check resolves the target and each folder to canonical form and compares them part by part.
 */
#include "studio/core/util/MirraData.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/Path.h"

#include <filesystem>

namespace studio {

namespace {
// Expects a path that is already canonical, since only the folder is resolved here. Comparing
// whole components instead of characters keeps "/data/app2" from counting as inside "/data/app".
bool IsInside(const std::filesystem::path& path, const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(folder, ec);
    if (ec) {
        return false;
    }
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) {
            continue;
        }
        if (p == path.end() || *p != *r) {
            return false;
        }
    }
    // Something must remain after the folder's own parts, so the folder itself does not count as
    // inside.
    return p != path.end();
}
} // namespace

bool MirraData::IsWritablePath(const std::string& fullPath) {
    if (fullPath.empty()) {
        return false;
    }
    std::error_code ec;
    // Resolving ".." and links first means "/data/app/../x" is judged as "/data/x". The weak form
    // also accepts a file that does not exist yet.
    const auto target = std::filesystem::weakly_canonical(fullPath, ec);
    if (ec) {
        return false;
    }
    return IsInside(target, engine::Application::persistentDataPath()) ||
           IsInside(target, engine::Application::temporaryCachePath());
}

bool MirraData::WriteJsonText(const std::string& text, const std::string& fullPath,
                              const std::string& typeName) {
    if (text.empty()) {
        engine::Debug::LogError("MirraData->SaveToJsonFile: object [" + fullPath + "<" + typeName +
                                ">] convert to json failed!");
        return false;
    }
    if (!IsWritablePath(fullPath)) {
        engine::Debug::LogError("MirraData->SaveToJsonFile: path [" + fullPath +
                                "] is outside the persistent and cache folders; nothing written");
        return false;
    }
    // Both refusals above come before this delete, so empty text or a refused path leaves an
    // existing file as it was.
    if (engine::File::Exists(fullPath)) {
        engine::File::Delete(fullPath);
    }
    const std::string dir = engine::Path::GetDirectoryName(fullPath);
    if (!dir.empty()) {
        engine::Directory::CreateDirectory(dir);
    }
    return engine::File::WriteAllText(fullPath, text);
}

std::string MirraPlatform::LocalPathProtocalHeader() {
    return engine::Application::platform() == engine::RuntimePlatform::Android ? "" : "file://";
}

std::string MirraPlatform::StreamingAssetRootPath() {
    return LocalPathProtocalHeader() + engine::Application::streamingAssetsPath() + "/";
}

} // namespace studio
