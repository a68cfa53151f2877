#pragma once
// UiStaminaControl: the heads-up bar of the horse's stamina skill (the record's `staminaSkill`). The
// registered bar is instance().

#include "game/progress/hud/UiSkillBarBase.h"

namespace game {

class UiStaminaControl : public UiSkillBarBase {
    HF_COMPONENT(UiStaminaControl, "game::UiStaminaControl")
    HF_INJECTABLE(UiStaminaControl, UiSkillBarBase);

public:
    UiStaminaControl() = default;
    UiStaminaControl(const UiStaminaControl&) = default;

    // The bar on screen, or null.
    static UiStaminaControl* instance() { return InstanceOf<UiStaminaControl>(); }
    std::string FlyType() const override { return "StaminaXp"; }
    BuildingType buildingType() const override { return BuildingType::HorseRing; }

protected:
    json::Tree& Skill(GameRecordStateModel& record) override { return record.staminaSkill(); }
    const std::map<int, SkillLevelData>* LevelTable() override;
};

} // namespace game
