/*
 * Sends the sale tip's purchase button to a wheel: DoGoStore calls ShowWheelPopup, which asks the
 * wheel button's code for the popup that fits the record and opens it.
 */
#include "game/store/wheels/WheelPremiumSalePopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::WheelPremiumSalePopup)

namespace game {

void WheelPremiumSalePopup::ShowWheelPopup() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        engine::Debug::LogError("WheelPremiumSalePopup->ShowWheelPopup: no game record; no wheel opens");
        return;
    }
    const std::string path = GameSpinWheelUIButtonControl::PopupForState(*record);
    // Empty when state and time disagree, for example state 1 with the next daily spin already
    // due.
    if (path.empty()) {
        engine::Debug::LogWarning("WheelPremiumSalePopup->ShowWheelPopup: no wheel fits state " +
                                  std::to_string(record->SpinWheelState()) + " at this time");
        return;
    }
    GameSpinWheelUIButtonControl::ShowWheelPopup(path);
}

// Does not call the base version, since the wheel takes the place of the store.
void WheelPremiumSalePopup::DoGoStore() {
    ShowWheelPopup();
}

void WheelPremiumSalePopup::HideUis() {
    ComSpecialSaleTipPopup::HideUis();
    // The light is optional, so an unset or destroyed one is skipped.
    if (engine::GameObject* light = m_ParticlelLight.get()) {
        light->SetActive(false);
    }
}

} // namespace game
