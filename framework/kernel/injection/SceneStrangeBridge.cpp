/*
 * Passes a scene controller's start event on to the injected start signal. Start subscribes to the
 * controller on the same object, the handler dispatches the scene's name, and OnDestroy ends the
 * subscription.
 */
#include "framework/kernel/injection/SceneStrangeBridge.h"

#include "framework/kernel/scenes/SceneController.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

namespace fw {

void SceneStrangeBridge::Start() {
    inject::View::Start();
    auto* controller = GetComponent<SceneController>();
    if (controller == nullptr) {
        engine::Debug::LogError("SceneStrangeBridge on " + gameObject()->name() +
                                " needs a SceneController on the same object; the scene's start is not reported");
        return;
    }
    _controller = engine::Ref<SceneController>(controller);
    engine::Ref<SceneStrangeBridge> self(this);
    // The handler holds an engine reference and checks it on each call, so a call that finds the
    // bridge gone does nothing.
    _token = controller->SceneStarted().Subscribe([self] {
        if (SceneStrangeBridge* bridge = self.get()) {
            bridge->OnSceneStarted();
        }
    });
}

void SceneStrangeBridge::OnSceneStarted() {
    SceneController* controller = _controller.get();
    if (controller != nullptr && startSceneSignal) {
        startSceneSignal->Dispatch(controller->SceneName());
    }
}

void SceneStrangeBridge::OnDestroy() {
    // A zero token means nothing is subscribed, as when Start found no controller.
    if (SceneController* controller = _controller.get(); controller != nullptr && _token != 0) {
        controller->SceneStarted().Unsubscribe(_token);
    }
    _token = 0;
    inject::View::OnDestroy();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneStrangeBridge)
