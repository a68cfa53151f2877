#pragma once
// AttTidewovenPopup: the game's own pre-prompt before the system's tracking-consent prompt. It
// grows in (ignoring the game's time scale), takes one button press once it is fully shown, shrinks
// out, reports the pressed button's index through OnClosed and destroys itself. It survives scene
// loads. Owned by the engine.

#include "runtime/base/Event.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace platform {

class AttTidewovenPopup : public engine::MonoBehaviour {
    HF_COMPONENT(AttTidewovenPopup, "platform::AttTidewovenPopup")
public:
    AttTidewovenPopup() = default;
    AttTidewovenPopup(const AttTidewovenPopup& other)
        : engine::MonoBehaviour(other), scaleGo(other.scaleGo), closeButtonGo(other.closeButtonGo),
          tweenTime(other.tweenTime) {}

    engine::Ref<engine::GameObject> scaleGo;
    engine::Ref<engine::GameObject> closeButtonGo;
    float tweenTime = 0.35f;
    base::Event<int> OnClosed;

    void Awake() override;
    void Start() override;
    void Show();
    void Hide(int index);
    // Acts only while fully shown.
    void ClickButton(int index);
    bool IsShowing() const { return _isShowing; }

private:
    void Tween(bool show, std::function<void()> endAction);

    bool _isShowing = false;
};

} // namespace platform
