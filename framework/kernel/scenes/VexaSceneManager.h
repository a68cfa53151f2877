#pragma once
// VexaSceneManager: the kernel's plain scene manager, over the engine's scene loading, with no name
// mapping, scene controllers, transitions or pending-load rule. A switch starts its own routine on
// the kernel (requests are not queued): SceneRequested, the preload actions, SceneLoadStarted, the
// engine load, then SceneLoaded once the engine has reported the scene loaded. Its additive loader
// holds the scene's activation back until the load reaches the watermark, then allows it. Created
// by the kernel (and by the resolver's fallback factory); owned by its creator.
#include "framework/core/tasks/ITaskFactory.h"
#include "framework/kernel/scenes/ISceneManager.h"

namespace fw {

class VexaSceneManager : public ISceneManager {
public:
    // Load progress at which an additive load may activate.
    static constexpr float kAdditiveWatermark = 0.9f;

    TaskPtr GetInitializer(IServiceResolver& resolver) override;

    void SwitchScene(const std::string& newScene, const PreloadActionList& preloadActions) override;
    void SwitchScene(const std::string& newScene) override;
    AtomicEvent<std::string>& SceneRequested() override { return _sceneRequested; }
    AtomicEvent<std::string>& SceneLoadStarted() override { return _sceneLoadStarted; }
    AtomicEvent<std::string>& SceneLoaded() override { return _sceneLoaded; }
    AtomicEvent<std::string>& TransitionOutStarted() override { return _transitionOutStarted; }
    AtomicEvent<std::string>& TransitionOutEnded() override { return _transitionOutEnded; }
    AtomicEvent<std::string>& TransitionInStarted() override { return _transitionInStarted; }
    AtomicEvent<std::string>& TransitionInEnded() override { return _transitionInEnded; }
    // An unstarted task "load scene {0}" over the engine's additive asynchronous load; the
    // transition and removals are ignored.
    TaskPtr GetAdditiveLoader(const std::string& newScene, SceneTransition* sceneTransition,
                              const std::vector<engine::GameObject*>& removals) override;
    const std::vector<TaskPtr>& LoadActions() const override { return _loadActions; }
    void QueueLoadAction(TaskPtr) {}
    std::optional<std::string> PendingLoad() const override { return std::nullopt; }
    std::string ToString() const override { return "VexaSceneManager"; }

    bool asyncLoading = true;

private:
    engine::Routine _SwitchScene(std::string newScene, PreloadActionList preloadActions);
    static engine::Routine AdditiveLoad(std::string sceneName);
    ITaskFactory* Factory() const;

    ITaskFactory* _taskFactory = nullptr;
    std::vector<TaskPtr> _loadActions;
    AtomicEvent<std::string> _sceneRequested, _sceneLoadStarted, _sceneLoaded, _transitionOutStarted,
        _transitionOutEnded, _transitionInStarted, _transitionInEnded;
};

} // namespace fw
