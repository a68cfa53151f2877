/*
 * Gives scene loaders their common helpers: choosing a task factory, managing the scene manager's
 * single pending-load place, waiting for a task's ending, and remembering the controller that is
 * to close.
 */
#include "framework/kernel/scenes/SceneLoaderSupport.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/ControllerTask.h"
#include "framework/kernel/scenes/ISceneLoaderTask.h"
#include "runtime/base/Format.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/scenes/SceneController.h"
#include "framework/kernel/scenes/SceneManager.h"

namespace fw {

// The manager's own factory comes first, then the application, then the ControllerTask fallback.
ITaskFactory* SceneLoaderSupport::KernelTaskFactory(SceneManager* manager) {
    if (manager != nullptr && manager->TaskFactoryForLoaders() != nullptr) {
        return manager->TaskFactoryForLoaders();
    }
    if (GameApplication* kernel = GameApplication::Instance()) {
        return kernel;
    }
    return ControllerTask::KernelTaskFactory();
}

TaskPtr SceneLoaderSupport::PendingLoadOfScene(SceneManager* manager, const std::string& sceneName) {
    TaskPtr pending = manager != nullptr ? manager->PendingLoadTask() : nullptr;
    auto* loader = dynamic_cast<ISceneLoaderTask*>(pending.get());
    // Null when nothing is pending, when the pending task is no scene loader, or when it loads
    // another scene.
    return loader != nullptr && loader->SceneName() == sceneName ? pending : nullptr;
}

void SceneLoaderSupport::ReleasePendingPlace(SceneManager* manager, const ITask<>& task) {
    // Compared by identity, so a task that was already replaced cannot clear its successor's
    // place.
    if (manager != nullptr && manager->PendingLoadTask().get() == &task) {
        LoggerModules::Register();
        CoreLogger::LogDebug(LoggerModules::SceneManager,
                             base::Format("resetting pending load from {0} to null", task.Name()));
        manager->set_PendingLoadTask(nullptr);
    }
}

engine::Routine SceneLoaderSupport::WaitForEnding(TaskPtr task, std::shared_ptr<TaskEnding> ending) {
    // Shared with the handler, so the flag stays valid even if this routine is dropped while still
    // subscribed.
    auto reported = std::make_shared<bool>(false);
    const HandlerToken token = task->SubscribeDone([reported, ending](TaskEnding e) {
        *ending = e;
        *reported = true;
    });
    while (!*reported) {
        co_yield nullptr;
    }
    task->UnsubscribeDone(token);
}

// Fixes the choice at construction; a controller that becomes current later does not alter it.
ClosingController::ClosingController() {
    if (SceneController* controller = SceneController::CurrentController()) {
        _controller = engine::Ref<SceneController>(controller);
        _found = true;
    } else if (SceneController::Current() != nullptr) {
        _kernel = true;
        _found = true;
    }
}

ISceneController* ClosingController::get() const {
    if (_kernel) {
        return SceneController::KernelStandIn();
    }
    return _controller.get();
}

} // namespace fw
