#pragma once
// Directory, file and id names of the resource manager, and where each location keeps its bundles
// and the configuration. Bundle ids come from the downloaded configuration: they are joined into
// paths and URLs only after IsSafeName accepted them (no separators, no "..", nothing empty).

#include <initializer_list>
#include <string>
#include <string_view>

namespace studio {

class ResourceSettings {
public:
    static constexpr const char* ROOT_DIRECTORY = "_resources";
    static constexpr const char* CONFIG_DIRECTORY = "config";
    static constexpr const char* ASSET_BUNDLE_DIRECTORY = "assetbundle";
    static constexpr const char* VIRTUAL_ROOT_DIRECTORY = "virtual";
    static constexpr const char* RUNTIME_RESOURCES_DIRECTORY = "RuntimeResources";
    static constexpr const char* DEFAULT_RESOURCES_DIRECTORY = "Resources";
    static constexpr const char* CONFIG_FILE_NAME = "resource_config.json";
    static constexpr const char* PLATFORM_DIRECTORY_IOS = "ios";
    static constexpr const char* PLATFORM_DIRECTORY_GP = "google";
    static constexpr const char* LOCATION_ID_STREAMING = "streaming";
    static constexpr const char* LOCATION_ID_SERVER = "server";
    static constexpr const char* EDITOR_ROOT_DIRECTORY = "_Resources";
    static constexpr const char* EDITOR_OUTPUT_DIRECTORY = "output";
    static constexpr const char* EDITOR_CONFIG_FILE_NAME = "editor_resource_config.json";

    // root + "/" + each sub-path in order.
    static std::string CombinePath(std::string root, std::initializer_list<std::string_view> subPaths);
    // {data}/_Resources/virtual
    static std::string VirtualFullRootPath();
    // A bundle id or tag that may become one path segment or URL segment.
    static bool IsSafeName(std::string_view name);
    // Percent-escapes everything but unreserved characters, for one URL segment.
    static std::string EscapeUrlSegment(std::string_view segment);
};

class ResourceStreamingLocation {
public:
    static constexpr const char* VIRTUAL_DIRECTORY = "streaming";
    // {streaming}/_resources
    static std::string FullRootPath();
    static std::string GetAssetBundleFullRootPath(const std::string& platformDirectory);
    static std::string GetConfigFullFilePath(const std::string& platformDirectory);
    static std::string VirtualFullRootPath();
    // The virtual root in the editor, else FullRootPath.
    static std::string RuntimeFullRootPath();
    static std::string RuntimeFullRootUri();
    static std::string RuntimeAssetBundleFullRootPath();
    static std::string RuntimeConfigFullFileUri();
};

class ResourceServerLocation {
public:
    static constexpr const char* VIRTUAL_DIRECTORY = "server";
    // The set web root (logged and empty when none was set; "file://" + the virtual root in the editor).
    static std::string RuntimeRootUri();
    static void set_RuntimeRootUri(std::string uri);
    static std::string AssetBundleFullRootUri();
};

class ResourceODRLocation {
public:
    static constexpr const char* VIRTUAL_DIRECTORY = "odr";
    // In the editor the virtual tag folder joined with the name; elsewhere "res://" + name.
    static std::string GetResourcePath(const std::string& odrTag, const std::string& resName);
};

} // namespace studio
