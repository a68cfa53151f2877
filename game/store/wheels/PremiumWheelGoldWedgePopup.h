#pragma once
// PremiumWheelGoldWedgePopup: the premium wheel of the gold-wedge festival sale (template
// "PremiumWheelGoldWedgePopup"), with its own stored wheel; it always plays its entry. Owned by
// the engine; it lives on the popup stack.

#include "game/store/wheels/GamePremiumWheelPopup.h"

namespace game {

class PremiumWheelGoldWedgePopup : public GamePremiumWheelPopup {
    HF_COMPONENT(PremiumWheelGoldWedgePopup, "game::PremiumWheelGoldWedgePopup")
public:
    static constexpr int kWheelRow = 5;

    PremiumWheelGoldWedgePopup() = default;
    PremiumWheelGoldWedgePopup(const PremiumWheelGoldWedgePopup& other) = default;

    void InitAngleArray() override;
    void Start() override;

protected:
    base::OrderedMap<std::string, json::Tree>& StoredWheel(GameRecordStateModel& record) override;
    int WheelRowIndex() const override { return kWheelRow; }
};

} // namespace game
