/*
 * Switches scenes by running one coroutine per request and reporting its steps through events.
 * SwitchScene hands _SwitchScene to the kernel's coroutine runner; that routine checks the name,
 * runs the preload actions, starts the load and waits for the engine's report before it raises
 * SceneLoaded. Additive loads take a separate path: they are wrapped in a task for the caller to
 * run and raise none of these events.
 */
#include "framework/kernel/scenes/VexaSceneManager.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/ControllerTask.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/IServiceResolver.h"
#include "framework/kernel/scenes/ScenePreloading.h"
#include "runtime/base/Format.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"

#include <memory>

namespace fw {

namespace {

const PreloadActionList& VexaSceneManagerEmptyTaskList() {
    static const PreloadActionList s_emptyTaskList;
    return s_emptyTaskList;
}

engine::Routine Init() {
    co_return;
}

} // namespace

TaskPtr VexaSceneManager::GetInitializer(IServiceResolver& resolver) {
    // The manager keeps a plain pointer, so the resolver's factory must outlive it. The task
    // returned below has no work of its own, as Init ends at once.
    _taskFactory = &resolver.TaskFactory();
    return _taskFactory->FromEnumerableAction(engine::RoutineFactory(Init));
}

ITaskFactory* VexaSceneManager::Factory() const {
    // The factory given at initialisation wins, then the running kernel, then the one registered
    // with ControllerTask, so loaders can be made before GetInitializer has been called.
    if (_taskFactory != nullptr) {
        return _taskFactory;
    }
    if (GameApplication* kernel = GameApplication::Instance()) {
        return kernel;
    }
    return ControllerTask::KernelTaskFactory();
}

void VexaSceneManager::SwitchScene(const std::string& newScene) {
    SwitchScene(newScene, VexaSceneManagerEmptyTaskList());
}

void VexaSceneManager::SwitchScene(const std::string& newScene, const PreloadActionList& preloadActions) {
    GameApplication* kernel = GameApplication::Instance();
    ICoroutineFactory* runner = kernel;
    if (runner == nullptr) {
        runner = dynamic_cast<ICoroutineFactory*>(ControllerTask::KernelTaskFactory());
    }
    // The list is copied because the routine can outlive the caller's reference. The lambda also
    // captures this, so the manager must outlive its running switches.
    PreloadActionList actions = preloadActions;
    runner->StartCoroutine(
        engine::RoutineFactory([this, newScene, actions] { return _SwitchScene(newScene, actions); }));
}

engine::Routine VexaSceneManager::_SwitchScene(std::string newScene, PreloadActionList preloadActions) {
    _sceneRequested.Raise(newScene);
    // SceneRequested has already gone out by now, so its listeners also hear of names that are
    // then refused; the later events are not raised for those.
    if (!engine::SceneRegistry::FindByName(newScene)) {
        CoreLogger::LogError("VexaSceneManager",
                             base::Format("cannot switch to unknown scene {0}", newScene));
        co_return;
    }
    // SceneLoaded waits for the engine's own report, so it never comes before the scene exists.
    auto arrived = std::make_shared<bool>(false);
    // Subscribing before the load starts means that even a report made during the load call is
    // caught. An additive load of the same scene does not count as arrival.
    base::Subscription arrival = engine::SceneManager::sceneLoaded().SubscribeScoped(
        [arrived, newScene](engine::Scene scene, engine::LoadSceneMode mode) {
            if (mode == engine::LoadSceneMode::Single && scene.name() == newScene) {
                *arrived = true;
            }
        });
    if (asyncLoading) {
        co_yield ScenePreloading::PreloadActions(preloadActions);
        CoreLogger::LogNotice("VexaSceneManager", base::Format("switching to scene {0}", newScene));
        _sceneLoadStarted.Raise(newScene);
        if (engine::AsyncOperationPtr operation = engine::SceneManager::LoadSceneAsync(newScene)) {
            co_yield operation;
        }
    } else {
        ScenePreloading::HandlePreloadActions(preloadActions);
        CoreLogger::LogNotice("VexaSceneManager", base::Format("switching to scene {0}", newScene));
        engine::SceneManager::LoadScene(newScene);
        _sceneLoadStarted.Raise(newScene);
    }
    // If the report has already come, no extra frame is spent here.
    while (!*arrived) {
        co_yield nullptr;
    }
    _sceneLoaded.Raise(newScene);
}

engine::Routine VexaSceneManager::AdditiveLoad(std::string sceneName) {
    engine::AsyncOperationPtr operation =
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!operation) {
        throw std::runtime_error("no scene named " + sceneName + " can be loaded additively");
    }
    operation->set_allowSceneActivation(false);
    operation->set_priority(0);
    // At a progress of 0.6 the routine waits another frame; at exactly 0.9 it goes on.
    while (operation->progress() < kAdditiveWatermark) {
        co_yield nullptr;
    }
    // Held back until here so that the load's progress could be shown; now let the scene in.
    operation->set_allowSceneActivation(true);
    co_yield operation;
}

TaskPtr VexaSceneManager::GetAdditiveLoader(const std::string& newScene, SceneTransition*,
                                            const std::vector<engine::GameObject*>&) {
    // Only the name is captured, by value, so the task does not depend on this manager or on the
    // caller's string when it runs later.
    TaskPtr task = Factory()->FromEnumerableAction(
        engine::RoutineFactory([newScene] { return AdditiveLoad(newScene); }));
    task->set_Name(base::Format("load scene {0}", newScene));
    return task;
}

} // namespace fw
