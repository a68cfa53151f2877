#pragma once
// SceneStrangeBridge: put next to a scene's SceneController, it turns each start of that scene
// into the StartSceneSignal, with the scene's name, for the injection contexts (the main context
// runs StartSceneCommand on it, which records the current scene). A view of its nearest context,
// else the first one; owned by the engine with its scene.
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/View.h"

#include <memory>

namespace fw {

class SceneController;

class SceneStrangeBridge : public inject::View {
    HF_COMPONENT(SceneStrangeBridge, "fw::SceneStrangeBridge")
    HF_INJECTABLE(SceneStrangeBridge, inject::View);

public:
    SceneStrangeBridge() = default;
    SceneStrangeBridge(const SceneStrangeBridge& other) : inject::View(other) {}

    HF_INJECT(std::shared_ptr<StartSceneSignal>, startSceneSignal);

    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneStarted();
    engine::Ref<SceneController> _controller;
    HandlerToken _token = 0;
};

} // namespace fw
