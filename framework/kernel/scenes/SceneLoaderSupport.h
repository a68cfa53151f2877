#pragma once
// Helpers shared by the scene loader tasks: the kernel's task factory they run on, and a handle on
// the closing scene's controller that stays safe when the controller's scene goes away.
#include "framework/core/tasks/ITask.h"
#include "framework/core/tasks/ITaskFactory.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <memory>
#include <string>

namespace fw {

class ISceneController;
class SceneController;
class SceneManager;

struct SceneLoaderSupport {
    // The task factory the manager was initialised with, else the kernel, else the framework's
    // fallback factory that survives scene loads.
    static ITaskFactory* KernelTaskFactory(SceneManager* manager);
    // A routine that ends when the task reports an ending, and stores that ending.
    static engine::Routine WaitForEnding(TaskPtr task, std::shared_ptr<TaskEnding> ending);
    // The manager's pending load when it loads the same scene, else null.
    static TaskPtr PendingLoadOfScene(SceneManager* manager, const std::string& sceneName);
    // Gives the manager's pending place up when the task holds it.
    static void ReleasePendingPlace(SceneManager* manager, const ITask<>& task);
};

// The current scene controller as found when a loader starts closing the scene.
class ClosingController {
public:
    ClosingController();
    // Null when there was none, or when the scene controller found has been destroyed since (a
    // destroyed controller counts as ready).
    ISceneController* get() const;
    bool found() const { return _found; }

private:
    engine::Ref<SceneController> _controller;
    bool _kernel = false;
    bool _found = false;
};

} // namespace fw
