#pragma once
// UiRiderPowerControl: the heads-up bar of rider training points (the record's `riderPower`). The registered
// bar is instance().

#include "game/progress/hud/ComUiBarBase.h"

namespace game {

class UiRiderPowerControl : public ComUiBarBase {
    HF_COMPONENT(UiRiderPowerControl, "game::UiRiderPowerControl")
    HF_INJECTABLE(UiRiderPowerControl, ComUiBarBase);

public:
    UiRiderPowerControl() = default;
    UiRiderPowerControl(const UiRiderPowerControl& other) : ComUiBarBase(other) {}

    // The bar on screen, or null.
    static UiRiderPowerControl* instance() { return InstanceOf<UiRiderPowerControl>(); }
    std::string FlyType() const override { return "RiderPower"; }

protected:
    int ReadValue(GameRecordStateModel& record) override { return record.riderPower(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_riderPower(value); }
};

} // namespace game
