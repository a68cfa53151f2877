#include "game/competition/MiniGameVSView.h"

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"

HF_REGISTER_COMPONENT(game::MiniGameVSView)

namespace game {

void MiniGameVSView::InitVS() {
    shown = false;
}

void MiniGameVSView::ShowVS() {
    shown = true;
    letterScale = 1;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
        animator->SetTrigger("VS");
    }
    studio::MirraAudio::PlayOnTarget(gameObject(), studio::MirraAudioID::vs_popup);
    StartCoroutine(PlayVS(), "PlayVS");
}

void MiniGameVSView::HideVS() {
    letterScale = 0;
}

void MiniGameVSView::ShowEnd() {
    VSShowEndEvent();
}

engine::Routine MiniGameVSView::PlayVS() {
    co_yield engine::WaitForSeconds{kShowSeconds};
    ShowEnd();
}

} // namespace game
