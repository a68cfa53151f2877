/*
 * Builds one display row per skill by pairing its stored state with its level table and heads-up
 * bar, then running the three pairs through one loop. The level data and the bars may be absent;
 * the loop then works with an empty table or a level limit of 0, so three rows come back either
 * way.
 */
#include "game/progress/profile/ProfileSkillRows.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/profile/PlayerProfileInfoView.h"

namespace game {

namespace {

// A state that is no object, a missing key and a value that is not an integer (2.5, say) are read
// as 0.
int Field(const json::Tree& skill, const char* name) {
    if (!skill.is_object()) {
        return 0;
    }
    auto it = skill.find(name);
    return it != skill.end() && it->is_number_integer() ? it->get<int>() : 0;
}

} // namespace

std::vector<ProfileSkillRow> ProfileSkillRows::Read(GameRecordStateModel& record) {
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    static const std::map<int, SkillLevelData> kNoTable;
    struct Source {
        ProfileSkillRow::Skill skill;
        const json::Tree& state;
        const std::map<int, SkillLevelData>& table;
        UiSkillBarBase* bar;
    };
    const Source sources[] = {
        {ProfileSkillRow::Skill::Jump, record.jumpSkill(), activities ? activities->jumpLvDic : kNoTable,
         UiJumpControl::instance()},
        {ProfileSkillRow::Skill::Speed, record.speedSkill(), activities ? activities->speedLvDic : kNoTable,
         UiSpeedControl::instance()},
        {ProfileSkillRow::Skill::Stamina, record.staminaSkill(), activities ? activities->staminaLvDic : kNoTable,
         UiStaminaControl::instance()},
    };
    std::vector<ProfileSkillRow> rows;
    for (const Source& source : sources) {
        ProfileSkillRow row;
        row.skill = source.skill;
        row.level = Field(source.state, "level");
        row.curXp = Field(source.state, "curXp");
        const int maxLv = source.bar != nullptr ? source.bar->maxLv : 0;
        row.need = PlayerProfileInfoView::GetMaxXp(row.level, maxLv, source.table);
        // Reaching the level limit is not enough: at level 15 of 15, 449 of 450 is still short and
        // 450 is the maximum. Without a bar the limit is 0, so a full requirement alone decides.
        row.atMax = row.need <= 0 || (row.level >= maxLv && row.curXp >= row.need);
        if (source.bar != nullptr) {
            row.maxText = source.bar->maxTxt;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace game
