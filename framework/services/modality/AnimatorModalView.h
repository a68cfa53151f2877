#pragma once
// AnimatorModalView: a modal view whose opening and closing are animations. Opening sets the
// animator trigger named by _openTrigger, closing the one named by _closeTrigger; the animations'
// events "OnOpenAnimationComplete" and "OnCloseAnimationComplete" finish them. An opening cut short
// by a deactivation (the view moved to the background) plays again when the object is shown again.
// Owned by the engine.
#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
}

namespace fw {

class AnimatorModalView : public AppModalView {
    HF_COMPONENT(AnimatorModalView, "fw::AnimatorModalView")
public:
    AnimatorModalView() = default;
    AnimatorModalView(const AnimatorModalView& other)
        : AppModalView(other), _openTrigger(other._openTrigger), _closeTrigger(other._closeTrigger) {}

    using AppModalView::Close;
    using AppModalView::Open;
    // Replace the trigger, then open or close.
    void Open(const std::string& trigger);
    void Close(const std::string& trigger);

    // Entry points of the animations' events.
    void OnOpenAnimationComplete() { OnOpenComplete(); }
    void OnCloseAnimationComplete() { OnCloseComplete(); }

    const std::string& openTrigger() const { return _openTrigger; }
    void set_openTrigger(std::string trigger) { _openTrigger = std::move(trigger); }
    const std::string& closeTrigger() const { return _closeTrigger; }
    void set_closeTrigger(std::string trigger) { _closeTrigger = std::move(trigger); }

    void Awake() override;
    void OnEnable() override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _openTrigger = "open";
    std::string _closeTrigger = "close";
};

} // namespace fw
