#pragma once
// UiRiderPowerControl: the heads-up bar of the rider's power, earned at the picnic (the record's
// `riderPower`). The registered bar is instance().

#include "game/progress/hud/UiPowerBarBase.h"

namespace game {

class UiRiderPowerControl : public UiPowerBarBase {
    HF_COMPONENT(UiRiderPowerControl, "game::UiRiderPowerControl")
    HF_INJECTABLE(UiRiderPowerControl, UiPowerBarBase);

public:
    UiRiderPowerControl() = default;
    UiRiderPowerControl(const UiRiderPowerControl&) = default;

    // The bar on screen, or null.
    static UiRiderPowerControl* instance() { return InstanceOf<UiRiderPowerControl>(); }
    std::string FlyType() const override { return "RiderPower"; }

protected:
    studio::MirraSceneID FeedScene() const override { return studio::MirraSceneID::Picnic; }
    int ReadValue(GameRecordStateModel& record) override { return record.riderPower(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_riderPower(value); }
};

} // namespace game
