#pragma once
// UiEnergyControl: the heads-up energy bar (the record's `energy`). A gain saved through the bar is
// capped at the larger of the record model's energyMax and the energy before it, so a bar already
// above the cap (from an uncapped grant) keeps its energy; AddValueForSaveNoLimite adds without a
// cap. The registered bar is instance().

#include "game/progress/hud/ComUiBarBase.h"

namespace game {

class UiEnergyControl : public ComUiBarBase {
    HF_COMPONENT(UiEnergyControl, "game::UiEnergyControl")
    HF_INJECTABLE(UiEnergyControl, ComUiBarBase);

public:
    UiEnergyControl() = default;
    UiEnergyControl(const UiEnergyControl& other) : ComUiBarBase(other) {}

    // The bar on screen, or null.
    static UiEnergyControl* instance() { return InstanceOf<UiEnergyControl>(); }
    std::string FlyType() const override { return "Energy"; }

    // Adds the amount without the cap and saves the record.
    void AddValueForSaveNoLimite(int pValue);

    // The energy after a capped change of the amount from `before` (at least 0).
    static int CappedEnergy(int before, int amount, int energyMax);

protected:
    int ReadValue(GameRecordStateModel& record) override { return record.energy(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_energy(value); }
    int Added(GameRecordStateModel& record, int amount) override;
};

} // namespace game
