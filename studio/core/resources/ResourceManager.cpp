/*
 * Answers each load call by asking the current configuration about the path, scene or id, then
 * passing the work to the engine or to one of two units, one for locations and one for asset
 * bundles. The configuration, both units, the platform directory and the routine helper sit in one
 * ManagerState per engine world, reached through State(). Init has to set a configuration before a
 * location or bundle can be loaded by id; without one, asset and scene calls go straight to the
 * engine. Failures come back as null, false or no action, not as exceptions thrown here.
 */
#include "studio/core/resources/ResourceManager.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/resources/ResourceSettings.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

HF_REGISTER_COMPONENT(studio::ResourceAsyncHelper)

namespace {

// Members are destroyed in reverse order, so both units go before the configuration whose data
// they were handed. Keep `config` declared above them.
struct ManagerState {
    std::string platformDirectory;
    std::unique_ptr<ConfigData> config;
    LocationUnit locationUnit;
    AssetBundleUnit assetBundleUnit;
    engine::Ref<ResourceAsyncHelper> helper;
};

ManagerState& State() {
    return detail::World<ManagerState>();
}

} // namespace

// The helper is made again if its object has been destroyed, since the Ref then no longer reports
// it alive. With no current engine nothing is created and the result can be null, so callers have
// to test it before starting a routine.
ResourceAsyncHelper* ResourceAsyncHelper::Instance() {
    ManagerState& s = State();
    if (!s.helper.IsAlive() && engine::Engine::Current() != nullptr) {
        auto* go = engine::GameObject::Create("_ResourceAsyncHelper");
        // Keeps the object through scene changes; a single-mode scene load would otherwise destroy
        // it together with the routines running on it.
        engine::Object::DontDestroyOnLoad(go);
        s.helper = go->AddComponent<ResourceAsyncHelper>();
    }
    return s.helper.get();
}

// Works in two stages, text to tree and then tree to ConfigData, and touches the stored
// configuration only when both succeed or the tree is null. `error` is optional and is written
// only on a parse or mapping failure.
bool ResourceManager::Init(const std::string& configJson, std::string* error) {
    auto tree = json::ParseTree(configJson);
    if (!tree.ok()) {
        const std::string why = tree.error().ToString();
        engine::Debug::LogError("ResourceManager->Init: configuration not read: " + why);
        if (error) {
            *error = why;
        }
        return false;
    }
    // Null is a valid request to drop the configuration, not an error: it returns false with
    // `error` left as it was. A caller that must tell the two apart can check HasConfig, which is
    // false after this.
    if (tree.value().is_null()) {
        State().config.reset();
        return false;
    }
    auto read = json::FromTree<ConfigData>(tree.value());
    if (!read.ok()) {
        const std::string why = read.error().ToString();
        engine::Debug::LogError("ResourceManager->Init: configuration not read: " + why);
        if (error) {
            *error = why;
        }
        return false;
    }
    // Only the location list is carried over into a fresh object; anything else the mapper filled
    // in is left behind. Init runs after the move, on the list in its new place, and before the
    // object is stored, so the lookups below never meet a configuration that has not been
    // initialised. Storing it destroys the earlier one.
    auto config = std::make_unique<ConfigData>();
    config->LocationDatas = std::move(read.value().LocationDatas);
    config->Init();
    State().config = std::move(config);
    return true;
}

bool ResourceManager::HasConfig() {
    return State().config != nullptr;
}

// An unset directory is logged but still returned as an empty string, so paths built from it go on
// without a platform name.
std::string ResourceManager::PlatformDirectory() {
    const std::string& dir = State().platformDirectory;
    if (dir.empty()) {
        engine::Debug::LogError("ResourceManager->PlatformDirectory: platform directory NOT be set !");
    }
    return dir;
}

void ResourceManager::set_PlatformDirectory(std::string directory) {
    State().platformDirectory = std::move(directory);
}

// The root is not part of ManagerState; it is kept with the location code, which also decides what
// the editor gets.
std::string ResourceManager::ServerRootUri() {
    return ResourceServerLocation::RuntimeRootUri();
}

void ResourceManager::set_ServerRootUri(std::string uri) {
    ResourceServerLocation::set_RuntimeRootUri(std::move(uri));
}

// The type is part of the lookup: a path configured for one type is unknown when asked for as
// another, and null then sends Load and LoadAsync to the engine's resources.
const ResourceData* ResourceManager::GetResourceData(const std::string& path, const std::type_info& type) {
    const auto& config = State().config;
    return config ? config->GetResourceData(path, TypeFullName(type)) : nullptr;
}

const SceneData* ResourceManager::GetSceneData(const std::string& sceneName) {
    const auto& config = State().config;
    return config ? config->GetSceneData(sceneName) : nullptr;
}

LocationData* ResourceManager::GetLocationData(const std::string& locationId) {
    const auto& config = State().config;
    return config ? config->GetLocationData(locationId) : nullptr;
}

namespace {
// Bundles are asked for assets by last path segment only: "ui/icons/star" gives "star", and a path
// without a slash is returned whole.
std::string FileNamePart(const std::string& path) {
    const auto pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}
// An entry that names no bundle gives an empty id instead of a null dereference.
std::string BundleIdOf(const ResourceData& data) {
    return data.InAssetBundle ? data.InAssetBundle->Id : std::string();
}
} // namespace

engine::Object* ResourceManager::Load(const std::string& path, const std::type_info& type) {
    const ResourceData* data = GetResourceData(path, type);
    if (data == nullptr) {
        return engine::Resources::Load(path, type);
    }
    // Bundled assets load only from their loaded bundle, never from the built-in resources.
    AssetBundleHolder* holder = State().assetBundleUnit.GetLoadedHolder(BundleIdOf(*data));
    // A holder may exist without a bundle in it, so both cases end in the same "not loaded"
    // answer.
    engine::AssetBundle* bundle = holder ? holder->Entity() : nullptr;
    if (bundle == nullptr) {
        ResourceDebug::Log("ResourceManager->Load: can NOT load because the asset bundle [{0}] not loaded.",
                           BundleIdOf(*data));
        return nullptr;
    }
    engine::Object* asset = bundle->LoadAsset(FileNamePart(path));
    // The match is on the exact dynamic type, compared by name. An asset of a class derived from
    // the requested one is refused, so callers pass the concrete type.
    if (asset == nullptr || TypeFullName(typeid(*asset)) != TypeFullName(type)) {
        return nullptr;
    }
    return asset;
}

// Makes the same choice between engine and bundle as Load, but reports a missing bundle by a null
// request instead of a failed one, so test the result before stepping it. As a GroupLoadRequest
// provider's answer, that null is skipped and adds no error line.
std::shared_ptr<ResourceLoadRequest> ResourceManager::LoadAsync(const std::string& path,
                                                                const std::type_info& type) {
    const ResourceData* data = GetResourceData(path, type);
    if (data == nullptr) {
        return std::make_shared<ResourceDefaultLoadRequest>(path, type);
    }
    AssetBundleHolder* holder = State().assetBundleUnit.GetLoadedHolder(BundleIdOf(*data));
    engine::AssetBundle* bundle = holder ? holder->Entity() : nullptr;
    if (bundle == nullptr) {
        ResourceDebug::Log(
            "ResourceManager->LoadAsync: can NOT load because the asset bundle [{0}] not loaded.",
            BundleIdOf(*data));
        return nullptr;
    }
    return std::make_shared<ResourceInAssetBundleLoadRequest>(FileNamePart(path), type, bundle);
}

namespace {
// False for a null scene, which lets scenes outside the configuration through to the engine. True
// therefore implies a non-null scene, and LoadScene's log line relies on that when it reads the
// bundle id.
bool SceneBundleMissing(const SceneData* scene) {
    return scene != nullptr && State().assetBundleUnit.GetLoadedHolder(
                                   scene->InAssetBundle ? scene->InAssetBundle->Id : "") == nullptr;
}
} // namespace

void ResourceManager::LoadScene(const std::string& sceneName, engine::LoadSceneMode mode) {
    if (const SceneData* scene = GetSceneData(sceneName); SceneBundleMissing(scene)) {
        ResourceDebug::Log(
            "ResourceManager->LoadScene: can NOT load because the asset bundle [{0}] not loaded.",
            scene->InAssetBundle ? scene->InAssetBundle->Id : std::string());
        return;
    }
    engine::SceneManager::LoadScene(sceneName, mode);
}

engine::AsyncOperationPtr ResourceManager::LoadSceneAsync(const std::string& sceneName,
                                                          engine::LoadSceneMode mode) {
    if (const SceneData* scene = GetSceneData(sceneName)) {
        ResourceDebug::Log(
            "ResourceManager->LoadSceneAsync: can NOT load because the asset bundle [{0}] not loaded.",
            scene->InAssetBundle ? scene->InAssetBundle->Id : std::string());
        return nullptr;
    }
    return engine::SceneManager::LoadSceneAsync(sceneName, mode);
}

// The configuration is consulted first, so an id it does not list gives null even if a location of
// that id was loaded earlier. GetLoadedLocationHolder asks the unit directly and has no such
// condition.
LocationHolder* ResourceManager::LoadLocation(const std::string& locationId) {
    LocationData* data = GetLocationData(locationId);
    if (data == nullptr) {
        ResourceDebug::Log("ResourceManager->LoadLocation: location data [{0}] NOT be configured.",
                           locationId);
        return nullptr;
    }
    return State().locationUnit.Load(*data);
}

std::shared_ptr<LocationLoadRequest> ResourceManager::LoadLocationAsync(const std::string& locationId) {
    LocationData* data = GetLocationData(locationId);
    if (data == nullptr) {
        ResourceDebug::Log("ResourceManager->LoadLocation: location data [{0}] NOT be configured.",
                           locationId);
        return nullptr;
    }
    return State().locationUnit.LoadAsync(*data);
}

LocationHolder* ResourceManager::GetLoadedLocationHolder(const std::string& locationId) {
    return State().locationUnit.GetLoadedHolder(locationId);
}

AssetBundleData* ResourceManager::GetAssetBundleData(const std::string& id) {
    const auto& config = State().config;
    return config ? config->GetAssetBundleData(id) : nullptr;
}

AssetBundleHolder* ResourceManager::LoadAssetBundle(const std::string& id) {
    AssetBundleData* data = GetAssetBundleData(id);
    if (data == nullptr) {
        ResourceDebug::Log("ResourceManager->LoadAssetBundle: assetBundle data [{0}] NOT be configured.", id);
        return nullptr;
    }
    return State().assetBundleUnit.LoadOwn(*data);
}

// Null means the id is not configured and no request was started; there is then nothing to step
// and no completion handler to wait for.
std::shared_ptr<AssetBundleLoadRequest> ResourceManager::LoadAssetBundleAsync(const std::string& id) {
    AssetBundleData* data = GetAssetBundleData(id);
    if (data == nullptr) {
        ResourceDebug::Log("ResourceManager->LoadAssetBundleAsync: assetBundle data [{0}] NOT be configured.",
                           id);
        return nullptr;
    }
    return State().assetBundleUnit.LoadAsyncOwn(*data);
}

// The bundle's data comes from the current configuration. Unload bundles before calling Init with
// a text that drops their ids, because afterwards this call only logs and returns.
void ResourceManager::UnloadAssetBundle(const std::string& id) {
    AssetBundleData* data = GetAssetBundleData(id);
    if (data == nullptr) {
        ResourceDebug::Log("ResourceManager->UnloadAssetBundle: assetBundle data [{0}] NOT exists.", id);
        return;
    }
    State().assetBundleUnit.Unload(*data);
}

// Needs no configuration, only the unit's own record of what is loaded.
AssetBundleHolder* ResourceManager::GetLoadedAssetBundleHolder(const std::string& id) {
    return State().assetBundleUnit.GetLoadedHolder(id);
}

std::vector<std::string> ResourceManager::GetAllLocationIds() {
    std::vector<std::string> out;
    if (const auto& config = State().config) {
        for (const auto& location : config->LocationDatas) {
            out.push_back(location.Id);
        }
    }
    return out;
}

// Flattens the bundles location by location: locations holding [a, b] and [c] give a, b, c.
std::vector<std::string> ResourceManager::GetAllAssetBundleIds() {
    std::vector<std::string> out;
    if (const auto& config = State().config) {
        for (const auto& location : config->LocationDatas) {
            for (const auto& bundle : location.AssetBundleDatas) {
                out.push_back(bundle.Id);
            }
        }
    }
    return out;
}

} // namespace studio
