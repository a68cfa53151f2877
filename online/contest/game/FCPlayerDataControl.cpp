/*
 * Gathers the player's state from the game record and the level save into one profile record, and
 * triggers the upload of the profile. An upload request is counted first, then needs a contest
 * user id and a multiplayer bridge before the bridge's profile writer is called. Building the
 * record is a separate step that changes nothing, and a source that is not there simply leaves its
 * fields at their defaults.
 */
#include "online/contest/game/FCPlayerDataControl.h"

#include "game/core/LevelSaveData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPProfileBridge.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct UploadState {
    int uploads = 0;
};

// Takes only JSON integers: a missing member, a text or 3.0 gives the fallback, and so does
// 3000000000, which would not fit an int.
int FCPlayerDataControlInt(const json::Tree& tree, const char* name, int fallback) {
    auto it = tree.find(name);
    if (it == tree.end() || !it->is_number_integer()) {
        return fallback;
    }
    const auto value = it->get<std::int64_t>();
    return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<int>(value);
}

// A stored skill, member by member: one broken member does not reset the others.
GameProfileSkillData FCPlayerDataControlSkill(const json::Tree& skill) {
    // A skill that is not a JSON object, such as null, keeps this default state whole.
    GameProfileSkillData state;
    if (skill.is_object()) {
        state.level = FCPlayerDataControlInt(skill, "level", state.level);
        state.curXp = FCPlayerDataControlInt(skill, "curXp", state.curXp);
        state.maxLv = FCPlayerDataControlInt(skill, "maxLv", state.maxLv);
    }
    return state;
}
} // namespace

void FCPlayerDataControl::UploadProfileRoleData() {
    // Counted before the checks below, so the count includes requests that wrote nothing.
    ++studio::detail::World<UploadState>().uploads;
    // Before the contest sign-in there is no own profile to write.
    if (FCNakamaKey::UserID().empty()) {
        return;
    }
    // Without a bridge the request ends here silently; nothing is kept for a later try.
    if (BaaSMPBridge* bridge = BaaSMPBridge::Instance()) {
        bridge->ProfileBridge().WriteProfileMainData();
    }
}

int FCPlayerDataControl::UploadCount() {
    return studio::detail::World<UploadState>().uploads;
}

GameProfileMainData FCPlayerDataControl::CreateProfileMainData() {
    GameProfileMainData main;
    main.id = FCNakamaKey::UserID();
    if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>()) {
        if (record->girl0()) {
            main.roleName = record->girl0()->name;
        }
        if (record->horse0()) {
            main.horseName = record->horse0()->name;
        }
        // Level and skills are taken even when the record has no rider or horse yet; only the
        // names depend on those.
        main.roleLevel = record->level();
        main.jump = FCPlayerDataControlSkill(record->jumpSkill());
        main.speed = FCPlayerDataControlSkill(record->speedSkill());
        main.stamina = FCPlayerDataControlSkill(record->staminaSkill());
    }
    if (auto save = studio::MirraRoot::TryGetInstance<game::GameSaveModule>()) {
        const game::LevelSaveData levels = game::LevelSaveData::Read(save->LevelSaveData());
        main.competitionCount = levels.CompetitionCount;
        // The wins are the save's CompleteCount, not a number worked out from the competitions.
        main.competitionWin = levels.CompleteCount;
    }
    return main;
}

} // namespace online
