#pragma once
// SceneLoader: the component of a proxy-loading scene. When it starts it hides the configured
// objects, runs the load actions on its object and its active descendants one after another on the
// kernel, waits at least minimumTime real seconds, then asks the kernel's scene manager for the
// additive loader of realScene and starts it with the time limit loadTimeout. Progress counts the
// finished actions plus the loader's progress. Whatever the loader's ending, the hidden objects come
// back and the progress becomes 1. Owned by the engine; lives in its proxy scene.
#include "framework/kernel/scenes/ObjectHider.h"
#include "framework/kernel/scenes/SceneTransition.h"

#include <string>
#include <vector>

namespace fw {

class SceneLoader : public ObjectHider {
    HF_COMPONENT(SceneLoader, "fw::SceneLoader")
public:
    SceneLoader() = default;
    SceneLoader(const SceneLoader& other)
        : ObjectHider(other), realScene(other.realScene), removals(other.removals),
          forceInitScene(other.forceInitScene), minimumTime(other.minimumTime),
          sceneTransition(other.sceneTransition), loadTimeout(other.loadTimeout), cleanup(other.cleanup) {}

    float Progress() const { return _progress; }
    // True once the loader has reported its ending.
    bool Finished() const { return _finished; }
    void Start() override;

    std::string realScene;
    std::vector<engine::Ref<engine::GameObject>> removals;
    std::string forceInitScene = "Init";
    float minimumTime = 0.0f;
    engine::Ref<SceneTransition> sceneTransition;
    float loadTimeout = 10.0f;
    bool cleanup = true;

private:
    engine::Routine Load();

    float _progress = 0.0f;
    bool _finished = false;
};

} // namespace fw
