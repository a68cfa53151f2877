#pragma once
// ResourceManager: the studio's single entry for loading assets by path, scenes by name and
// locations by id. A resource configuration ("resource_config.json", under the streaming assets'
// "_resources/{platform}/config/") says which assets and scenes live in which asset bundle; a path
// the configuration knows is served by its bundle, every other path (and every path while no
// configuration is given) by the engine's resources. Resource keys are "{type full name}|{path}",
// the type's full name being its C++ name ("engine::GameObject", "engine::TextAsset"). State per
// engine world; main thread only.

#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/inject/TypeName.h"
#include "studio/core/resources/AssetBundleHolder.h"
#include "studio/core/resources/ConfigData.h"
#include "studio/core/resources/LoadHolder.h"
#include "studio/core/resources/LoadRequest.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace studio {

// The owner on which the manager's frame-stepped routines run: a persistent object
// "_ResourceAsyncHelper" made on first use.
class ResourceAsyncHelper : public engine::MonoBehaviour {
    HF_COMPONENT(ResourceAsyncHelper, "studio::ResourceAsyncHelper")
public:
    static ResourceAsyncHelper* Instance();
};

class ResourceManager {
public:
    // Replaces the configuration with the text's. Text the mapper cannot read keeps the previous
    // configuration (the error is logged and put in `error`); JSON null removes it. True when a
    // configuration is now set from the text.
    static bool Init(const std::string& configJson, std::string* error = nullptr);
    static bool HasConfig();

    // "google" on Android, "ios" on Apple devices; set before Init. Empty (logged) when unset.
    static std::string PlatformDirectory();
    static void set_PlatformDirectory(std::string directory);
    static std::string ServerRootUri();
    static void set_ServerRootUri(std::string uri);

    // The type's full-name text, as keys and the configuration use it.
    static std::string TypeFullName(const std::type_info& type) { return inject::TypeName(type); }

    // Synchronous load: from the engine's resources when the configuration does not know the path
    // and type; a configured one only from its loaded bundle (none when the bundle is not loaded).
    static engine::Object* Load(const std::string& path, const std::type_info& type);
    template <class T> static T* Load(const std::string& path) {
        return dynamic_cast<T*>(Load(path, typeid(T)));
    }
    static std::shared_ptr<ResourceLoadRequest> LoadAsync(const std::string& path,
                                                          const std::type_info& type);
    template <class T> static std::shared_ptr<ResourceLoadRequest> LoadAsync(const std::string& path) {
        return LoadAsync(path, typeid(T));
    }

    static void LoadScene(const std::string& sceneName,
                          engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    static engine::AsyncOperationPtr
    LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);

    static LocationHolder* LoadLocation(const std::string& locationId);
    static std::shared_ptr<LocationLoadRequest> LoadLocationAsync(const std::string& locationId);
    static LocationHolder* GetLoadedLocationHolder(const std::string& locationId);

    // A bundle's location must be loaded first.
    static AssetBundleHolder* LoadAssetBundle(const std::string& assetBundleId);
    static std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundleAsync(const std::string& assetBundleId);
    static void UnloadAssetBundle(const std::string& assetBundleId);
    static AssetBundleHolder* GetLoadedAssetBundleHolder(const std::string& assetBundleId);

    // Every location id / bundle id in file order (duplicates included); empty without configuration.
    static std::vector<std::string> GetAllLocationIds();
    static std::vector<std::string> GetAllAssetBundleIds();

    static ResourceAsyncHelper* AsyncHelper() { return ResourceAsyncHelper::Instance(); }

private:
    static const ResourceData* GetResourceData(const std::string& path, const std::type_info& type);
    static const SceneData* GetSceneData(const std::string& sceneName);
    static LocationData* GetLocationData(const std::string& locationId);
    static AssetBundleData* GetAssetBundleData(const std::string& assetBundleId);
};

} // namespace studio
