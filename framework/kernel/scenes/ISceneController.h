#pragma once
// ISceneController: a scene's side of a scene switch. The current controller (the scene's
// SceneController, or the kernel standing in when there is none) is asked by the scene loader to
// run the scene's exits and reports when the scene is ready to unload. ITransform gives the
// engine transform that transition copies are placed under. Controllers are engine components.
#include <string>

namespace engine {
class Transform;
}

namespace fw {

class IDispatcher;
class ISceneExit;
class ITaskFactory;
class ICoroutineFactory;

class ITransform {
public:
    virtual ~ITransform() = default;
    virtual engine::Transform* Transform() const = 0;
};

enum class SceneType : int { Technical = 0, Menu = 1, Gameplay = 2, Advertising = 3, Testing = 4 };

class ISceneController : public virtual ITransform {
public:
    virtual std::string SceneName() const = 0;
    virtual IDispatcher* Dispatcher() = 0;
    // True when accepted; refused while the exit phase runs.
    virtual bool AddExit(ISceneExit* sceneExit) = 0;
    // Starts the exit phase and returns.
    virtual void PrepareToUnload() = 0;
    virtual bool ReadyToUnload() const = 0;
    virtual void OnSceneClosing() = 0;
    virtual ITaskFactory* TaskFactory() = 0;
    virtual ICoroutineFactory* CoroutineFactory() = 0;
};

} // namespace fw
