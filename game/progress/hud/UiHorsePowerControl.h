#pragma once
// UiHorsePowerControl: the heads-up bar of the horse's power, earned by feeding (the record's
// `horsePower`). The registered bar is instance().

#include "game/progress/hud/UiPowerBarBase.h"

namespace game {

class UiHorsePowerControl : public UiPowerBarBase {
    HF_COMPONENT(UiHorsePowerControl, "game::UiHorsePowerControl")
    HF_INJECTABLE(UiHorsePowerControl, UiPowerBarBase);

public:
    UiHorsePowerControl() = default;
    UiHorsePowerControl(const UiHorsePowerControl&) = default;

    // The bar on screen, or null.
    static UiHorsePowerControl* instance() { return InstanceOf<UiHorsePowerControl>(); }
    std::string FlyType() const override { return "HorsePower"; }

protected:
    studio::MirraSceneID FeedScene() const override { return studio::MirraSceneID::Feeding; }
    int ReadValue(GameRecordStateModel& record) override { return record.horsePower(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_horsePower(value); }
};

} // namespace game
