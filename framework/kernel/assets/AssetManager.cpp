#include "framework/kernel/assets/AssetManager.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/EnumerableAction.h"
#include "framework/kernel/assets/BuiltInResources.h"
#include "framework/kernel/assets/ResourceBatch.h"
#include "framework/kernel/boot/IServiceResolver.h"
#include "runtime/base/OnExit.h"
#include "runtime/base/Format.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <algorithm>

namespace fw {

namespace {


std::string AddressText(const ServerAddress& address) {
    return base::Format("{0}:{1}", address.ip, address.port);
}

} // namespace

// --- AssetCatalog ---

AssetManager::AssetCatalog::AssetCatalog()
    : _data(DataElement::Null()), _index(std::make_shared<DataObject>()) {}

AssetManager::AssetCatalog::AssetCatalog(const DataElementPtr& data) : AssetCatalog() {
    if (!data) {
        return;
    }
    _data = data;
    const DataElementPtr bundles = data->Get("assetbundle_set");
    if (!bundles || bundles->GetDataType() != DataType::Array) {
        return;
    }
    for (int b = 0; b < bundles->Count(); ++b) {
        const DataElementPtr bundle = bundles->At(b);
        const std::string bundleName = DataElement::ToText(bundle->Get("path"));
        if (!BundleManager::IsValidBundleName(bundleName)) {
            CoreLogger::LogWarning(
                LoggerModules::AssetManager,
                base::Format("catalog names the bundle \"{0}\", which is not a valid bundle "
                             "name - its assets will be loaded locally",
                             bundleName));
            continue;
        }
        const std::string hash = DataElement::ToText(bundle->Get("hash"));
        if (!hash.empty() && !BundleManager::IsValidSha256(hash)) {
            CoreLogger::LogWarning(
                LoggerModules::AssetManager,
                base::Format("catalog gives bundle {0} the hash \"{1}\", which is no SHA-256 "
                             "- its assets will be loaded locally",
                             bundleName, hash));
            continue;
        }
        _hashes[bundleName] = hash;
        const DataElementPtr assets = bundle->Get("asset_set");
        if (!assets || assets->GetDataType() != DataType::Array) {
            continue;
        }
        for (int a = 0; a < assets->Count(); ++a) {
            const DataElementPtr asset = assets->At(a);
            auto entry = std::make_shared<DataObject>();
            entry->Set("name", asset->Get("name"));
            entry->Set("bundle", DataPrimitve::Make(bundleName));
            _index->Set(DataElement::ToText(asset->Get("path")), entry);
        }
    }
}

DataElementPtr AssetManager::AssetCatalog::operator[](const std::string& assetPath) const {
    return _index->Get(assetPath);
}

// --- AssetManager ---

AssetManager::AssetManager(const AssetManager& other)
    : BundleManager(other), assetServerAddress(other.assetServerAddress),
      catalogRequestTimeout(other.catalogRequestTimeout) {}

void AssetManager::Start() {
    LoggerModules::Register();
    _loggerModule = LoggerModules::AssetManager;
}

std::string AssetManager::GetBundleName(const std::string& assetPath) const {
    if (!_catalog) {
        return {};
    }
    return DataElement::ToText((*_catalog)[assetPath]->Get("bundle"));
}

std::string AssetManager::GetAssetName(const std::string& assetPath) const {
    if (!_catalog) {
        return {};
    }
    return DataElement::ToText((*_catalog)[assetPath]->Get("name"));
}

engine::Routine AssetManager::CatalogWaiter() {
    while (!CatalogReady()) {
        co_yield nullptr;
    }
}

engine::Routine AssetManager::LoadValue(std::string address, std::function<void(DataElementPtr)> handler) {
    const int module = _loggerModule;
    const int timeout = catalogRequestTimeout;
    CoreLogger::LogInfo(module, base::Format("url {0} requested", address));
    auto request = engine::WebRequest::Get(address);
    if (timeout > 0) {
        request->set_timeout(timeout);
    }
    auto sent = request->SendWebRequest();
    base::OnExit release{[request] { request->Abort(); }};
    // Yields named locals only: temporaries inside a co_yield expression are not safe with GCC 12.
    const engine::AsyncOperationPtr sentOperation = sent;
    co_yield sentOperation;
    DataElementPtr value;
    if (request->result() != engine::WebRequest::Result::Success) {
        CoreLogger::LogWarning(module, base::Format("failed to retrieve url - {0}", request->error()));
    } else {
        const std::string body =
            request->downloadHandler() ? request->downloadHandler()->text() : std::string();
        try {
            value = DataElement::Parse(body);
        } catch (const std::exception& e) {
            CoreLogger::LogWarning(
                module, base::Format("response of url {0} is not valid JSON: {1}", address, e.what()));
        }
    }
    if (handler) {
        handler(value);
    }
}

engine::Routine AssetManager::Init() {
    // The routine runs on the resolver's task factory, which may outlive this component.
    engine::Ref<AssetManager> self(this);
    const std::string address = base::Format(kCatalogAddress, AddressText(assetServerAddress));
    DataElementPtr received;
    engine::Routine load =
        LoadValue(address, [&received](DataElementPtr value) { received = std::move(value); });
    while (load.MoveNext()) {
        co_yield load.Current();
    }
    if (AssetManager* manager = self.get()) {
        manager->ReadCatalog(received);
    }
}

void AssetManager::ReadCatalog(const DataElementPtr& element) {
    if (element && element->GetDataType() == DataType::Array && element->Count() > 0) {
        try {
            CoreLogger::LogInfo(_loggerModule, base::Format("received catalog: {0}", element->ToString()));
            AssetCatalog catalog(element->At(0));
            for (const auto& [bundle, hash] : catalog.BundleHashes()) {
                SetExpectedHash(bundle, hash);
            }
            _catalog = std::move(catalog);
            return;
        } catch (const std::exception& e) {
            CoreLogger::LogWarning(_loggerModule, base::Format("catalog cannot be read: {0}", e.what()));
        }
    }
    CoreLogger::LogWarning(_loggerModule, "response is not a json array - no catalog will be available");
    _catalog = AssetCatalog();
}

TaskPtr AssetManager::GetInitializer(IServiceResolver& resolver) {
    return resolver.TaskFactory().FromEnumerableAction(
        engine::RoutineFactory([self = engine::Ref<AssetManager>(this)] {
            AssetManager* manager = self.get();
            return manager != nullptr ? manager->Init() : EnumerableAction::NullAction();
        }));
}

engine::Object* AssetManager::GetResource(const std::string& name, const ResourceType& type) {
    return GetResource(name, type, false);
}

engine::Object* AssetManager::GetResource(const std::string& path, const ResourceType& type, bool isCascading) {
    (void)isCascading;
    const float t0 = engine::Time::realtimeSinceStartup();
    const std::string bundleName = GetBundleName(path);
    engine::AssetBundle* bundle = BundleManager::GetBundle(bundleName, 0);
    if (bundle == nullptr) {
        CoreLogger::LogDebug(
            _loggerModule,
            base::Format("unable to obtain bundle {0} from cache; loading {1} locally in {2} seconds",
                         bundleName, path, engine::Time::realtimeSinceStartup() - t0));
        return BuiltInResources::Load(path, type);
    }
    // The bundle knows the asset by the catalog's name for it, not by its resource path.
    engine::Object* asset = type.Filter(bundle->LoadAsset(GetAssetName(path)));
    CoreLogger::LogDebug(
        _loggerModule,
        base::Format("resource {0} requested immediately, loaded from bundle {1} in {2} seconds", path,
                     bundleName, engine::Time::realtimeSinceStartup() - t0));
    if (asset == nullptr) {
        // Missing assets never fail: the built-in resources are the fallback here as in the deferred form.
        return BuiltInResources::Load(path, type);
    }
    return asset;
}

AssetTaskPtr AssetManager::LoadResource(const std::string& path, const ResourceType& type) {
    CoreLogger::LogDebug(_loggerModule,
                         base::Format("resource {0} requested - adding a loader task from bundle", path));
    auto task = std::make_shared<LoadFromBundleTask>(*this, path, type);
    task->ExceptionHandling = exceptionHandling;
    return task;
}

void AssetManager::LoadResources(const std::vector<std::string>& names, LoadedResourcesHandler handler) {
    LoadResourceBatch(*this, names, std::move(handler));
}

engine::RoutineFactory AssetManager::GetBundleCacher(const std::vector<std::string>& bundleNames) {
    std::vector<engine::RoutineFactory> factories;
    engine::Ref<AssetManager> self(this);
    for (const std::string& name : bundleNames) {
        if (name.empty()) {
            continue;
        }
        factories.push_back([self, name]() -> engine::Routine {
            AssetManager* manager = self.get();
            if (manager == nullptr) {
                return EnumerableAction::NullAction();
            }
            return manager->DownloadAndCache(name, nullptr, 0);
        });
    }
    return EnumerableAction::Serialize(std::move(factories));
}

engine::RoutineFactory AssetManager::GetResourceCacher(const std::vector<std::string>& resourceNames) {
    std::vector<std::string> bundles;
    for (const std::string& path : resourceNames) {
        const std::string bundle = GetBundleName(path);
        if (!bundle.empty() && std::find(bundles.begin(), bundles.end(), bundle) == bundles.end()) {
            bundles.push_back(bundle);
        }
    }
    return GetBundleCacher(bundles);
}

// --- LoadFromBundleTask ---

AssetManager::LoadFromBundleTask::LoadFromBundleTask(AssetManager& manager, std::string path, ResourceType type)
    : _manager(&manager), _path(std::move(path)), _type(type) {
    Init(&manager, EnumerableAction::Create<engine::Ref<engine::Object>>(
                       engine::RoutineFactory([this] { return LoadAsset(); }),
                       std::function<engine::Ref<engine::Object>()>([this] { return _result; }),
                       EnumerableAction::Max, ""));
}

float AssetManager::LoadFromBundleTask::Progress() const {
    if (State() == TaskState::Done) {
        return 1.0f;
    }
    return _bundleRequest ? _bundleRequest->progress() : 0.0f;
}

engine::Routine AssetManager::LoadFromBundleTask::LoadLocally() {
    *_request = nullptr;
    engine::Routine load = BuiltInResources::LoadAsync(_path, _type, _request);
    while (load.MoveNext()) {
        co_yield load.Current();
    }
}

engine::Routine AssetManager::LoadFromBundleTask::LoadAsset() {
    // The routine runs on the manager, so it stops when the manager goes.
    AssetManager* manager = _manager.get();
    if (manager == nullptr) {
        co_return;
    }
    const int module = manager->LoggerModule();
    // A task started again begins from nothing.
    *_bundle = nullptr;
    _bundleRequest.reset();
    _result = nullptr;
    if (!manager->CatalogReady()) {
        const engine::RoutineFactory waiter = [manager] { return manager->CatalogWaiter(); };
        const engine::Coroutine waiting = manager->StartCoroutine(waiter);
        co_yield waiting;
    }
    const std::string bundleName = manager->GetBundleName(_path);
    if (!bundleName.empty()) {
        // The slot, not the task: the bundle request may outlive a task that timed out.
        auto slot = _bundle;
        const BundleManager::BundleHandler store = [slot](engine::AssetBundle* bundle) { *slot = bundle; };
        const engine::Coroutine request = manager->GetBundle(bundleName, store, 0);
        co_yield request;
    } else {
        CoreLogger::LogWarning(module, base::Format("unable to find asset bundle for asset {0}", _path));
    }
    engine::AssetBundle* bundle = _bundle->get();
    if (bundle == nullptr) {
        if (!bundleName.empty()) {
            CoreLogger::LogWarning(
                module, base::Format("unable to load bundle {0} for asset {1} - will try to load locally",
                                     bundleName, _path));
        }
        engine::Routine local = LoadLocally();
        while (local.MoveNext()) {
            co_yield local.Current();
        }
        _result = _type.Filter(_request->get());
        if (_result.get() != nullptr) {
            InvokeResultSet();
        }
        co_return;
    }
    const std::string assetName = manager->GetAssetName(_path);
    _bundleRequest = bundle->LoadAssetAsync(assetName);
    CoreLogger::LogInfo(module, base::Format("requesting load of asset {0} from bundle {1} - waiting...",
                                             assetName, bundleName));
    const engine::AsyncOperationPtr bundleOperation = _bundleRequest;
    co_yield bundleOperation;
    if (engine::Object* asset = _type.Filter(_bundleRequest->asset())) {
        _result = asset;
        InvokeResultSet();
        CoreLogger::LogInfo(module, base::Format("finished loading asset {0}", _path));
        co_return;
    }
    CoreLogger::LogWarning(
        module, base::Format("failed to retrieve asset {0} from bundle {1} - will try to load locally", _path,
                             bundleName));
    engine::Routine local = LoadLocally();
    while (local.MoveNext()) {
        co_yield local.Current();
    }
    _result = _type.Filter(_request->get());
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::AssetManager)
