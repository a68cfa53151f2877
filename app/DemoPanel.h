#pragma once
// The demo scene's panel: an overlay canvas with one button that a scripted tap presses; the click
// plays a tween on the button. Shows the UI, input and tweens working on the headless engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace app {

class DemoPanel : public engine::MonoBehaviour {
    HF_COMPONENT(DemoPanel, "app::DemoPanel")
public:
    void Awake() override;
    void Update() override;

    int clicks() const { return clicks_; }

private:
    void OnClicked();
    engine::Ref<engine::RectTransform> button_;
    int clicks_ = 0;
};

} // namespace app
