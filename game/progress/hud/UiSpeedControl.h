#pragma once
// UiSpeedControl: the heads-up bar of the horse's speed skill (the record's `speedSkill`). The registered bar
// is instance().

#include "game/progress/hud/UiSkillBarBase.h"

namespace game {

class UiSpeedControl : public UiSkillBarBase {
    HF_COMPONENT(UiSpeedControl, "game::UiSpeedControl")
    HF_INJECTABLE(UiSpeedControl, UiSkillBarBase);

public:
    UiSpeedControl() = default;
    UiSpeedControl(const UiSpeedControl&) = default;

    // The bar on screen, or null.
    static UiSpeedControl* instance() { return InstanceOf<UiSpeedControl>(); }
    std::string FlyType() const override { return "SpeedXp"; }
    BuildingType buildingType() const override { return BuildingType::RidingCenter; }

protected:
    json::Tree& Skill(GameRecordStateModel& record) override { return record.speedSkill(); }
    const std::map<int, SkillLevelData>* LevelTable() override;
};

} // namespace game
