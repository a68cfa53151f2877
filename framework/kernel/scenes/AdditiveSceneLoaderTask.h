#pragma once
// AdditiveSceneLoaderTask: a loader that adds a scene to the running one. It takes the manager's
// pending place like the full loader (a loader for the same scene shares the pending one's
// outcome), loads the scene additively up to the progress watermark with activation held back,
// waits `delay` seconds, plays the out stage of a copy of the transition, lets the scene activate,
// destroys the removals, plays the copy's in stage and ends Done. Cancel is obeyed only before
// the watermark. The transition is not hooked to the manager. Shared by pointer like every task.
#include "framework/core/tasks/ControllerTask.h"
#include "framework/kernel/scenes/ISceneLoaderTask.h"
#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace fw {

class SceneManager;
class SceneTransition;

class AdditiveSceneLoaderTask : public ControllerTask, public ISceneLoaderTask {
public:
    AdditiveSceneLoaderTask(SceneManager* sceneManager, std::string sceneName, float additiveLoaderWatermark,
                            SceneTransition* sceneTransition, std::vector<engine::GameObject*> removals,
                            float delay);

    void Cancel() override { _cancel = true; }
    using BaseTask::Cancel;
    const std::string& SceneName() const override { return _sceneName; }
    // Destroys every object of the removals that still exists.
    void HandleRemovals();
    // The transition copy while the load plays it; null before and without one.
    SceneTransition* TransitionCopy() const { return _copy.get(); }

protected:
    engine::Routine Controller() override;
    void InvokeDone(TaskEnding ending) override;

private:
    void Release();

    std::string _sceneName;
    engine::Ref<SceneTransition> _sceneTransition;
    std::vector<engine::Ref<engine::GameObject>> _removals;
    float _delay;
    float _additiveLoaderWatermark;
    bool _cancel = false;
    engine::Ref<SceneManager> _sceneManager;
    engine::AsyncOperationPtr _operation;
    float _lastProgress = 0.0f;
    engine::Ref<SceneTransition> _copy;
};

} // namespace fw
