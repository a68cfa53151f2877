#pragma once
// WheelPremiumSalePopup: the tip popup of the wheels' sale festivals. Its purchase button leads to
// the wheel that fits the daily cycle instead of the store. Owned by the engine, on its template.

#include "game/store/offers/ComSpecialSaleTipPopup.h"

namespace game {

class WheelPremiumSalePopup : public ComSpecialSaleTipPopup {
    HF_COMPONENT(WheelPremiumSalePopup, "game::WheelPremiumSalePopup")

public:
    WheelPremiumSalePopup() = default;
    WheelPremiumSalePopup(const WheelPremiumSalePopup&) = default;

    engine::Ref<engine::GameObject> m_ParticlelLight;

    // Opens the wheel popup of the current state and time; nothing when none fits (logged).
    static void ShowWheelPopup();

    void DoGoStore() override;
    void HideUis() override;
};

} // namespace game
