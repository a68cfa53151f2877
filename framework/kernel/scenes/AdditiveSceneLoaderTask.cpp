/*
 * Runs one additive scene load as a routine spread over many frames, with an optional transition
 * around the moment the new scene appears. Controller does the work in a fixed order, and each of
 * its exits goes through InvokeDone, which gives up the manager's pending place before the task
 * ends. That place is what links loaders: a task reads it on starting to find the loader it has to
 * wait for, then puts itself there for the next one. The manager, the transition, its copy and the
 * removals are held as handles, since they can disappear between frames.
 */
#include "framework/kernel/scenes/AdditiveSceneLoaderTask.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/scenes/SceneLoaderSupport.h"
#include "framework/kernel/scenes/SceneManager.h"
#include "framework/kernel/scenes/SceneTransition.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneManager.h"

namespace fw {


AdditiveSceneLoaderTask::AdditiveSceneLoaderTask(SceneManager* sceneManager, std::string sceneName,
                                                 float additiveLoaderWatermark,
                                                 SceneTransition* sceneTransition,
                                                 std::vector<engine::GameObject*> removals, float delay)
    : ControllerTask(SceneLoaderSupport::KernelTaskFactory(sceneManager)), _sceneName(std::move(sceneName)),
      _sceneTransition(sceneTransition), _delay(delay), _additiveLoaderWatermark(additiveLoaderWatermark),
      _sceneManager(sceneManager) {
    for (engine::GameObject* go : removals) {
        // Stored as a handle, so an object destroyed during the load reads as null in
        // HandleRemovals and is skipped.
        _removals.emplace_back(go);
    }
    // Reads the member because the parameter was already moved from in the initializer list.
    set_Name(base::Format("additive load scene {0}", _sceneName));
}

void AdditiveSceneLoaderTask::HandleRemovals() {
    for (const auto& ref : _removals) {
        if (engine::GameObject* go = ref.get()) {
            engine::Object::Destroy(go);
        }
    }
}

void AdditiveSceneLoaderTask::Release() {
    SceneLoaderSupport::ReleasePendingPlace(_sceneManager.get(), *this);
}

// The place is released before the base class ends the task, so it has been given up by the time
// the ending is reported.
void AdditiveSceneLoaderTask::InvokeDone(TaskEnding ending) {
    Release();
    ControllerTask::InvokeDone(ending);
}

engine::Routine AdditiveSceneLoaderTask::Controller() {
    TaskPtr self = shared_from_this();
    SceneManager* manager = _sceneManager.get();
    // Must be read before this task takes the pending place below; read afterwards, it would be
    // this task, which would then wait for itself. The shared pointer also keeps the displaced
    // loader alive while it is being polled.
    TaskPtr previous = manager != nullptr ? manager->PendingLoadTask() : nullptr;
    if (TaskPtr sameScene = SceneLoaderSupport::PendingLoadOfScene(manager, _sceneName)) {
        CoreLogger::LogNotice(SceneManagerLog(),
                              base::Format("{0}: pending request for the same scene ({1}); ending operation",
                                           Name(), _sceneName));
        // Shared with the waiting routine, which can fill it in while this one is suspended; read
        // only once that wait is over.
        auto ending = std::make_shared<TaskEnding>(TaskEnding::Done);
        co_yield SceneLoaderSupport::WaitForEnding(sameScene, ending);
        InvokeDone(*ending);
        co_return;
    }
    if (manager != nullptr) {
        CoreLogger::LogDebug(SceneManagerLog(), base::Format("setting pending load to additive loader: {0}", Name()));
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

    CoreLogger::LogInfo(SceneManagerLog(), base::Format("starting additive async load of scene {0}", _sceneName));
    _operation = engine::SceneManager::LoadSceneAsync(_sceneName, engine::LoadSceneMode::Additive);
    if (!_operation) {
        CoreLogger::LogError(SceneManagerLog(),
                             base::Format("{0}: no scene named {1} can be loaded", Name(), _sceneName));
        InvokeDone(TaskEnding::Exception);
        co_return;
    }
    // Holds the loaded scene back until the transition copy has faded out.
    _operation->set_allowSceneActivation(false);
    _operation->set_priority(0);

    // With a watermark of 0.75, a reading of 0.5 waits another frame and 0.75 ends the loop. The
    // cancel flag is looked at only here, at the top of each pass, so a Cancel that comes after
    // the last pass has no effect.
    while (_progress < _additiveLoaderWatermark) {
        if (_cancel) {
            Release();
            InvokeDone(TaskEnding::Cancelled);
            co_return;
        }
        co_yield nullptr;
        _lastProgress = _progress;
        _progress = _operation->progress();
        if (_progress < _lastProgress) {
            CoreLogger::LogNotice(SceneManagerLog(),
                                  "time travel in scene loader - loading the next scene and calling done");
        }
    }
    // Reported as complete before the scene is activated; the extra frame lets observers see the 1
    // before the delay and the transition begin.
    _progress = 1.0f;
    co_yield nullptr;

    co_yield engine::WaitForSeconds{_delay};

    SceneTransition* templ = _sceneTransition.get();
    // Without a transition, _copy stays null and both the fade out here and the fade in further
    // down are skipped.
    if (templ != nullptr && templ->gameObject()->GetComponent<SceneTransition>() != nullptr) {
        engine::GameObject* copyObject = engine::Object::Instantiate(templ->gameObject());
        engine::Object::DontDestroyOnLoad(copyObject);
        SceneTransition* copy = copyObject->GetComponent<SceneTransition>();
        Debugger::Assert(copy != nullptr, "sceneTransition cannot be null!");
        _copy = engine::Ref<SceneTransition>(copy);
        // The exit sequence is started as a coroutine of its own on the kernel, or on the task
        // factory when there is no kernel and the factory can run coroutines; this routine only
        // waits for the fade.
        GameApplication* kernel = GameApplication::Instance();
        ICoroutineFactory* runner = kernel != nullptr ? static_cast<ICoroutineFactory*>(kernel)
                                                      : dynamic_cast<ICoroutineFactory*>(_taskFactory.get());
        if (runner != nullptr) {
            runner->StartCoroutine(copy->ExitSequence());
        }
        co_yield copy->WaitForFadeout()();
    }

    CoreLogger::LogInfo(SceneManagerLog(), "allowing scene additive load operation to complete");
    // Has to come before the yield on the operation, which could not complete while activation is
    // held back.
    _operation->set_allowSceneActivation(true);
    co_yield _operation;

    CoreLogger::LogInfo(SceneManagerLog(), base::Format("done additive load of scene {0}", _sceneName));
    // Done after the new scene is in and before the fade in, so the old objects are told to go
    // while the transition still covers the change.
    HandleRemovals();
    if (SceneTransition* copy = _copy.get()) {
        CoreLogger::LogInfo(SceneManagerLog(), base::Format("additive load of scene {0} will now handle transition {1}",
                                                _sceneName, copy->gameObject()->name()));
        copy->HandleSceneLoaded(engine::SceneManager::GetSceneByName(_sceneName).buildIndex());
        co_yield copy->WaitForFadein()();
    }

    if (manager != nullptr) {
        // A loader started in the meantime has put itself here and is waiting for this one, so the
        // place is released only if it still holds this task.
        const TaskPtr& pending = manager->PendingLoadTask();
        if (pending.get() == this) {
            Release();
        } else if (pending) {
            CoreLogger::LogError(
                SceneManagerLog(), base::Format("{0}: no need to reset pending since it is already somebody else: {1}",
                                    Name(), pending->Name()));
        } else {
            CoreLogger::LogError(SceneManagerLog(), base::Format("{0}: pending load is null!", Name()));
        }
    }
    CoreLogger::LogInfo(SceneManagerLog(), base::Format("additive load of scene {0} will now invoke done", _sceneName));
    InvokeDone(TaskEnding::Done);
    CoreLogger::LogInfo(SceneManagerLog(), base::Format("additive load of scene {0} has invoked done", _sceneName));
}

} // namespace fw
