#pragma once
// UiDiamondControl: the heads-up bar of gems (the record's `diamond`). The registered bar is instance().

#include "game/progress/hud/ComUiBarBase.h"

namespace game {

class UiDiamondControl : public ComUiBarBase {
    HF_COMPONENT(UiDiamondControl, "game::UiDiamondControl")
    HF_INJECTABLE(UiDiamondControl, ComUiBarBase);

public:
    UiDiamondControl() = default;
    UiDiamondControl(const UiDiamondControl& other) : ComUiBarBase(other) {}

    // The bar on screen, or null.
    static UiDiamondControl* instance() { return InstanceOf<UiDiamondControl>(); }
    std::string FlyType() const override { return "Gem"; }

protected:
    int ReadValue(GameRecordStateModel& record) override { return record.diamond(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_diamond(value); }
};

} // namespace game
