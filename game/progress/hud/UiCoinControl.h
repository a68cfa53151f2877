#pragma once
// UiCoinControl: the heads-up bar of coins (the record's `coinNum`). The registered bar is instance().

#include "game/progress/hud/ComUiBarBase.h"

namespace game {

class UiCoinControl : public ComUiBarBase {
    HF_COMPONENT(UiCoinControl, "game::UiCoinControl")
    HF_INJECTABLE(UiCoinControl, ComUiBarBase);

public:
    UiCoinControl() = default;
    UiCoinControl(const UiCoinControl& other) : ComUiBarBase(other) {}

    // The bar on screen, or null.
    static UiCoinControl* instance() { return InstanceOf<UiCoinControl>(); }
    std::string FlyType() const override { return "Coin"; }

protected:
    int ReadValue(GameRecordStateModel& record) override { return record.coinNum(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_coinNum(value); }
};

} // namespace game
