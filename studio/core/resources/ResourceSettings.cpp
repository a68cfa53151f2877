/*
 * Builds the paths and URIs under which bundles and the configuration are found, choosing between
 * the real location and a virtual folder tree when running in the editor. The streaming, server
 * and on-demand classes share CombinePath and the virtual root, and take the platform segment from
 * ResourceManager, so the platform directory has to be set before their runtime paths are asked
 * for. The server root is the only state kept here, one per engine world.
 */
#include "studio/core/resources/ResourceSettings.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Path.h"
#include "studio/core/resources/ResourceManager.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

namespace {
struct ServerRoot {
    std::string uri;
};
} // namespace

// Puts a slash before each part without looking at what is there: "/data" with {"google",
// "config"} gives "/data/google/config", while a root already ending in a slash gets a double one.
std::string ResourceSettings::CombinePath(std::string root,
                                          std::initializer_list<std::string_view> subPaths) {
    for (auto sub : subPaths) {
        root += '/';
        root += sub;
    }
    return root;
}

std::string ResourceSettings::VirtualFullRootPath() {
    return CombinePath(engine::Application::dataPath(), {EDITOR_ROOT_DIRECTORY, VIRTUAL_ROOT_DIRECTORY});
}

// Refuses ".." anywhere, so "a..b" fails while "v1.2" passes.
bool ResourceSettings::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string_view::npos) {
        return false;
    }
    for (char c : name) {
        // The cast matters where char is signed: bytes of 0x80 and above would be negative, fall
        // below 0x20 and get UTF-8 names refused.
        if (c == '/' || c == '\\' || c == '\0' || c == ':' || static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

// Works byte by byte: a space (0x20) becomes "%20" and a slash "%2F". A percent sign is escaped
// too, so escaping "%20" again gives "%2520"; call it once per segment, never on a whole URL.
std::string ResourceSettings::EscapeUrlSegment(std::string_view segment) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : segment) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string ResourceStreamingLocation::FullRootPath() {
    return engine::Path::Combine(engine::Application::streamingAssetsPath(),
                                 ResourceSettings::ROOT_DIRECTORY);
}

std::string ResourceStreamingLocation::GetAssetBundleFullRootPath(const std::string& platformDirectory) {
    return ResourceSettings::CombinePath(FullRootPath(),
                                         {platformDirectory, ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

std::string ResourceStreamingLocation::GetConfigFullFilePath(const std::string& platformDirectory) {
    return ResourceSettings::CombinePath(
        FullRootPath(),
        {platformDirectory, ResourceSettings::CONFIG_DIRECTORY, ResourceSettings::CONFIG_FILE_NAME});
}

std::string ResourceStreamingLocation::VirtualFullRootPath() {
    return engine::Path::Combine(ResourceSettings::VirtualFullRootPath(), VIRTUAL_DIRECTORY);
}

std::string ResourceStreamingLocation::RuntimeFullRootPath() {
    return engine::Application::isEditor() ? VirtualFullRootPath() : FullRootPath();
}

std::string ResourceStreamingLocation::RuntimeFullRootUri() {
    const std::string root = RuntimeFullRootPath();
    return root.find("://") != std::string::npos ? root : "file://" + root;
}

std::string ResourceStreamingLocation::RuntimeAssetBundleFullRootPath() {
    return ResourceSettings::CombinePath(RuntimeFullRootPath(), {ResourceManager::PlatformDirectory(),
                                                                 ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

std::string ResourceStreamingLocation::RuntimeConfigFullFileUri() {
    return ResourceSettings::CombinePath(RuntimeFullRootUri(), {ResourceManager::PlatformDirectory(),
                                                                ResourceSettings::CONFIG_DIRECTORY,
                                                                ResourceSettings::CONFIG_FILE_NAME});
}

std::string ResourceServerLocation::RuntimeRootUri() {
    const std::string& uri = detail::World<ServerRoot>().uri;
    // The check comes before the editor branch, so the editor also needs a root set, although its
    // value is then replaced by the virtual folder.
    if (uri.empty()) {
        engine::Debug::LogError("ResourceWebLocation->RootUri: uri NOT be set !");
        return {};
    }
    if (engine::Application::isEditor()) {
        return "file://" + engine::Path::Combine(ResourceSettings::VirtualFullRootPath(), VIRTUAL_DIRECTORY);
    }
    return uri;
}

void ResourceServerLocation::set_RuntimeRootUri(std::string uri) {
    detail::World<ServerRoot>().uri = std::move(uri);
}

std::string ResourceServerLocation::AssetBundleFullRootUri() {
    return ResourceSettings::CombinePath(
        RuntimeRootUri(), {ResourceManager::PlatformDirectory(), ResourceSettings::ASSET_BUNDLE_DIRECTORY});
}

std::string ResourceODRLocation::GetResourcePath(const std::string& odrTag, const std::string& resName) {
    if (engine::Application::isEditor()) {
        return engine::Path::Combine(
            engine::Path::Combine(
                engine::Path::Combine(ResourceSettings::VirtualFullRootPath(), VIRTUAL_DIRECTORY), odrTag),
            resName);
    }
    return "res://" + resName;
}

} // namespace studio
