/*
 * Resets a player's progress to a given level and pays a gem compensation when the popup that
 * announces it is closed. ResetUserProgress changes the record first, then buildings and skills,
 * then competitions and land, and finally saves and uploads the profile. It also erases the paid
 * mark, which CloseBtnClick later checks and sets together with the gems. A missing table or
 * module is logged and its part of the progress is kept, while the other steps go on. The rest of
 * the popup slides the girl's picture in after the entrance and out on closing.
 */
#include "game/progress/profile/ComSetLevelPopup.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/CsvParser2.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "game/ui/ComFlyEffectTool.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

namespace {

// The highest competition level that a reset leaves in place.
constexpr int kCompetitionResetLevel = 3;

// The integer of cell 1 of the general table's row; the fallback (logged) when the row or the
// number is missing.
int StartingValue(const char* section, int fallback) {
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    int value = 0;
    // A missing table gives -1 as well, so one test covers both a missing table and a missing row.
    const int row = general != nullptr ? general->GetStartIndexByName(section) : -1;
    if (row < 0 || !base::TryParseInt(general->CellOrEmpty(row, 1), value)) {
        engine::Debug::LogError(std::string("ComSetLevelPopup->ResetUserProgress: no starting value [") + section +
                                "] in the general table; the current value stays");
        return fallback;
    }
    return value;
}

// A missing or non-integer member reads as 0.
int SkillInt(const json::Tree& skill, const char* member) {
    if (!skill.is_object()) {
        return 0;
    }
    auto it = skill.find(member);
    return it != skill.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void SetSkill(json::Tree& skill, int level, int xp) {
    // Only a value that is not an object is replaced as a whole; otherwise maxLv and other members
    // keep their values.
    if (!skill.is_object()) {
        skill = json::Tree{{"level", 0}, {"curXp", 0}, {"maxLv", 15}};
    }
    skill["level"] = level;
    skill["curXp"] = xp;
}

// A skill above the highest level its building allows comes down to that level, with the experience
// that level needs.
void CapSkill(json::Tree& skill, const std::map<int, SkillLevelData>& table, int buildingLevel) {
    // With a cap of 6, a skill at level 9 becomes level 6 with the lvNeedXp of row 6, while one at
    // level 4 keeps both its level and its experience. A cap without a row in the table gives 0
    // experience.
    const int cap = GameActivitiesGLD::GetSkillMaxLvByBuildingLv(&table, buildingLevel);
    if (SkillInt(skill, "level") > cap) {
        auto it = table.find(cap);
        SetSkill(skill, cap, it != table.end() ? it->second.lvNeedXp : 0);
    }
}

// Building levels come down first, because the skill caps below are read from those lowered
// levels.
void ResetBuildingsAndSkills(GameRecordStateModel& record, int pLv) {
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    if (!buildings) {
        engine::Debug::LogError("ComSetLevelPopup->ResetUserProgress: no building states; buildings and skills "
                                "stay as they are");
        return;
    }
    if (GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD()) {
        for (BuildingType type : BuildingStateManager::initTypes()) {
            if (BuildingStateStruct* state = buildings->GetBuildingStateStruct(type)) {
                // The minimum only lowers: where the player level allows 3, a building at 5 drops
                // to 3 and one at 2 stays at 2.
                state->Level = std::min(state->Level, upgrades->GetBuildingMaxLvByUserLv(static_cast<int>(type), pLv));
                state->DoMiniGameRecoverNormal();
                state->DoUpgradeRecoverNormal();
            }
        }
    } else {
        engine::Debug::LogError("ComSetLevelPopup->ResetUserProgress: no upgrades table; building levels stay");
    }
    // Saved before the skills are touched, so the buildings are stored even when the activities
    // table is missing.
    buildings->SaveData();

    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    if (activities == nullptr) {
        engine::Debug::LogError("ComSetLevelPopup->ResetUserProgress: no activities table; skills stay");
        return;
    }
    // The horse ring governs jump and stamina. With no ring, or one below level 1, both skills go
    // back to 0.
    const BuildingStateStruct* ring = buildings->GetBuildingStateStruct(BuildingType::HorseRing);
    if (ring == nullptr || ring->Level < 1) {
        SetSkill(record.jumpSkill(), 0, 0);
        SetSkill(record.staminaSkill(), 0, 0);
    } else {
        CapSkill(record.staminaSkill(), activities->staminaLvDic, ring->Level);
        CapSkill(record.jumpSkill(), activities->jumpLvDic, ring->Level);
        // Stays 0 when the table, the row or the number is missing; no positive player level is
        // below that, so the jump skill then keeps its capped level.
        int unlockJump = 0;
        if (GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD()) {
            const int row = general->GetStartIndexByName("Unlock Jump Skill");
            if (row < 0 || !base::TryParseInt(general->CellOrEmpty(row, 1), unlockJump)) {
                unlockJump = 0;
            }
        }
        if (pLv < unlockJump) {
            SetSkill(record.jumpSkill(), 0, 0);
        }
    }
    // The riding center governs speed alone, by the same rule as the ring.
    const BuildingStateStruct* centre = buildings->GetBuildingStateStruct(BuildingType::RidingCenter);
    if (centre == nullptr || centre->Level < 1) {
        SetSkill(record.speedSkill(), 0, 0);
    } else {
        CapSkill(record.speedSkill(), activities->speedLvDic, centre->Level);
    }
}

void ResetCompetitionsAndLand(int pLv) {
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    if (!save) {
        engine::Debug::LogError("ComSetLevelPopup->ResetUserProgress: no game save; competitions and land stay");
        return;
    }
    json::Tree& levels = save->LevelSaveData();
    if (levels.is_object()) {
        auto it = levels.find("CurSceneLevel");
        // A competition level of 7 becomes 3, and 3 or less is left alone. The completed records
        // are emptied only when the level was lowered and pLv is above 3: for 7 they go at pLv 5
        // and stay at pLv 2.
        if (it != levels.end() && it->is_number_integer() && it->get<int>() > kCompetitionResetLevel) {
            levels["CurSceneLevel"] = kCompetitionResetLevel;
            if (pLv > kCompetitionResetLevel) {
                levels["CompleteComRecordData"] = json::Tree::object();
            }
        }
    }
    // The maker of an empty land record is a hook that may be unset; the old land data then stays.
    if (auto& newLand = GameSaveData::Hooks().newLandSaveData) {
        save->LandSaveData() = newLand();
    } else {
        engine::Debug::LogWarning("ComSetLevelPopup->ResetUserProgress: no land record maker; land stays");
    }
    save->SaveState();
    // The map's plots follow the reset save at once, so a later save cannot write the old ones back.
    if (auto land = studio::MirraRoot::TryGetInstance<LandDataManager>()) {
        land->ForceReset();
        save->SaveState();
    }
}

} // namespace

// Replaces story and missions with those of one day, so n = 10 looks for cluster "NC10". The
// missions are gathered before the record is touched; when none is found it returns false with the
// record unchanged.
bool ComSetLevelPopup::GetNcMissionListByCluster(GameRecordStateModel& record, int n) {
    const std::string cluster = "NC" + std::to_string(n);
    auto* asset = engine::Resources::Load<engine::TextAsset>(GameGLDDefine::GetGLDResourcePath(kNarrativeTable));
    const GLDRows rows = asset != nullptr ? CsvParser2::Parse(asset->text()) : GLDRows{};
    std::vector<std::string> ids;
    // Row 0 is skipped as the header. Column 1 is the cluster and column 2 the mission id; an id
    // that appears in several rows is taken once, in table order.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() > 2 && rows[r][1] == cluster &&
            std::find(ids.begin(), ids.end(), rows[r][2]) == ids.end()) {
            ids.push_back(rows[r][2]);
        }
    }
    std::vector<MissionData> missions;
    for (const std::string& id : ids) {
        if (auto mission = GameRecordStateModel::FindMissionInTable(kNarrativeTable, id)) {
            missions.push_back(std::move(*mission));
        }
    }
    if (missions.empty()) {
        // Without the day's missions the player would be left with none at all.
        engine::Debug::LogError("ComSetLevelPopup->GetNcMissionListByCluster: no missions of " + cluster +
                                " in the narrative table; the story and missions are kept");
        return false;
    }
    StoryStepData step;
    step.SetDay(n);
    // A new map takes the place of the old one, so this day's step is the only one left in the
    // story.
    RecordMap<StoryStepData> story;
    story[step.cluster] = step;
    record.Record().curStory = std::move(story);
    auto* ddna = game::GameDDNAManager::Instance();
    for (const MissionData& mission : missions) {
        if (mission.id == "N17") {
            record.Record().boolKeyValueDic["EnableFieldDry"] = true;
            LandDataManager::foceLandWater() = true;
        }
        if (ddna != nullptr) {
            ddna->SendMissionAvailableDDNA(mission);
        }
        for (const TaskData& task : mission.taskList) {
            // Raises the index to 1 only from below, so a player already further on is not set
            // back.
            if (task.missionType == MissionType::SellProps && record.SellTipIndex() < 1) {
                record.Record().intKeyValueDic["SellTipIndex"] = 1;
            }
        }
    }
    // Comes after the loop, because the move empties the list the loop reads.
    record.set_missionDatas(std::move(missions));
    return true;
}

// Does nothing without a record. Otherwise each step works on its own, and a failure in one does
// not stop those after it.
void ComSetLevelPopup::ResetUserProgress(int pLv) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        engine::Debug::LogError("ComSetLevelPopup->ResetUserProgress: no game record");
        return;
    }
    GameRecordData& data = record->Record();
    record->set_level(pLv);
    record->set_xp(0);
    record->set_lvUpEffect({});
    data.flowStep = 13;
    data.FeedPlanList.reset();
    data.newAvailableItems.clear();
    // Level 4 is the one target level that also replaces the story and missions. The result is not
    // needed: on failure the old missions stay and the reset goes on.
    if (pLv == 4) {
        GetNcMissionListByCluster(*record, 10);
    }
    // The current power is the fallback, so a missing starting value leaves it as it is.
    record->set_horsePower(StartingValue("Starting Horse Power", record->horsePower()));
    record->set_riderPower(StartingValue("Starting Rider Power", record->riderPower()));
    ResetBuildingsAndSkills(*record, pLv);
    ResetCompetitionsAndLand(pLv);
    // This reset is compensated once more, by the popup that follows it.
    data.boolKeyValueDic.erase(kCompensationPaidKey);
    // Follows the last change to the record, so the erased mark is stored too; the profile is
    // uploaded after that.
    record->SaveState();
    online::FCPlayerDataControl::UploadProfileRoleData();
}

// Puts the picture at its hidden x before the entrance, so that OnShowFinished can slide it in.
// Its y and z stay as the template has them.
void ComSetLevelPopup::Start() {
    ComPopupBase::Start();
    if (engine::GameObject* girl = girlImage.get()) {
        engine::Vector3 p = girl->transform()->localPosition();
        p.x = kGirlHiddenX;
        girl->transform()->set_localPosition(p);
    }
}

void ComSetLevelPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    SlideGirl(kGirlShownX, kSlideTime);
}

void ComSetLevelPopup::SlideGirl(float x, float seconds) {
    if (girlImage.get() == nullptr) {
        return;
    }
    // The tween's functions hold a copy of the Ref rather than this, so they do not depend on the
    // popup and do nothing once the picture is gone.
    engine::Ref<engine::GameObject> girl = girlImage;
    tween::Tween::To(
        [girl] {
            engine::GameObject* g = girl.get();
            return g != nullptr ? g->transform()->localPosition().x : 0.0f;
        },
        [girl](float value) {
            if (engine::GameObject* g = girl.get()) {
                // The position is read again at each step, so only x is changed.
                engine::Vector3 p = g->transform()->localPosition();
                p.x = value;
                g->transform()->set_localPosition(p);
            }
        },
        x, seconds);
}

void ComSetLevelPopup::CloseBtnClick() {
    // Only a press that closes the popup pays: one still in its entrance, or already closing,
    // ignores it.
    const bool closes = handleBackEvent && !isClosed();
    ComPopupBase::CloseBtnClick();
    if (!closes || _granted) {
        return;
    }
    // Set before the payment is tried, so this popup makes one attempt at most, even if the commit
    // fails.
    _granted = true;
    SlideGirl(kGirlHiddenX, kSlideTime);
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        engine::Debug::LogError("ComSetLevelPopup->CloseBtnClick: no game record; the gems stay due");
        return;
    }
    const GameRecordData& held = record->Record();
    // The mark can be set while the reset is still due, for example when the game stopped after
    // the commit but before the due flag was cleared. No gems are added then, and only the flag is
    // cleared.
    auto paid = held.boolKeyValueDic.find(kCompensationPaidKey);
    const bool alreadyPaid = paid != held.boolKeyValueDic.end() && paid->second;
    if (!alreadyPaid) {
        // The gems and the mark that they were paid are one commit.
        PlayerAction action("progress reset compensation", record);
        const bool stored = action.Commit([&] {
            record->set_diamond(record->diamond() + rewardDiamond);
            record->Record().boolKeyValueDic[kCompensationPaidKey] = true;
            return record->SaveState();
        });
        if (!stored) {
            // The reset stays due: its popup shows again at the next start and pays then.
            engine::Debug::LogError(
                "ComSetLevelPopup->CloseBtnClick: the compensation was not stored; the gems stay due");
            return;
        }
        // Runs only after the commit succeeded, so gems that were not stored are not shown flying.
        ComFlyEffectTool::AddEffect("Gem", transform()->position(), rewardDiamond, 0.0f, false, false);
    } else {
        engine::Debug::LogWarning("ComSetLevelPopup->CloseBtnClick: the reset was compensated already");
    }
    // Cleared after the payment. In the other order, a stop between the two would lose the gems,
    // while here the paid mark prevents a second payment.
    record->set_needResetProgress(0);
    // Only gems paid by this press are reported as a transaction.
    if (!alreadyPaid) {
        analytics::Products received;
        received.AddVirtualCurrency("Gem", rewardDiamond);
        game::GameDDNATransactionData::DDNANoMissionTransaction(&received, nullptr, m_DDNAPopupName);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComSetLevelPopup)
