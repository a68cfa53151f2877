/*
 * Serves immediate loads straight from the built-in resources and wraps the same lookup in a task
 * for deferred ones. LoadResource does the lookup up front, so the loader only has to announce its
 * end; a routine on the owner starts it a frame later if the caller has not. Start runs the whole
 * task inside the call, so a loader goes from Ready to Done without waiting.
 */
#include "framework/kernel/assets/VexaAssetManager.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/EnumerableAction.h"
#include "framework/kernel/assets/BuiltInResources.h"
#include "framework/kernel/assets/ResourceBatch.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/IServiceResolver.h"
#include "runtime/base/Format.h"
#include "runtime/engine/time/Time.h"

namespace fw {

namespace {

std::string NameOf(engine::Object* resource) {
    return resource != nullptr ? resource->name() : std::string("<none>");
}

// The framework folders, most specific first, for a type known only at run time.
engine::Object* LoadFromFrameworkFolders(const std::string& name, const ResourceType& type) {
    // A type made by Matching also counts as any, because it names engine::Object; it takes the
    // folder walk below, where its test goes along with each load.
    if (!type.IsAny()) {
        return type.Filter(GameApplication::LoadFrameworkResource(name, *type.type));
    }
    for (const std::string& folder : GameApplication::FrameworkFolders()) {
        if (engine::Object* found = BuiltInResources::Load(folder + "/" + name, type)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// --- ResourceLoader ---

VexaAssetManager::ResourceLoader::ResourceLoader(engine::Object* resource, ResourceType type)
    : _name(base::Format("ResourceLoader:{0}", NameOf(resource))), _type(type),
      _startTime(engine::Time::time()), _resource(resource) {}

VexaAssetManager::ResourceLoader::ResourceLoader(std::string path, ResourceType type, std::string name)
    : _name(std::move(name)), _asset(std::move(path)), _type(type) {}

ITask<>& VexaAssetManager::ResourceLoader::Start(float timeout) {
    return Start([](TaskEnding) {}, timeout);
}

// The timeout is unused, since the task ends within this call.
ITask<>& VexaAssetManager::ResourceLoader::Start(DoneHandler handler, float timeout) {
    (void)timeout;
    _taskState = TaskState::Started;
    _done.Subscribe(std::move(handler));
    // Empty for a loader built over a resource already looked up, which keeps that resource and
    // logs nothing here.
    if (!_asset.empty()) {
        _resource = BuiltInResources::Load(_asset, _type);
        if (_resource.get() == nullptr) {
            CoreLogger::LogWarning(kLogModule, base::Format("resource {0} not found in project!", _asset));
        }
    }
    _startTime = engine::Time::time();
    // Keeps the loader alive while its handlers run (one of them may drop the last reference).
    auto self = weak_from_this().lock();
    // The result is set by now, so a done handler can read it, as LoadResourceBatch does; State
    // still says Started until both events have been raised.
    _done.Raise(TaskEnding::Done);
    if (_resource.get() != nullptr) {
        _resultSet.Raise(_resource);
    }
    _taskState = TaskState::Done;
    return *this;
}

void VexaAssetManager::ResourceLoader::Cancel() {
    CoreLogger::LogWarning(
        LoggerModules::SceneManager,
        base::Format("resource loader {0} received Cancel, which is not supported!", _name));
}

// Cancel raises no event, so the handler is merely kept for the Done that Start raises.
void VexaAssetManager::ResourceLoader::Cancel(DoneHandler handler) {
    _done.Subscribe(std::move(handler));
    Cancel();
}

// --- VexaAssetManager ---

VexaAssetManager::VexaAssetManager(ICoroutineFactory* owner) : _owner(owner) {
    if (_owner.get() == nullptr) {
        _ownerBeforeRegistration = owner;
    }
}

ICoroutineFactory* VexaAssetManager::Owner() {
    if (ICoroutineFactory* owner = _owner.get()) {
        return owner;
    }
    // Tried again on each call until the handle resolves; after that the raw pointer is dropped
    // and the handle alone answers. The pointer must stay valid until then.
    if (_ownerBeforeRegistration != nullptr) {
        engine::Ref<ICoroutineFactory> registered(_ownerBeforeRegistration);
        if (registered.get() != nullptr) {
            _owner = registered;
            _ownerBeforeRegistration = nullptr;
        }
    }
    return _owner.get();
}

engine::Object* VexaAssetManager::GetResource(const std::string& name, const ResourceType& type) {
    return GetResource(name, type, false);
}

engine::Object* VexaAssetManager::GetResource(const std::string& name, const ResourceType& type,
                                              bool isCascading) {
    engine::Object* found = nullptr;
    if (isCascading) {
        found = LoadFromFrameworkFolders(name, type);
    }
    if (found == nullptr) {
        // Of any type first, so an object of another type is told apart from a missing one; then of
        // the type, since a path may hold objects of several kinds.
        engine::Object* any = BuiltInResources::Load(name, ResourceType::Any());
        // With a text asset and a game object at one path, a request for the game object may get
        // the text asset first, fail the test and find the right one in the second load. With the
        // text asset alone both tries fail, but any is set, so no warning is logged.
        found = any != nullptr && type.accepts(any) ? any : BuiltInResources::Load(name, type);
        if (found == nullptr && any == nullptr) {
            CoreLogger::LogWarning(kLogModule,
                                   base::Format("resource {0} not found in framework paths!", name));
        }
    }
    // The typed GetResource templates static_cast this result, so an object that fails the test
    // must not get out.
    return type.Filter(found);
}

engine::Routine VexaAssetManager::Resulter(std::weak_ptr<ResourceLoader> loader) {
    // Gives the caller of LoadResource a frame to subscribe its handlers or start the loader
    // itself.
    co_yield nullptr;
    // A loader its caller has started has ended already; starting it again would run every end
    // handler a second time. One nobody keeps is not started.
    auto l = loader.lock();
    if (l && l->State() == TaskState::Ready) {
        l->Start([](TaskEnding) {}, -1.0f);
    }
}

AssetTaskPtr VexaAssetManager::LoadResource(const std::string& name, const ResourceType& type) {
    auto loader = std::make_shared<ResourceLoader>(GetResource(name, type), type);
    ICoroutineFactory* owner = Owner();
    // With no owner to run the routine, the loader stays Ready until the caller starts it.
    if (owner == nullptr) {
        return loader;
    }
    // The routine holds the loader weakly, so a caller that wants the end events must keep the
    // returned task.
    owner->StartCoroutine(
        engine::RoutineFactory([weak = std::weak_ptr<ResourceLoader>(loader)] { return Resulter(weak); }));
    return loader;
}

// Loaders of this manager end inside Start, so the handler has run by the time this returns.
void VexaAssetManager::LoadResources(const std::vector<std::string>& names, LoadedResourcesHandler handler) {
    LoadResourceBatch(*this, names, std::move(handler));
}

engine::RoutineFactory VexaAssetManager::GetBundleCacher(const std::vector<std::string>&) {
    return [] { return EnumerableAction::NullAction(); };
}

engine::RoutineFactory VexaAssetManager::GetResourceCacher(const std::vector<std::string>&) {
    return [] { return EnumerableAction::NullAction(); };
}

TaskPtr VexaAssetManager::GetInitializer(IServiceResolver& resolver) {
    return resolver.TaskFactory().FromEnumerableAction(
        engine::RoutineFactory([]() -> engine::Routine { co_return; }));
}

// The arguments are taken by value because the body runs only when the routine is stepped, after
// the caller's own may be gone.
engine::Routine VexaAssetManager::LoadValue(std::string address,
                                            std::function<void(DataElementPtr)> handler) {
    (void)address;
    if (handler) {
        handler(nullptr);
    }
    co_return;
}

} // namespace fw
