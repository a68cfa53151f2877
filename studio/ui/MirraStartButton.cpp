/*
 * Drives a button's scale with tweens, with InShow letting Show and Hide act only on a change of
 * state.
 */
#include "studio/ui/MirraStartButton.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MCAction.h"

namespace studio {

// A click leaves InShow true, so Show does nothing afterwards until Hide has run.
void MirraStartButton::OnClick() {
    StopPingpong();
    MirraMainController::EnterScene(MirraSceneID::Map);
}

void MirraStartButton::PlayPingpong() {
    transform()->set_localScale(engine::Vector3::zero());
    MCAction::Stop(gameObject());
    // The pop's completion runs 0.8 s later, when the object may be gone; the reference then gives
    // null and no pulse starts.
    const engine::Ref<engine::GameObject> self(gameObject());
    MCAction::ScaleTo(gameObject(), engine::Vector3::one(), 0.8f, tween::Ease::OutElastic).OnComplete([self] {
        if (engine::GameObject* go = self.get()) {
            MCAction::ScalePingPongTo(go, engine::Vector3{1.1f, 1.1f, 1.1f}, 1.0f);
        }
    });
}

void MirraStartButton::StopPingpong() {
    transform()->set_localScale(engine::Vector3::one());
    MCAction::Stop(gameObject());
}

void MirraStartButton::Show() {
    if (InShow) {
        return;
    }
    InShow = true;
    gameObject()->SetActive(true);
    PlayPingpong();
}

void MirraStartButton::Hide() {
    if (!InShow) {
        return;
    }
    InShow = false;
    StopPingpong();
    gameObject()->SetActive(false);
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraStartButton)
