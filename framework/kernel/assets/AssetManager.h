#pragma once
// AssetManager: the asset-manager component that serves assets from downloadable bundles. At
// start-up its initialiser fetches the asset catalog from "http://{assetServerAddress}/api/assetcatalogs",
// which says which bundle holds which resource path; an asset is then served from its bundle
// (downloaded and cached by the BundleManager it derives from) and from the built-in resources
// whenever the catalog names no bundle, the bundle cannot be had or does not hold the asset. Once
// the catalog request has ended a catalog is always present, empty after a failure. Without this
// component on the kernel's object, VexaAssetManager serves. Owned by the engine; main thread only.
//
// The catalog document: an array whose first element holds "assetbundle_set", a list of bundle
// entries {"path": bundle name, "hash": optional SHA-256 of the bundle file, "asset_set": [{"path":
// resource path, "name": name inside the bundle}]}. A bundle entry whose name or hash is not
// well formed is left out with a warning, so its assets load from the built-in resources.
#include "framework/core/tasks/CoroutineTask.h"
#include "framework/data/DataElement.h"
#include "framework/kernel/assets/BundleManager.h"
#include "framework/kernel/assets/IAssetManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetBundleRequest;
}

namespace fw {

class AssetManager : public BundleManager, public IAssetManager {
    HF_COMPONENT(AssetManager, "fw::AssetManager")
public:
    // The index of a catalog: resource path -> {"name": name in the bundle, "bundle": bundle name}.
    class AssetCatalog {
    public:
        AssetCatalog();
        // Reads the catalog's first element; later entries of a path replace earlier ones.
        explicit AssetCatalog(const DataElementPtr& data);
        // The entry of the path; the data layer's null element for a path the catalog does not list.
        DataElementPtr operator[](const std::string& assetPath) const;
        // The hash each bundle entry gave, by bundle name.
        const std::map<std::string, std::string>& BundleHashes() const { return _hashes; }

    private:
        DataElementPtr _data;
        std::shared_ptr<DataObject> _index;
        std::map<std::string, std::string> _hashes;
    };

    class LoadFromBundleTask;

    AssetManager() = default;
    AssetManager(const AssetManager& other);

    using BundleManager::GetBundle;
    using IAssetManager::GetResource;
    using IAssetManager::LoadResource;

    // IAssetManager.
    AssetTaskPtr LoadResource(const std::string& path, const ResourceType& type) override;
    void LoadResources(const std::vector<std::string>& names, LoadedResourcesHandler handler) override;
    engine::RoutineFactory GetBundleCacher(const std::vector<std::string>& bundleNames) override;
    engine::RoutineFactory GetResourceCacher(const std::vector<std::string>& resourceNames) override;
    // The catalog fetch, run by the resolver's task factory.
    TaskPtr GetInitializer(IServiceResolver& resolver) override;
    engine::Object* GetResource(const std::string& name, const ResourceType& type) override;
    // Bundle cache first (never downloads), then the built-in resources; isCascading is ignored.
    engine::Object* GetResource(const std::string& path, const ResourceType& type, bool isCascading) override;

    bool CatalogReady() const { return _catalog.has_value(); }
    const AssetCatalog* Catalog() const { return _catalog ? &*_catalog : nullptr; }
    int LoggerModule() const { return _loggerModule; }
    // The bundle the catalog names for the path; empty when there is no catalog or no entry.
    std::string GetBundleName(const std::string& assetPath) const;
    // The asset's name inside its bundle; empty likewise.
    std::string GetAssetName(const std::string& assetPath) const;
    // Ends once the catalog is present, checking once per frame.
    engine::Routine CatalogWaiter();
    // GETs the address and hands the parsed JSON to the handler; none on an error or bad JSON.
    engine::Routine LoadValue(std::string address, std::function<void(DataElementPtr)> handler);

    // Editable settings.
    ServerAddress assetServerAddress{"127.0.0.1", 8000};
    // Seconds the catalog request may take before it reports an error.
    int catalogRequestTimeout = 30;

    static constexpr const char* kCatalogAddress = "http://{0}/api/assetcatalogs";

protected:
    void Start() override;

private:
    engine::Routine Init();
    void ReadCatalog(const DataElementPtr& element);

    int _loggerModule = 0;
    std::optional<AssetCatalog> _catalog;
};

// The deferred load from a bundle: waits for the catalog, gets the asset's bundle through the
// bundle cache (downloading it when needed) and loads the asset from it, else from the built-in
// resources. Ends Done whether or not a result was found. Runs on its asset manager.
class AssetManager::LoadFromBundleTask : public CoroutineTask<engine::Ref<engine::Object>> {
public:
    LoadFromBundleTask(AssetManager& manager, std::string path, ResourceType type);
    // The bundle load's progress; 1 once ended; 0 while waiting for the catalog or the bundle.
    float Progress() const override;

private:
    engine::Routine LoadAsset();
    engine::Routine LoadLocally();

    engine::Ref<AssetManager> _manager;
    std::string _path;
    ResourceType _type;
    std::shared_ptr<engine::AssetBundleRequest> _bundleRequest;
    std::shared_ptr<engine::Ref<engine::Object>> _request = std::make_shared<engine::Ref<engine::Object>>();
    std::shared_ptr<engine::Ref<engine::AssetBundle>> _bundle =
        std::make_shared<engine::Ref<engine::AssetBundle>>();
};

} // namespace fw
