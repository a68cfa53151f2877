/*
 * Carries a full scene switch through as one coroutine: queue, close the old scene, preload, load,
 * wait for arrival. Loaders meet at the manager's pending place: each reads the loader found
 * there, writes itself in and waits for the earlier one, which strings requests into a chain. The
 * scene being closed can vanish while the routine is suspended, so its controller is fetched anew
 * after a wait. Release() drops what the loader holds outside itself, and the normal end, the
 * failures and a shared ending all pass through it.
 */
#include "framework/kernel/scenes/SceneLoaderTask.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/scenes/SceneController.h"
#include "framework/kernel/scenes/SceneLoaderSupport.h"
#include "framework/kernel/scenes/SceneManager.h"
#include "framework/kernel/scenes/ScenePreloading.h"
#include "framework/kernel/scenes/SceneTransition.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/time/Time.h"

namespace fw {


SceneLoaderTask::SceneLoaderTask(SceneManager* sceneManger, std::string sceneName,
                                 SceneTransition* sceneTransition, PreloadActionList preloadActions)
    : ControllerTask(SceneLoaderSupport::KernelTaskFactory(sceneManger)), _sceneName(std::move(sceneName)),
      _sceneManager(sceneManger), _sceneTransition(sceneTransition),
      _preloadActions(std::move(preloadActions)) {
    if (GameApplication* kernel = GameApplication::Instance()) {
        _kernel = engine::Ref<GameApplication>(kernel);
        _levelLoadedToken =
            kernel->ApplicationEvents().LevelLoaded().Subscribe([this](int level) { OnLevelLoaded(level); });
    }
    set_Name(base::Format("loading scene {0}", _sceneName));
}

// The manager's pending place is a shared pointer, so a loader being destroyed cannot be in it.
// Only the event handler is left to drop, which matters for a loader that was never started.
SceneLoaderTask::~SceneLoaderTask() {
    if (GameApplication* kernel = _kernel.get(); kernel != nullptr && _levelLoadedToken != 0) {
        kernel->ApplicationEvents().LevelLoaded().Unsubscribe(_levelLoadedToken);
    }
}

void SceneLoaderTask::Cancel() {
    CoreLogger::LogError(
        SceneManagerLog(), base::Format("cancel requested on loading of scene {0}, but is not supported!", _sceneName));
}

// The stamps are taken before the preload actions run, so the figures include those. With stamps
// of 12.0 seconds and frame 700, a report at 14.5 seconds in frame 760 logs 2.5 seconds and 60
// frames.
void SceneLoaderTask::OnLevelLoaded(int) {
    CoreLogger::LogDebug(
        SceneManagerLog(), base::Format("requested scene {0} was loaded; loading took {1} seconds and {2} frames",
                            _sceneName, engine::Time::realtimeSinceStartup() - _levelLoadStart,
                            engine::Time::frameCount() - _levelLoadStartFrame));
    _levelLoadStart = -1.0f;
    _levelLoadStartFrame = -1;
}

// Copies the whole object, so one copy may carry several transitions: all are logged, but only the
// first is hooked and remembered. The controller must not be null, as its transform becomes the
// copy's parent.
void SceneLoaderTask::InjectTransition(SceneTransition* transition, ISceneController* sceneController) {
    engine::GameObject* copy = engine::Object::Instantiate(transition->gameObject());
    auto transitions = copy->GetComponents<SceneTransition>();
    if (SceneManager* manager = _sceneManager.get()) {
        manager->HookTransition(transitions.empty() ? nullptr : transitions.front());
    }
    engine::Object::DontDestroyOnLoad(copy);
    copy->transform()->SetParent(sceneController->Transform());
    _injected = engine::Ref<SceneTransition>(transitions.empty() ? nullptr : transitions.front());
    for (SceneTransition* t : transitions) {
        CoreLogger::LogInfo(SceneManagerLog(), "\tinjecting effect " + t->GetTypeName());
    }
}

void SceneLoaderTask::Release() {
    if (GameApplication* kernel = _kernel.get(); kernel != nullptr && _levelLoadedToken != 0) {
        kernel->ApplicationEvents().LevelLoaded().Unsubscribe(_levelLoadedToken);
    }
    // Zero marks the handler as gone, so a second Release() or the destructor skips the
    // unsubscribe.
    _levelLoadedToken = 0;
    SceneLoaderSupport::ReleasePendingPlace(_sceneManager.get(), *this);
}

void SceneLoaderTask::InvokeDone(TaskEnding ending) {
    // Every ending, a failed routine included, gives the pending place up.
    Release();
    // The place is free before the base class handles the ending, so code reacting to it can
    // request a scene without queueing behind this loader.
    ControllerTask::InvokeDone(ending);
}

engine::Routine SceneLoaderTask::Controller() {
    // Held in the coroutine frame, this pointer keeps the loader alive as long as its routine
    // exists. It requires a loader owned by a shared pointer, as GetLoader() makes it.
    TaskPtr self = shared_from_this();
    SceneManager* manager = _sceneManager.get();
    // Read before this loader takes the place below, or it would wait on itself. With A loading, B
    // reads A and C then reads B, so they run in that order. The place holds just the latest
    // loader, so a further request for A finds C and loads A again.
    TaskPtr previous = manager != nullptr ? manager->PendingLoadTask() : nullptr;
    if (TaskPtr sameScene = SceneLoaderSupport::PendingLoadOfScene(manager, _sceneName)) {
        // The scene is on its way already: this request ends as that load ends, and not before.
        CoreLogger::LogNotice(SceneManagerLog(),
                              base::Format("{0}: pending request for the same scene ({1}); ending operation",
                                           Name(), _sceneName));
        Release();
        auto ending = std::make_shared<TaskEnding>(TaskEnding::Done);
        co_yield SceneLoaderSupport::WaitForEnding(sameScene, ending);
        // Passes the other loader's ending on, so a failed load fails this request too.
        InvokeDone(*ending);
        co_return;
    }
    if (manager != nullptr) {
        CoreLogger::LogDebug(SceneManagerLog(), base::Format("setting pending load to {0}", Name()));
        manager->set_PendingLoadTask(self);
    }
    if (previous) {
        CoreLogger::LogNotice(SceneManagerLog(), base::Format("{0}: waiting on loader {1}...", Name(), previous->Name()));
        while (previous->State() != TaskState::Done) {
            co_yield nullptr;
        }
        CoreLogger::LogNotice(SceneManagerLog(),
                              base::Format("{0}: waiting on loader {1} done!", Name(), previous->Name()));
    }

    // Closing the current scene.
    const float unloadStart = engine::Time::realtimeSinceStartup();
    // Looked up after the queueing, so the scene closed is the one current now, not the one
    // current when the switch was requested.
    const ClosingController closing;
    if (!closing.found()) {
        CoreLogger::LogWarning(SceneManagerLog(), "Unable to find Lumora Scene Controller!");
    } else {
        ISceneController* controller = closing.get();
        if (SceneTransition* transition = _sceneTransition.get()) {
            CoreLogger::LogInfo(
                SceneManagerLog(), base::Format("injecting effect {0} into the scene", transition->gameObject()->name()));
            InjectTransition(transition, controller);
        }
        controller->PrepareToUnload();
        CoreLogger::LogInfo(SceneManagerLog(), base::Format("{0}: waiting for current scene {1} to be ready to unload",
                                                Name(), controller->SceneName()));
        // The limit counts from unloadStart in real time. Started at 20.0 with a limit of 5, the
        // wait ends on the first pass after 25.0, and the switch then goes on even if the
        // controller is not ready.
        const float timeout = manager != nullptr ? manager->sceneUnloadTimeout : 5.0f;
        for (;;) {
            ISceneController* c = closing.get();
            if (c == nullptr || c->ReadyToUnload() ||
                engine::Time::realtimeSinceStartup() - unloadStart > timeout) {
                break;
            }
            co_yield nullptr;
        }
        if (ISceneController* c = closing.get()) {
            CoreLogger::LogInfo(SceneManagerLog(), base::Format("scene {0} done - wait took {1} seconds", c->SceneName(),
                                                    engine::Time::realtimeSinceStartup() - unloadStart));
            c->OnSceneClosing();
        }
    }

    // Preloading.
    _levelLoadStart = engine::Time::realtimeSinceStartup();
    _levelLoadStartFrame = engine::Time::frameCount();
    auto failure = std::make_shared<std::exception_ptr>();
    if (manager == nullptr || manager->asyncPreloading) {
        // An exception inside a nested routine would surface where that routine is stepped, not
        // here, so Guarded() catches it and leaves it in failure. A missing manager takes this
        // branch too.
        co_yield ScenePreloading::Guarded(ScenePreloading::PreloadActions(_preloadActions), failure);
    } else {
        try {
            ScenePreloading::HandlePreloadActions(_preloadActions);
        } catch (...) {
            *failure = std::current_exception();
        }
    }
    if (*failure) {
        CoreLogger::LogError(SceneManagerLog(),
                             base::Format("{0}: a preload action failed: {1}", Name(), base::ExceptionText(*failure)));
        InvokeDone(TaskEnding::Exception);
        co_return;
    }

    // Loading. A scene the engine does not know would never arrive: that is a failed load.
    if (!engine::SceneRegistry::FindByName(_sceneName)) {
        CoreLogger::LogError(SceneManagerLog(),
                             base::Format("{0}: no scene named {1} can be loaded", Name(), _sceneName));
        InvokeDone(TaskEnding::Exception);
        co_return;
    }
    // Done means the scene exists: the engine's report of it is awaited below.
    auto arrived = std::make_shared<bool>(false);
    const std::string sceneName = _sceneName;
    // Subscribed before the load starts, so a report made during the load call is not missed. The
    // name filter ignores other scenes arriving meanwhile.
    base::Subscription arrival = engine::SceneManager::sceneLoaded().SubscribeScoped(
        [arrived, sceneName](engine::Scene scene, engine::LoadSceneMode) {
            if (scene.name() == sceneName) {
                *arrived = true;
            }
        });
    const bool async = manager != nullptr && manager->asyncLoading && !engine::Application::isEditor();
    if (!async) {
        CoreLogger::LogDebug(SceneManagerLog(), base::Format("Loading new scene {0} synchronously...", _sceneName));
        engine::SceneManager::LoadScene(_sceneName);
        _progress = 1.0f;
        co_yield engine::WaitForEndOfFrame{};
        co_yield engine::WaitForEndOfFrame{};
        _sceneLoadStarted.Raise();
    } else {
        _sceneLoadStarted.Raise();
        CoreLogger::LogDebug(SceneManagerLog(), base::Format("Loading new scene {0} asynchronously...", _sceneName));
        _asyncLoadOperation = engine::SceneManager::LoadSceneAsync(_sceneName);
        if (_asyncLoadOperation) {
            co_yield _asyncLoadOperation;
        }
        _asyncLoadOperation.reset();
    }
    while (!*arrived) {
        co_yield nullptr;
    }
    // Frees the place as soon as the scene has arrived; a later Release() from InvokeDone() finds
    // nothing left to drop.
    Release();
}

} // namespace fw
