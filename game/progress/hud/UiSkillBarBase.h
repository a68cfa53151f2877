#pragma once
// UiSkillBarBase: the base of the three horse-skill bars (speed, stamina, jump). Each shows the
// experience (`curXp`) of one skill record of the game record and knows the skill's level table of
// the activities table, which gives the reward bonus of a level. The skill records are JSON objects
// {level, curXp, maxLv}; a missing one is created with a new horse's values when it is first
// written. Injected views owned by the engine.

#include "game/core/GameActivitiesGLD.h"
#include "game/progress/hud/ComUiBarBase.h"
#include "runtime/json/JsonMapper.h"

#include <map>

namespace game {

class UiSkillBarBase : public ComUiBarBase {
    HF_INJECTABLE(UiSkillBarBase, ComUiBarBase);

public:
    UiSkillBarBase() = default;
    UiSkillBarBase(const UiSkillBarBase& other) : ComUiBarBase(other), maxLv(other.maxLv) {}

    // The highest skill level the skill's building allows now.
    int maxLv = 0;

    // The bonus of the level's row, else of the row of maxLv, else 0.
    float GetBouns(int pLv);
    // Negative amounts add nothing.
    void AddValueForSave(int pValue) override;

    // The experience of a skill record (0 when it has none).
    static int CurXp(const json::Tree& skill);
    // Sets it (at least 0), creating the record with a new horse's values when it is missing.
    static void SetCurXp(json::Tree& skill, int xp);

protected:
    virtual json::Tree& Skill(GameRecordStateModel& record) = 0;
    // The skill's level table, or null before the activities table is loaded.
    virtual const std::map<int, SkillLevelData>* LevelTable() = 0;

    int ReadValue(GameRecordStateModel& record) override { return CurXp(Skill(record)); }
    void WriteValue(GameRecordStateModel& record, int value) override { SetCurXp(Skill(record), value); }
};

} // namespace game
