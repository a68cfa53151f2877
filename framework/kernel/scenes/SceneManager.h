#pragma once
// SceneManager: the framework's full scene manager, a service component on the kernel's template
// object (the resolver prefers it to the plain VexaSceneManager). A switch maps the requested name
// through sceneMapping, raises SceneRequested and starts a SceneLoaderTask on the kernel's task
// factory: it queues behind the pending loader, closes the current scene through its controller
// while a copy of defaultSceneTransition plays, runs the preload actions and loads the scene; its
// ending Done raises SceneLoaded. The transition copy's four events become the manager's
// transition events, carrying the current scene's name. Owned by the engine; lives with the kernel.
#include "framework/core/collections/DictionaryMapper.h"
#include "framework/core/collections/Pair.h"
#include "framework/kernel/boot/Module.h"
#include "framework/kernel/scenes/ISceneManager.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class SceneLoaderTask;

// What a scene manager builds and tracks once it runs; a clone of its template starts without it.
struct SceneManagerHeld {
    struct Hook {
        engine::Ref<SceneTransition> transition;
        SceneTransition* raw = nullptr;
        HandlerToken startOut = 0, startIn = 0, endOut = 0, endIn = 0;
    };

    DictionaryMapper<std::string, std::string> _sceneMapping{[](const std::string& key) { return key; }};
    TaskPtr _pendingLoad;
    std::vector<TaskPtr> _loadActions;
    std::vector<Hook> _hooks;
    AtomicEvent<std::string> _sceneRequested, _sceneLoadStarted, _sceneLoaded, _transitionOutStarted,
        _transitionOutEnded, _transitionInStarted, _transitionInEnded;
};

class SceneManager : public MonoService, public ISceneManager, private base::FreshOnCopyFields<SceneManagerHeld> {
    HF_COMPONENT(SceneManager, "fw::SceneManager")
public:
    SceneManager() = default;
    SceneManager(const SceneManager&) = default;

    void SwitchScene(const std::string& newScene, const PreloadActionList& preloadActions) override;
    void SwitchScene(const std::string& newScene) override;
    AtomicEvent<std::string>& SceneRequested() override { return _sceneRequested; }
    AtomicEvent<std::string>& SceneLoadStarted() override { return _sceneLoadStarted; }
    AtomicEvent<std::string>& SceneLoaded() override { return _sceneLoaded; }
    AtomicEvent<std::string>& TransitionOutStarted() override { return _transitionOutStarted; }
    AtomicEvent<std::string>& TransitionOutEnded() override { return _transitionOutEnded; }
    AtomicEvent<std::string>& TransitionInStarted() override { return _transitionInStarted; }
    AtomicEvent<std::string>& TransitionInEnded() override { return _transitionInEnded; }
    // Loading additively is not supported here: logs a warning and returns an unstarted full loader
    // of the scene (no events are raised for it); the removals are ignored.
    TaskPtr GetAdditiveLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                              const std::vector<engine::GameObject*>& removals) override;
    const std::vector<TaskPtr>& LoadActions() const override { return _loadActions; }
    void QueueLoadAction(TaskPtr action) { _loadActions.push_back(std::move(action)); }
    std::optional<std::string> PendingLoad() const override;
    std::string ToString() const override { return "SceneManager"; }

    // The unstarted loader of a switch; its ending Done raises SceneLoaded with the scene's name.
    std::shared_ptr<SceneLoaderTask> GetLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                                               const PreloadActionList& preloadActions);
    // The mapped name of a requested scene (itself when it has no entry).
    std::string MapScene(const std::string& requested) const { return _sceneMapping[requested]; }
    // Rebuilds the lookup after sceneMapping was changed in code; a later pair wins.
    void BuildSceneMapping();

    // Used by the loader tasks.
    const TaskPtr& PendingLoadTask() const { return _pendingLoad; }
    void set_PendingLoadTask(TaskPtr task) { _pendingLoad = std::move(task); }
    engine::Routine PreloadActions(PreloadActionList preloadActions);
    void HandlePreloadActions(const PreloadActionList& preloadActions);
    void HookTransition(SceneTransition* transition);
    void UnhookTransition(SceneTransition* transition);
    // The kernel's task factory the manager was initialised with (null before).
    ITaskFactory* TaskFactoryForLoaders() const { return _taskFactory; }

    engine::Ref<SceneTransition> defaultSceneTransition;
    std::vector<StringPair> sceneMapping;
    float sceneUnloadTimeout = 5.0f;
    bool asyncLoading = false;
    bool asyncPreloading = true;
    float additiveLoaderWatermark = 0.9f;
    float additiveLoaderDelay = 1.0f;

protected:
    void Awake() override;

private:
    static std::string CurrentSceneName();
};

} // namespace fw
