#pragma once
// GamePremiumWheelDoublePopup: the premium wheel of the doubled-reward festival (template
// "PremiumWheelDoublePopup"): its slots first show half their gems, then double to the full amount,
// which is what a spin grants. It keeps its own stored wheel and stays open when the daily spin
// comes due. Owned by the engine; it lives on the popup stack.

#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "runtime/engine/routines/Routine.h"

namespace game {

class GamePremiumWheelDoublePopup : public GamePremiumWheelPopup {
    HF_COMPONENT(GamePremiumWheelDoublePopup, "game::GamePremiumWheelDoublePopup")
public:
    static constexpr int kWheelRow = 4;

    GamePremiumWheelDoublePopup() = default;
    GamePremiumWheelDoublePopup(const GamePremiumWheelDoublePopup& other) = default;

    // Half the amount first (integer division); PlayItemDouble doubles what each view shows.
    GameWheelItem* CreateWheelItem(const SpinWheelItem& item, int index, engine::Transform* parent) override;
    void SetSaleTime() override {}
    // Slot by slot, 1 to 11 then 0, each text doubles what it shows.
    engine::Routine PlayItemDouble();

    void Start() override;

protected:
    base::OrderedMap<std::string, json::Tree>& StoredWheel(GameRecordStateModel& record) override;
    int WheelRowIndex() const override { return kWheelRow; }
};

} // namespace game
