#pragma once
// VexaAssetManager: the kernel's default asset manager; serves everything from the built-in
// resources, looking first in the framework's cascade of resource folders when asked to. It has no
// bundles: its cachers do nothing and its initialiser ends at once. The kernel creates one over
// itself (its routine factory) and the service resolver has a factory for it; owned by its creator.
// Main thread only.
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/data/DataElement.h"
#include "framework/kernel/assets/IAssetManager.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {

class VexaAssetManager : public IAssetManager {
public:
    class ResourceLoader;

    explicit VexaAssetManager(ICoroutineFactory* owner);

    using IAssetManager::GetResource;
    using IAssetManager::LoadResource;

    // A loader over the resource got at once, started by a routine on the owner one frame later
    // unless the caller has started it by then.
    AssetTaskPtr LoadResource(const std::string& name, const ResourceType& type) override;
    void LoadResources(const std::vector<std::string>& names, LoadedResourcesHandler handler) override;
    // Factories of the empty routine.
    engine::RoutineFactory GetBundleCacher(const std::vector<std::string>& bundleNames) override;
    engine::RoutineFactory GetResourceCacher(const std::vector<std::string>& resourceNames) override;
    TaskPtr GetInitializer(IServiceResolver& resolver) override;
    // Never searches the framework folders.
    engine::Object* GetResource(const std::string& name, const ResourceType& type) override;
    // With isCascading the framework folders first, then the built-in resources; a warning when
    // nothing was found, none for an object of another type.
    engine::Object* GetResource(const std::string& name, const ResourceType& type, bool isCascading) override;
    // At its first step calls the handler (when given) with none and ends; issues no request.
    engine::Routine LoadValue(std::string address, std::function<void(DataElementPtr)> handler);

    static constexpr const char* kLogModule = "VexaResourceManager";

private:
    // Starts the loader one frame later unless it has been started.
    static engine::Routine Resulter(std::weak_ptr<ResourceLoader> loader);
    // The owner by handle once it is in the engine's registry; the kernel makes its manager in its
    // own constructor, before it has a handle, so the pointer is kept until the first use.
    ICoroutineFactory* Owner();

    engine::Ref<ICoroutineFactory> _owner;
    ICoroutineFactory* _ownerBeforeRegistration = nullptr;
};

// A task over one resource: built from a resource already loaded or from a resource path (loaded
// when started). Start ends it inside the call, raising Done with TaskEnding::Done and, when there
// is a result, ResultSet. Cancel is not supported (it only logs).
class VexaAssetManager::ResourceLoader : public AssetTask {
public:
    using Result_t = engine::Ref<engine::Object>;

    // From a resource (possibly none): named "ResourceLoader:{0}" with its name.
    ResourceLoader(engine::Object* resource, ResourceType type);
    // From a path, loaded at Start.
    ResourceLoader(std::string path, ResourceType type, std::string name);

    TaskState State() const override { return _taskState; }
    ITask<>& Start(DoneHandler handler, float timeout) override;
    ITask<>& Start(float timeout) override;
    HandlerToken SubscribeDone(DoneHandler handler) override { return _done.Subscribe(std::move(handler)); }
    void UnsubscribeDone(HandlerToken token) override { _done.Unsubscribe(token); }
    void Cancel() override;
    void Cancel(DoneHandler handler) override;
    TaskEnding Handle() override { return TaskEnding::Done; }
    float StartTime() const override { return _startTime; }
    const std::string& Name() const override { return _name; }
    void set_Name(std::string name) override { _name = std::move(name); }
    float Progress() const override { return 1.0f; }
    const Result_t& Result() const override { return _resource; }
    HandlerToken SubscribeResultSet(ResultHandler handler) override {
        return _resultSet.Subscribe(std::move(handler));
    }
    void UnsubscribeResultSet(HandlerToken token) override { _resultSet.Unsubscribe(token); }

private:
    std::string _name;
    std::string _asset;
    ResourceType _type;
    AtomicEvent<TaskEnding> _done;
    TaskState _taskState = TaskState::Ready;
    float _startTime = 0.0f;
    Result_t _resource;
    AtomicEvent<const Result_t&> _resultSet;
};

} // namespace fw
