/*
 * Opens and closes an inner panel by setting an animator trigger, switching the mask object and
 * signalling the HUD, skipping whichever of these is absent.
 */
#include "framework/services/modality/InnerPopUpOpenClose.h"

#include "runtime/engine/anim/Animator.h"

namespace fw {

void InnerPopUpOpenClose::Awake() {
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    inject::View::Awake();
}

void InnerPopUpOpenClose::OpenPanel() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger("openPanel");
    }
    if (engine::GameObject* mask = maskGameObject.get()) {
        mask->SetActive(true);
    }
    if (hideHudElements && hideHudElementsSignal) {
        hideHudElementsSignal->Dispatch(true);
    }
}

void InnerPopUpOpenClose::ClosePanel() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger("closePanel");
    }
    if (engine::GameObject* mask = maskGameObject.get()) {
        mask->SetActive(false);
    }
    // Uses the same condition as OpenPanel so that hidden HUD elements come back; changing
    // hideHudElements while the panel is open would break the pair.
    if (hideHudElements && hideHudElementsSignal) {
        hideHudElementsSignal->Dispatch(false);
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::InnerPopUpOpenClose)
