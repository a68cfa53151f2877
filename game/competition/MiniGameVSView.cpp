/*
 * Plays the versus letters in a fixed order. ShowVS puts the letters back to full size, fires the
 * animation and sound, then starts PlayVS, which waits kShowSeconds and raises VSShowEndEvent
 * through ShowEnd. HideVS works on the letters alone and leaves the shown flag and that routine as
 * they are.
 */
#include "game/competition/MiniGameVSView.h"

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"

HF_REGISTER_COMPONENT(game::MiniGameVSView)

namespace game {

engine::GameObject* MiniGameVSView::AnimatorObject() {
    return VSAni ? VSAni->gameObject() : nullptr;
}

void MiniGameVSView::InitVS() {
    shown = false;
    // The view's own object carries the end event's routine, so only a separate animator object hides.
    if (engine::GameObject* animated = AnimatorObject(); animated != nullptr && animated != gameObject()) {
        animated->SetActive(false);
    }
}

void MiniGameVSView::ShowVS() {
    shown = true;
    letterScale = 1;
    if (engine::GameObject* animated = AnimatorObject()) {
        animated->SetActive(true);
    }
    // HideVS leaves the letters at zero scale, so a second show would stay invisible without this
    // reset. Either letter may be unset.
    for (auto& letter : {VImg, SImg}) {
        if (letter) {
            letter->SetNativeSize();
            letter->transform()->set_localScale(engine::Vector3::one());
        }
    }
    // VSAni wins when it is set; otherwise the animator on this object gets the trigger, and with
    // neither the sound and end event still come.
    engine::Animator* animator = VSAni ? VSAni.get() : gameObject()->GetComponent<engine::Animator>();
    if (animator != nullptr) {
        animator->SetTrigger("VS");
    }
    studio::MirraAudio::PlayOnTarget(gameObject(), studio::MirraAudioID::vs_popup);
    StartCoroutine(PlayVS(), "PlayVS");
}

void MiniGameVSView::HideVS() {
    letterScale = 0;
    for (auto& letter : {VImg, SImg}) {
        if (letter) {
            letter->transform()->set_localScale(engine::Vector3::zero());
        }
    }
}

void MiniGameVSView::ShowEnd() {
    VSShowEndEvent();
}

engine::Routine MiniGameVSView::PlayVS() {
    co_yield engine::WaitForSeconds{kShowSeconds};
    ShowEnd();
}

} // namespace game
