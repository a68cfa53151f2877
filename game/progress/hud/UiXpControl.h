#pragma once
// UiXpControl: the heads-up experience bar (the record's `xp`). Its class-wide level-up signal
// carries the player's new level on every level-up; features that open with a level (A/B tests,
// unlocks) listen to it. The registered bar is instance().

#include "game/progress/hud/ComUiBarBase.h"
#include "runtime/inject/Signal.h"

namespace game {

class UiXpControl : public ComUiBarBase {
    HF_COMPONENT(UiXpControl, "game::UiXpControl")
    HF_INJECTABLE(UiXpControl, ComUiBarBase);

public:
    UiXpControl() = default;
    UiXpControl(const UiXpControl& other) : ComUiBarBase(other), ForceRefuse(other.ForceRefuse) {}

    // The bar on screen, or null.
    static UiXpControl* instance() { return InstanceOf<UiXpControl>(); }
    std::string FlyType() const override { return "XP"; }

    // Raised with the new level on each level-up; kept for the running engine's world.
    static inject::Signal<int>& LevelUpSignal();

    // While set, AddValueForSave adds nothing to the record (a saving fly effect only animates).
    bool ForceRefuse = false;

    void AddValueForSave(int pValue) override;

protected:
    int ReadValue(GameRecordStateModel& record) override { return record.xp(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_xp(value); }
};

} // namespace game
