#pragma once
// UiHorsePowerControl: the heads-up bar of horse training points (the record's `horsePower`). The registered
// bar is instance().

#include "game/progress/hud/ComUiBarBase.h"

namespace game {

class UiHorsePowerControl : public ComUiBarBase {
    HF_COMPONENT(UiHorsePowerControl, "game::UiHorsePowerControl")
    HF_INJECTABLE(UiHorsePowerControl, ComUiBarBase);

public:
    UiHorsePowerControl() = default;
    UiHorsePowerControl(const UiHorsePowerControl& other) : ComUiBarBase(other) {}

    // The bar on screen, or null.
    static UiHorsePowerControl* instance() { return InstanceOf<UiHorsePowerControl>(); }
    std::string FlyType() const override { return "HorsePower"; }

protected:
    int ReadValue(GameRecordStateModel& record) override { return record.horsePower(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_horsePower(value); }
};

} // namespace game
