/*
 * Turns the record tree read from the configuration into lookup maps and cross links. Init walks
 * locations, bundles, resources and scenes first, then resolves dependency names against the
 * finished bundle map, so a bundle may depend on one listed after it. The maps and links hold
 * plain pointers into the nested vectors, so changing those vectors after Init can leave them
 * dangling until Init runs again.
 */
#include "studio/core/resources/ConfigData.h"

#include "studio/core/resources/ResourceDebug.h"

namespace studio {

// The type goes first in the key although it is the second argument: ("ui/a", "Sprite") gives
// "Sprite|ui/a".
std::string ConfigData::GetResourceKey(const std::string& path, const std::string& typeFullName) {
    return typeFullName + "|" + path;
}

void ConfigData::Init() {
    InitDataDic();
    InitAssetBundleDependencies();
}

void ConfigData::InitDataDic() {
    locations_.clear();
    bundles_.clear();
    resources_.clear();
    scenes_.clear();
    for (auto& location : LocationDatas) {
        // A repeated location id skips the whole location, so the bundles listed under it are not
        // registered either.
        if (!locations_.emplace(location.Id, &location).second) {
            ResourceDebug::Log("{0}->InitData: location [{1}] duplicated !", "ConfigData", location.Id);
            continue;
        }
        for (auto& bundle : location.AssetBundleDatas) {
            // Bundle ids have to be unique across all locations, not just within one; a skipped
            // bundle takes its resources and scenes with it.
            if (bundles_.count(bundle.Id) != 0) {
                ResourceDebug::Log("{0}->InitData: asset bundle [{1}] duplicated !", "ConfigData", bundle.Id);
                continue;
            }
            bundle.InLocation = &location;
            bundles_.emplace(bundle.Id, &bundle);
            for (auto& resource : bundle.ResourceDatas) {
                // The type is part of the key, so one path may be registered once per type without
                // counting as a duplicate.
                const std::string key = GetResourceKey(resource.Path, resource.Type);
                if (resources_.count(key) != 0) {
                    ResourceDebug::Log("{0}->InitData: resource [{1}({2})] duplicated !", "ConfigData", key,
                                       bundle.Id);
                    continue;
                }
                resource.InAssetBundle = &bundle;
                resources_.emplace(key, &resource);
            }
            for (auto& scene : bundle.SceneDatas) {
                if (scenes_.count(scene.SceneName) != 0) {
                    ResourceDebug::Log("{0}->InitData: scene [{1}({2})] duplicated !", "ConfigData",
                                       scene.SceneName, bundle.Id);
                    continue;
                }
                scene.InAssetBundle = &bundle;
                scenes_.emplace(scene.SceneName, &scene);
            }
        }
    }
}

void ConfigData::InitAssetBundleDependencies() {
    for (auto& [id, bundle] : bundles_) {
        // Cleared first so that a second Init does not append the same dependencies again.
        bundle->DependencyDatas.clear();
        for (const auto& name : bundle->Dependencies) {
            auto it = bundles_.find(name);
            // An unknown name is logged and dropped while the bundle stays usable: with {"a", "x"}
            // and only "a" registered, DependencyDatas holds one pointer.
            if (it == bundles_.end()) {
                ResourceDebug::Log(
                    "{0}->GetDependencyDatas: can NOT found dependency data [{1}] for asset bundle [{2}]!",
                    "ConfigData", name, id);
                continue;
            }
            bundle->DependencyDatas.push_back(it->second);
        }
    }
}

const ResourceData* ConfigData::GetResourceData(const std::string& path, const std::string& type) const {
    auto it = resources_.find(GetResourceKey(path, type));
    return it == resources_.end() ? nullptr : it->second;
}

const SceneData* ConfigData::GetSceneData(const std::string& sceneName) const {
    auto it = scenes_.find(sceneName);
    return it == scenes_.end() ? nullptr : it->second;
}

AssetBundleData* ConfigData::GetAssetBundleData(const std::string& name) const {
    auto it = bundles_.find(name);
    return it == bundles_.end() ? nullptr : it->second;
}

LocationData* ConfigData::GetLocationData(const std::string& id) const {
    auto it = locations_.find(id);
    return it == locations_.end() ? nullptr : it->second;
}

} // namespace studio
