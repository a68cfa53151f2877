#include "framework/kernel/scenes/SceneLoaderSupport.h"

#include "framework/core/tasks/ControllerTask.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/scenes/SceneController.h"
#include "framework/kernel/scenes/SceneManager.h"

namespace fw {

ITaskFactory* SceneLoaderSupport::KernelTaskFactory(SceneManager* manager) {
    if (manager != nullptr && manager->TaskFactoryForLoaders() != nullptr) {
        return manager->TaskFactoryForLoaders();
    }
    if (GameApplication* kernel = GameApplication::Instance()) {
        return kernel;
    }
    return ControllerTask::KernelTaskFactory();
}

engine::Routine SceneLoaderSupport::WaitForEnding(TaskPtr task, std::shared_ptr<TaskEnding> ending) {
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
