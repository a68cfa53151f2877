#pragma once
// SceneLoaderTask: the loader of every full scene switch of the SceneManager. Its routine, on the
// kernel's task factory: queue behind the manager's pending loader (a loader for the same scene
// shares the pending one's outcome instead of loading again), place a copy of the transition under
// the current scene controller, ask the controller to unload and wait until it is ready (at most
// sceneUnloadTimeout real seconds), run the preload actions, load the scene through the engine and
// end Done once the engine has reported it loaded. Whatever the ending, the loader stops listening
// to level loads and releases the pending place it holds. Cancelling is refused. Shared by pointer
// like every task; made by the manager, started by its caller.
#include "framework/core/tasks/ControllerTask.h"
#include "framework/kernel/scenes/ISceneLoaderTask.h"
#include "framework/kernel/scenes/ISceneManager.h"
#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace fw {

class GameApplication;
class ISceneController;
class SceneManager;
class SceneTransition;

class SceneLoaderTask : public ControllerTask, public ISceneLoaderTask {
public:
    SceneLoaderTask(SceneManager* sceneManger, std::string sceneName, SceneTransition* sceneTransition,
                    PreloadActionList preloadActions);
    ~SceneLoaderTask() override;

    // Logs that cancelling is not supported; the load goes on.
    void Cancel() override;
    using BaseTask::Cancel;
    const std::string& SceneName() const override { return _sceneName; }
    // Logs how long the engine load took, then resets the stamps to -1.
    void OnLevelLoaded(int level);
    // Places a copy of the transition's object under the controller, hooked to the manager.
    void InjectTransition(SceneTransition* transition, ISceneController* sceneController);
    // Raised when the engine load starts.
    AtomicEvent<>& SceneLoadStarted() { return _sceneLoadStarted; }
    // The transition copy placed into the closing scene; null when none was.
    SceneTransition* InjectedTransition() const { return _injected.get(); }

protected:
    engine::Routine Controller() override;
    void InvokeDone(TaskEnding ending) override;

private:
    // Stops listening to level loads and gives up the pending place; safe to call again.
    void Release();

    std::string _sceneName;
    engine::Ref<SceneManager> _sceneManager;
    engine::Ref<SceneTransition> _sceneTransition;
    PreloadActionList _preloadActions;
    AtomicEvent<> _sceneLoadStarted;
    float _levelLoadStart = 0.0f;
    int _levelLoadStartFrame = 0;
    engine::AsyncOperationPtr _asyncLoadOperation;
    engine::Ref<GameApplication> _kernel;
    HandlerToken _levelLoadedToken = 0;
    engine::Ref<SceneTransition> _injected;
};

} // namespace fw
