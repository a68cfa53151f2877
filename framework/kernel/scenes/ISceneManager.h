#pragma once
// The framework's scene manager as the kernel holds it: switches the game to a named scene, hands
// out additive loaders for proxy-loading scenes and reports every switch through seven events that
// each carry one scene name. The kernel owns the instance it resolved: a SceneManager component on
// its template object when there is one, else a VexaSceneManager.
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/core/tasks/IEnumerableAction.h"
#include "framework/core/tasks/ITask.h"
#include "framework/kernel/boot/IService.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace fw {

class SceneTransition;

using PreloadActionList = std::vector<EnumerableActionPtr<>>;

class ISceneManager : public virtual IService {
public:
    // Starts a switch to the scene and returns at once; the preload actions run between closing
    // the current scene and loading the new one.
    virtual void SwitchScene(const std::string& newScene, const PreloadActionList& preloadActions) = 0;
    virtual void SwitchScene(const std::string& newScene) = 0;

    // Subscribe and unsubscribe through the events themselves.
    virtual AtomicEvent<std::string>& SceneRequested() = 0;
    virtual AtomicEvent<std::string>& SceneLoadStarted() = 0;
    virtual AtomicEvent<std::string>& SceneLoaded() = 0;
    virtual AtomicEvent<std::string>& TransitionOutStarted() = 0;
    virtual AtomicEvent<std::string>& TransitionOutEnded() = 0;
    virtual AtomicEvent<std::string>& TransitionInStarted() = 0;
    virtual AtomicEvent<std::string>& TransitionInEnded() = 0;

    // A new, unstarted task that loads the scene for a proxy-loading scene; the caller starts it.
    // The transition may be null; the removals are objects to destroy once the scene is in.
    virtual TaskPtr GetAdditiveLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                                      const std::vector<engine::GameObject*>& removals) = 0;
    virtual const std::vector<TaskPtr>& LoadActions() const = 0;
    // The scene of the newest loader that has started and not finished; none when no load is pending.
    virtual std::optional<std::string> PendingLoad() const = 0;

    virtual std::string ToString() const = 0;
};

} // namespace fw
