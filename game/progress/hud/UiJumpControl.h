#pragma once
// UiJumpControl: the heads-up bar of the horse's jump skill (the record's `jumpSkill`). The registered bar is
// instance().

#include "game/progress/hud/UiSkillBarBase.h"

namespace game {

class UiJumpControl : public UiSkillBarBase {
    HF_COMPONENT(UiJumpControl, "game::UiJumpControl")
    HF_INJECTABLE(UiJumpControl, UiSkillBarBase);

public:
    UiJumpControl() = default;
    UiJumpControl(const UiJumpControl&) = default;

    // The bar on screen, or null.
    static UiJumpControl* instance() { return InstanceOf<UiJumpControl>(); }
    std::string FlyType() const override { return "JumpXp"; }
    BuildingType buildingType() const override { return BuildingType::HorseRing; }

protected:
    json::Tree& Skill(GameRecordStateModel& record) override { return record.jumpSkill(); }
    const std::map<int, SkillLevelData>* LevelTable() override;
};

} // namespace game
