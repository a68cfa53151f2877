#pragma once
// The resource configuration ("resource_config.json"): locations, the asset bundles of each
// location, the resources and scenes inside each bundle, and the bundles each bundle depends on.
// Filled by the JSON mapper from the file, then completed by Init, which builds the lookup tables
// (first registration wins) and resolves owners and dependencies. Records point at each other with
// plain pointers into the ConfigData that owns them all. Plain data; main thread.

#include "runtime/json/JsonFields.h"

#include <map>
#include <string>
#include <vector>

namespace studio {

enum class LocationType { Streaming = 0, Server = 1, ODR = 2 };

struct AssetBundleData;
struct LocationData;

struct HolderData {
    std::string Id;
    virtual ~HolderData() = default;
    virtual const char* ClassName() const { return "HolderData"; }
};

struct ResourceData {
    std::string Path;
    std::string Type;
    AssetBundleData* InAssetBundle = nullptr;
    HF_JSON_FIELDS(ResourceData, Path, Type)
};

struct SceneData {
    std::string SceneName;
    AssetBundleData* InAssetBundle = nullptr;
    HF_JSON_FIELDS(SceneData, SceneName)
};

struct AssetBundleData : HolderData {
    std::vector<ResourceData> ResourceDatas;
    std::vector<SceneData> SceneDatas;
    std::vector<std::string> Dependencies;
    std::vector<AssetBundleData*> DependencyDatas;
    LocationData* InLocation = nullptr;
    const char* ClassName() const override { return "AssetBundleData"; }
    HF_JSON_FIELDS(AssetBundleData, Id, ResourceDatas, SceneDatas, Dependencies)
};

struct LocationData : HolderData {
    LocationType Location = LocationType::Streaming;
    std::vector<AssetBundleData> AssetBundleDatas;
    const char* ClassName() const override { return "LocationData"; }
    HF_JSON_FIELDS(LocationData, Id, Location, AssetBundleDatas)
};

class ConfigData {
public:
    std::vector<LocationData> LocationDatas;
    HF_JSON_FIELDS(ConfigData, LocationDatas)

    ConfigData() = default;
    // Records point into each other: a copy would point into the original.
    ConfigData(const ConfigData& other) : LocationDatas(other.LocationDatas) {}
    ConfigData& operator=(const ConfigData& other) {
        LocationDatas = other.LocationDatas;
        locations_.clear();
        bundles_.clear();
        resources_.clear();
        scenes_.clear();
        return *this;
    }

    void Init();
    // "{type full name}|{path}".
    static std::string GetResourceKey(const std::string& path, const std::string& typeFullName);
    const ResourceData* GetResourceData(const std::string& path, const std::string& typeFullName) const;
    const SceneData* GetSceneData(const std::string& sceneName) const;
    AssetBundleData* GetAssetBundleData(const std::string& assetBundleName) const;
    LocationData* GetLocationData(const std::string& locationId) const;

private:
    void InitDataDic();
    void InitAssetBundleDependencies();

    std::map<std::string, LocationData*> locations_;
    std::map<std::string, AssetBundleData*> bundles_;
    std::map<std::string, ResourceData*> resources_;
    std::map<std::string, SceneData*> scenes_;
};

} // namespace studio
