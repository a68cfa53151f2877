/*
 * Turns the opening and closing of a modal view into animator triggers. The base class keeps the
 * state, the hooks here start the animations, and the animations' events report back when they are
 * done.
 */
#include "framework/services/modality/AnimatorModalView.h"

#include "runtime/engine/anim/AnimationEventHandlers.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/GameObject.h"

namespace fw {

namespace {
// The value is unused; its initialiser registers the handlers at start-up. The strings must match
// the event names in the animations.
const bool kAnimationEvents = [] {
    engine::AnimationEventHandlers::Register<AnimatorModalView>("OnOpenAnimationComplete",
                                                                &AnimatorModalView::OnOpenAnimationComplete);
    engine::AnimationEventHandlers::Register<AnimatorModalView>("OnCloseAnimationComplete",
                                                                &AnimatorModalView::OnCloseAnimationComplete);
    return true;
}();
} // namespace

void AnimatorModalView::Awake() {
    AppModalView::Awake();
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void AnimatorModalView::OnEnable() {
    AppModalView::OnEnable();
    if (State() == States::Opening) {
        OnOpen();
    }
}

void AnimatorModalView::Open(const std::string& trigger) {
    // Stored first because OnOpen reads it; later plain openings keep using it.
    _openTrigger = trigger;
    Open();
}

void AnimatorModalView::Close(const std::string& trigger) {
    _closeTrigger = trigger;
    Close();
}

void AnimatorModalView::OnOpen() {
    // Without an animator on the object the trigger is skipped.
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger(_openTrigger);
    }
}

void AnimatorModalView::OnClose() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger(_closeTrigger);
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::AnimatorModalView)
