/*
 * Two timed routines for a scene's controls: one hides a set of buttons and scales them up one
 * after another, the other blocks touch for a short while.
 */
#include "game/training/ButtonPopIn.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Ease.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MCAction.h"

namespace game {

engine::Routine PopInButtons(std::vector<engine::Ref<engine::GameObject>> buttons) {
    for (const auto& button : buttons) {
        if (engine::GameObject* go = button.get()) {
            go->SetActive(false);
        }
    }
    for (const auto& button : buttons) {
        if (engine::GameObject* go = button.get()) {
            go->SetActive(true);
            go->transform()->set_localScale(engine::Vector3::zero());
            studio::MCAction::ScaleTo(go, engine::Vector3::one(), 0.3f, tween::Ease::OutBack);
        }
        // Shorter than the 0.3 second scaling, so neighbours overlap; a button that is gone still
        // costs its pause.
        co_yield engine::WaitForSeconds{0.15f};
    }
}

engine::Routine HoldTouchWhileBarsHide(bool shown) {
    if (shown) {
        co_return;
    }
    if (studio::MirraMainController* main = studio::MirraMainController::Instance()) {
        main->set_TouchEnable(false);
    }
    co_yield engine::WaitForSeconds{0.5f};
    // Fetched again, as the controller may have gone during the wait.
    if (studio::MirraMainController* main = studio::MirraMainController::Instance()) {
        main->set_TouchEnable(true);
    }
}

} // namespace game
