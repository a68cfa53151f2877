// The mission offers of UiMissionControl: which narrative, daily and generic missions the player
// gets, whether a table row can be done on this farm, and which tasks get in each other's way.

#include "framework/data/LooseCommit.h"
#include "game/competition/CompetitionData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "game/progress/missions/MissionTableReader.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"

#include <algorithm>

namespace game {

namespace {

// A column beyond the end of a short row reads as empty text, so callers need no length test. The
// result refers into the row, or to one shared empty string, and must not outlive the row.
const std::string& UiMissionControlOffersCell(const GLDRow& row, std::size_t col) {
    static const std::string empty;
    return col < row.size() ? row[col] : empty;
}

// Empty when the table cannot be had. Callers keep the result in a local variable for as long as
// they use the row pointers they collect from it.
std::optional<GLDRows> MissionRows(const char* name) {
    return MissionTableReader::ReadTableOrLoaded(name);
}

// The integer below a section's name row of "general"; 0 when there is none.
int GeneralNumber(const char* section) {
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (general == nullptr || !general->isLoaded()) {
        return 0;
    }
    // The number is in column 1 of the row after the section's name: a name found in row 7 is read
    // from row 8. A missing section or text that is no integer gives 0, so callers cannot tell
    // these from a real 0.
    const int start = general->GetStartIndexByName(section);
    int value = 0;
    if (start < 0 || !base::TryParseInt(general->CellOrEmpty(start + 1, 1), value)) {
        return 0;
    }
    return value;
}

bool UiMissionControlOffersContains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsAnyOf(MissionType type, std::initializer_list<MissionType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

int UiMissionControl::NextDailyMissionHours() {
    return GeneralNumber("Next Daily Mission Time");
}

// The upper end is excluded: Random(0, 3) gives 0, 1 or 2. An empty range returns lo without
// drawing, so Random(0, 0) gives 0, which is no valid index into an empty list; callers have to
// rule that list out first.
int UiMissionControl::Random(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    return randomRange ? randomRange(lo, hi) : engine::Random::Range(lo, hi);
}

void UiMissionControl::Save() {
    if (recordStateModel) {
        recordStateModel->SaveState();
    }
}

// Gives 0 when the general table is absent, which TryToAddGenericMissions takes as an unknown
// maximum.
int UiMissionControl::PlayerMaxLevel() {
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    return general != nullptr ? general->GetPlayerConfigMaxLevel() : 0;
}

// Several activities can share one building, so unlocking the horse ring opens both obstacle and
// running training. An activity without a case gives None.
BuildingType UiMissionControl::getBuildingType(ActivityType pType) {
    switch (pType) {
    case ActivityType::CleanComb:
        return BuildingType::CleaningCenter;
    case ActivityType::ChangeHorseshoe:
    case ActivityType::CleaningStable:
        return BuildingType::Stable;
    case ActivityType::FeedHorse:
        return BuildingType::FeedingHouse;
    case ActivityType::TrainObstacle:
    case ActivityType::TrainRunning:
        return BuildingType::HorseRing;
    case ActivityType::TrainRiding:
        return BuildingType::RidingCenter;
    case ActivityType::DressGirl:
        return BuildingType::RiderHouse;
    case ActivityType::DressHorse:
        return BuildingType::HorseHouse;
    case ActivityType::Car:
        return BuildingType::Truck;
    case ActivityType::Picnic:
        return BuildingType::Picnic;
    case ActivityType::TrailRiding:
        return BuildingType::TrailRiding;
    default:
        return BuildingType::None;
    }
}

// Missing knowledge counts as unlocked: without a manager, or without a state for the type, the
// offer goes through. The hook built in Progress() answers 0 when the manager is absent, so the
// two defaults differ and should not be merged.
bool UiMissionControl::isBuildingUnlocked(BuildingType pType) {
    BuildingStateManager* buildings = buildingManager.get();
    BuildingStateStruct* state = buildings != nullptr ? buildings->GetBuildingStateStruct(pType) : nullptr;
    return state == nullptr || state->Level > 0;
}

bool UiMissionControl::HaveClothesToBuy(const TaskData& task, int levelLimit) {
    // Any type other than BuyGirlClothes is handled as horse gear, so callers pass just the two
    // buying types.
    const bool rider = task.missionType == MissionType::BuyGirlClothes;
    static const std::vector<ClothesType> riderTypes = {
        ClothesType::HeadGear, ClothesType::Tops, ClothesType::Pants, ClothesType::Shoes, ClothesType::Hair};
    static const std::vector<ClothesType> horseTypes = {ClothesType::Saddle, ClothesType::Bridle,
                                                        ClothesType::LegWarmers};
    const auto& anyTypes = rider ? riderTypes : horseTypes;
    for (const ClothesDataPtr& item : GameAssetsControl::allCloth()) {
        // An item at exactly the limit still counts: with limit 5, level 5 is kept and level 6 is
        // passed over.
        if (!item || item->showStatus != 1 || item->level > levelLimit) {
            continue;
        }
        if (dressStateModel && dressStateModel->IsItemPurchased(item->id)) {
            continue;
        }
        // An item needs a price to count as something to buy. With 0 diamonds and 50 coins it
        // does, with 0 of both it does not.
        if (item->diamond < 1 && item->coin <= 0) {
            continue;
        }
        // None accepts any type in the rider or horse list. A named type must match exactly, and
        // the list is not consulted.
        const bool kind = task.clothesType == ClothesType::None
                              ? std::find(anyTypes.begin(), anyTypes.end(), item->type) != anyTypes.end()
                              : item->type == task.clothesType;
        if (kind) {
            return true;
        }
    }
    return false;
}

bool UiMissionControl::canMissionBeCompleted(const GLDRow& pData, int pIndex) {
    // This task serves the test alone; callers read the row again for the mission they offer.
    // Drawn values use up random numbers even if the row is then turned down.
    const TaskData task =
        MissionTableReader::TaskFromRow(pData, [this](int lo, int hi) { return Random(lo, hi); });
    const auto plantUnlocked = [this](const std::string& plant) {
        // An empty name asks for no particular crop and passes even without the hook. A named crop
        // fails when the hook is unset.
        return plant.empty() || (offerWorld.unlockedPlants && UiMissionControlOffersContains(offerWorld.unlockedPlants(), plant));
    };
    using M = MissionType;
    using B = BuildingType;
    // Types without a case below, Competition among them, stay eligible on any farm.
    bool eligible = true;
    switch (task.missionType) {
    case M::CompleteScene:
        // Combing needs two buildings, the cleaning center and the water pump; other scenes need
        // the one that getBuildingType names.
        eligible = isBuildingUnlocked(getBuildingType(task.activity)) &&
                   (task.activity != ActivityType::CleanComb || isBuildingUnlocked(B::WaterPump));
        break;
    case M::UpgradeBuilding:
        eligible = isBuildingUnlocked(getBuildingType(task.activity));
        break;
    case M::SellProps:
        // A sale needs the silo and a source for the goods: the pump for water, an unlocked crop
        // for anything else.
        eligible = isBuildingUnlocked(B::Silo) && (task.propType == "Water" ? isBuildingUnlocked(B::WaterPump)
                                                                            : plantUnlocked(task.propType));
        break;
    case M::GrowPlant:
    case M::HarvestPlant:
        eligible = isBuildingUnlocked(B::GreenHouse) && plantUnlocked(task.propType);
        break;
    case M::WaterPlant:
        eligible = isBuildingUnlocked(B::GreenHouse) && isBuildingUnlocked(B::WaterPump);
        break;
    case M::SendCar:
        eligible = isBuildingUnlocked(B::Truck);
        break;
    case M::BuyGirlClothes:
    case M::DressGirl:
    case M::FashionGirl:
        eligible = isBuildingUnlocked(B::RiderHouse);
        break;
    case M::BuyHorseClothes:
    case M::DressHorse:
    case M::FashionHorse:
        eligible = isBuildingUnlocked(B::HorseHouse);
        break;
    case M::WaterPump:
        eligible = isBuildingUnlocked(B::WaterPump);
        break;
    case M::FoodMill:
        // A task without a recipe needs just the mill. A named recipe must be among the unlocked
        // ones, and an unset hook turns it down.
        eligible = isBuildingUnlocked(B::FoodMill) &&
                   (task.propType.empty() ||
                    (offerWorld.millRecipes && UiMissionControlOffersContains(offerWorld.millRecipes(), task.propType)));
        break;
    case M::Smith:
        eligible = isBuildingUnlocked(B::Smith);
        break;
    default:
        break;
    }
    // A daily row must have something to buy at the player's present level. Other callers skip
    // this test, and CheckMissionCanBeComplete turns their buying task into a dressing task when
    // nothing is left to buy.
    if (eligible && pIndex == 1 && IsAnyOf(task.missionType, {M::BuyGirlClothes, M::BuyHorseClothes})) {
        eligible = recordStateModel != nullptr && HaveClothesToBuy(task, recordStateModel->level());
    }
    return eligible;
}

// The order of the arguments matters. FashionGirl as the first task clashes with DressGirl as the
// second, but not the other way round, because the fashion types are missing from the lists tested
// for the second. Callers here pass the task already held, picked or finished first and the new
// row's task second.
bool UiMissionControl::isConflictByTask(const TaskData& pFromTask, const TaskData& pToTask) {
    using M = MissionType;
    const M from = pFromTask.missionType;
    const M to = pToTask.missionType;
    if (IsAnyOf(from, {M::GrowPlant, M::HarvestPlant, M::WaterPlant})) {
        return IsAnyOf(to, {M::GrowPlant, M::HarvestPlant, M::WaterPlant});
    }
    if (IsAnyOf(from, {M::BuyGirlClothes, M::DressGirl, M::FashionGirl})) {
        return IsAnyOf(to, {M::BuyGirlClothes, M::DressGirl});
    }
    if (IsAnyOf(from, {M::BuyHorseClothes, M::DressHorse, M::FashionHorse})) {
        return IsAnyOf(to, {M::BuyHorseClothes, M::DressHorse});
    }
    // Scene tasks clash over the same activity, not the same building: TrainRunning and
    // TrainObstacle go together although both use the horse ring.
    if (from == M::CompleteScene) {
        return to == M::CompleteScene && pFromTask.activity == pToTask.activity;
    }
    // Remaining types clash with their own kind whatever the goods, so selling water and selling a
    // crop get in each other's way.
    return from == to;
}

bool UiMissionControl::isConflict(const GLDRow& pFormData, const GLDRow& pToData) {
    // Takes the low end of a range instead of drawing, so the comparison uses no random numbers
    // and gives the same answer for the same rows.
    const auto fixed = [](int lo, int) { return lo; };
    return isConflictByTask(MissionTableReader::TaskFromRow(pFormData, fixed),
                            MissionTableReader::TaskFromRow(pToData, fixed));
}

void UiMissionControl::CheckMissionCanBeComplete(MissionData& pMission, bool pCheckMaxLv) {
    if (!recordStateModel) {
        return;
    }
    // With pCheckMaxLv, items the player can reach later still count. At level 4 with a maximum of
    // 20, an unsold item of level 10 keeps the buying task; without the flag the task would be
    // changed.
    const int levelLimit = pCheckMaxLv ? PlayerMaxLevel() : recordStateModel->level();
    for (TaskData& task : pMission.taskList) {
        // Tasks that already have a status are left alone, so progress made is not rewritten.
        if (task.status != MissionStatus::None) {
            continue;
        }
        if (task.missionType == MissionType::BuyGirlClothes ||
            task.missionType == MissionType::BuyHorseClothes) {
            if (!HaveClothesToBuy(task, levelLimit)) {
                // With nothing left to buy, the task becomes one of dressing, which needs no
                // purchase. Its other fields stay as they were.
                task.missionType = task.missionType == MissionType::BuyGirlClothes ? MissionType::DressGirl
                                                                                   : MissionType::DressHorse;
            }
        } else if (task.missionType == MissionType::Competition && pMission.typeIndex == 0 &&
                   offerWorld.competitionRanking) {
            // A narrative competition task is settled by an earlier placing from 1 to 3 that is at
            // least as good as the one asked for. A saved 2 settles a task asking for 3 or for no
            // placing (0), but not one asking for 1. A level never completed has ranking 0 and
            // settles nothing.
            const int ranking = offerWorld.competitionRanking(task.competitionLevel);
            if (ranking >= 1 && ranking <= 3 &&
                (task.competitionMedal <= 0 || task.competitionMedal >= ranking)) {
                task.status = MissionStatus::Complete;
            }
        }
    }
}

// Needs a record; its callers test for one. It does not save, so each caller saves once after its
// loop instead of once per mission.
void UiMissionControl::AppendOffered(MissionData mission) {
    // The first selling task offered lifts the index to 1. An index that is already 1 or more is
    // left alone, so later offers do not set it back.
    if (recordStateModel->SellTipIndex() < 1 &&
        std::any_of(mission.taskList.begin(), mission.taskList.end(),
                    [](const TaskData& task) { return task.missionType == MissionType::SellProps; })) {
        recordStateModel->set_SellTipIndex(1);
    }
    // Must run before the move below, so that the mission enters the list already adjusted and
    // marked.
    CheckMissionCanBeComplete(mission, true);
    recordStateModel->missionDatas().push_back(std::move(mission));
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        // Reads the mission from the list, because the local one has been moved from.
        ddna->SendMissionAvailableDDNA(recordStateModel->missionDatas().back());
    }
}

void UiMissionControl::InitNaMissions(int pClusterIndex) {
    // Noted before the record test, so a day is listed even if nothing could be set up, and listed
    // twice if asked for twice.
    m_InitedNaDays.push_back(pClusterIndex);
    if (!recordStateModel) {
        return;
    }
    const fw::LooseCommit offered("the story offers its narrative missions and their new mark; they pay when "
                                  "claimed");
    const auto rows = MissionRows(GameGLDDefine::GLD_NAME_NaMission);
    int added = 0;
    if (rows) {
        // Day 3 selects the cluster "NC3".
        const std::string cluster = base::Format("NC{0}", pClusterIndex);
        for (MissionData& mission : MissionTableReader::NarrativeMissions(
                 *rows, cluster, [this](int lo, int hi) { return Random(lo, hi); })) {
            // Looked up anew for each mission, as AppendOffered lengthens the list. This also
            // catches an id that occurs twice within the cluster.
            const auto& held = recordStateModel->missionDatas();
            if (std::any_of(held.begin(), held.end(),
                            [&](const MissionData& m) { return m.id == mission.id; })) {
                engine::Debug::LogWarning("UiMissionControl: mission " + mission.id + " of " + cluster +
                                          " is held already; not added again");
                continue;
            }
            // This mission also turns on dry fields, both in the record and in the land manager's
            // own flag. The duplicate test comes first, so a mission already held does not set
            // them again.
            if (mission.id == "N17") {
                recordStateModel->SetData("EnableFieldDry", true);
                LandDataManager::foceLandWater() = true;
            }
            AppendOffered(std::move(mission));
            ++added;
        }
    }
    if (added > 0) {
        SetHaveNewMission();
        updateNewNarrativeMissionEvent.Invoke();
        // AppendOffered may have marked tasks as complete, so the scan runs now and does not wait
        // for the next timed check.
        ForceCheckHasClaim();
    }
    // Saves even when nothing was added.
    Save();
}

void UiMissionControl::TryToAddDailyMissions(int pLimitIndex) {
    ++m_DailyMissionRequests;
    DailyCheck(pLimitIndex);
}

void UiMissionControl::DailyCheck(int pLimitIndex) {
    if (!recordStateModel) {
        return;
    }
    auto& missions = recordStateModel->missionDatas();
    const fw::LooseCommit daily("the daily missions' step mark and their daily refresh; they pay nothing");
    const auto isDaily = [](const MissionData& m) { return m.typeIndex == 1; };
    // Worked out ahead of the early returns below, so the flag is renewed while a set is still
    // running and not just when a new one is due.
    haveDailyClaimMission = std::any_of(missions.begin(), missions.end(), [&](const MissionData& m) {
        return isDaily(m) && m.status == MissionStatus::Claim;
    });
    // Below this flow step no daily set is offered, and the step mark is not touched.
    if (recordStateModel->FlowStep() < 14) {
        return;
    }
    // Seconds until the next set; zero or less means that it is due.
    const double remaining =
        (recordStateModel->dailyMissionTime() - recordStateModel->nowTime()).TotalSeconds();
    const int step = recordStateModel->GetInt(dailyMissionKey);
    if (remaining > 0) {
        // A running wait with the mark still at 0 moves the mark to 1, so that the next set due is
        // a regular one and not the first-day set.
        if (step == 0) {
            recordStateModel->SetData(dailyMissionKey, 1);
        }
        return;
    }
    const bool anyDaily = std::any_of(missions.begin(), missions.end(), isDaily);
    // The mark is 0 just once. If no daily mission is held then, limit 1 becomes 0 and the
    // first-day set follows; at later checks the mark is 1 and the limit stays 1. If dailies are
    // held, just the mark moves on.
    if (pLimitIndex == 1 && step == 0) {
        recordStateModel->SetData(dailyMissionKey, 1);
        pLimitIndex = anyDaily ? 1 : 0;
    }
    // A daily mission still held blocks the new set, however long ago its time came. The set then
    // follows at the first check after the last one is gone.
    if (!anyDaily) {
        CleanMissionByTypeIndex(1);
        AddDailyMissions(pLimitIndex);
    }
}

void UiMissionControl::AddDailyMissions(int pLimitIndex) {
    if (!recordStateModel) {
        return;
    }
    const auto rows = MissionRows(GameGLDDefine::GLD_NAME_DaMission);
    if (!rows) {
        return;
    }
    // Points into the rows above, which therefore have to live until the missions are built.
    std::vector<const GLDRow*> chosen;
    if (pLimitIndex == 0) {
        std::vector<std::string> ids = {"D1", "D2", "D9", "D13"};
        // Drops one of the four ids at random and keeps three. A draw of 1 removes D2 and leaves
        // D1, D9 and D13. These rows are taken without asking canMissionBeCompleted.
        ids.erase(ids.begin() + Random(0, static_cast<int>(ids.size())));
        for (std::size_t r = 1; r < rows->size(); ++r) {
            if (UiMissionControlOffersContains(ids, UiMissionControlOffersCell((*rows)[r], 2))) {
                chosen.push_back(&(*rows)[r]);
            }
        }
    } else if (pLimitIndex == 1) {
        // Collects the difficulties in the order in which they first appear in the table. That
        // order counts, because the pick of an earlier group can rule out rows of a later one.
        std::vector<std::string> groups;
        for (std::size_t r = 1; r < rows->size(); ++r) {
            const std::string& difficulty = UiMissionControlOffersCell((*rows)[r], 0);
            if (!difficulty.empty() && !UiMissionControlOffersContains(groups, difficulty)) {
                groups.push_back(difficulty);
            }
        }
        for (const std::string& group : groups) {
            std::vector<const GLDRow*> candidates;
            for (std::size_t r = 1; r < rows->size(); ++r) {
                const GLDRow& row = (*rows)[r];
                if (UiMissionControlOffersCell(row, 0) != group || !canMissionBeCompleted(row, 1)) {
                    continue;
                }
                // The earlier pick goes first, since the conflict test depends on the order. Rows
                // are compared with this set's picks and not with other missions the player holds.
                if (std::none_of(chosen.begin(), chosen.end(),
                                 [&](const GLDRow* picked) { return isConflict(*picked, row); })) {
                    candidates.push_back(&row);
                }
            }
            // A group without a suitable row is left out, so the set can be smaller than the
            // number of difficulties. The test also keeps the draw away from an empty list.
            if (!candidates.empty()) {
                chosen.push_back(
                    candidates[static_cast<std::size_t>(Random(0, static_cast<int>(candidates.size())))]);
            }
        }
    }
    const auto pick = [this](int lo, int hi) { return Random(lo, hi); };
    for (const GLDRow* row : chosen) {
        MissionData mission = MissionTableReader::MissionFromRow(*row);
        // This index is what DailyCheck recognises a daily mission by; without it the set would
        // not count as held.
        mission.typeIndex = 1;
        mission.taskList.push_back(MissionTableReader::TaskFromRow(*row, pick));
        AppendOffered(std::move(mission));
    }
    // With nothing chosen the time is not moved on, so the set stays due and the next check tries
    // again. Otherwise it is now plus the table's hours: 24 hours set at 10:00 gives 10:00 the
    // next day, and a missing number gives 0 hours, so the next set is due as soon as no daily is
    // left.
    if (!chosen.empty()) {
        SetHaveNewMission();
        // Held at the calendar's end, which a clock near it reaches before the next missions.
        recordStateModel->set_dailyMissionTime(recordStateModel->nowTimeAfter(
            base::SaturatedSpan(NextDailyMissionHours(), base::SecondsPerHour)));
        // Comes after the new time is set, so that the missions and their time are saved together.
        Save();
        updateNewDailyMissionEvent.Invoke();
    }
}

std::optional<MissionData> UiMissionControl::FindNewDailyMission(const MissionData& pOriginData) {
    if (!recordStateModel) {
        return std::nullopt;
    }
    // The replacement is one step easier: Hard becomes Medium, Medium becomes Easy, and anything
    // else keeps its difficulty. The else matters, as without it Hard would drop straight to Easy.
    std::string difficulty = pOriginData.diffculty;
    if (difficulty == hardDailyKey) {
        difficulty = mediumDailyKey;
    } else if (difficulty == mediumDailyKey) {
        difficulty = easyDailyKey;
    }
    std::vector<const GLDRow*> candidates;
    const auto rows = MissionRows(GameGLDDefine::GLD_NAME_DaMission);
    if (rows) {
        const auto fixed = [](int lo, int) { return lo; };
        const auto& missions = recordStateModel->missionDatas();
        // Holds the missions of every kind in the record. The mission to be replaced is added if
        // it is no longer among them, so that it cannot come back as its own replacement.
        std::vector<const MissionData*> against;
        for (const MissionData& mission : missions) {
            against.push_back(&mission);
        }
        if (std::none_of(missions.begin(), missions.end(),
                         [&](const MissionData& m) { return m.id == pOriginData.id; })) {
            against.push_back(&pOriginData);
        }
        for (std::size_t r = 1; r < rows->size(); ++r) {
            const GLDRow& row = (*rows)[r];
            if (UiMissionControlOffersCell(row, 0) != difficulty || !canMissionBeCompleted(row, 1)) {
                continue;
            }
            const TaskData task = MissionTableReader::TaskFromRow(row, fixed);
            // A row is ruled out by the id of a daily mission held, or by a clash with the first
            // task of any mission. That includes the mission being replaced, so the new one asks
            // for something different.
            const bool clash = std::any_of(against.begin(), against.end(), [&](const MissionData* m) {
                return (m->typeIndex == 1 && m->id == UiMissionControlOffersCell(row, 2)) ||
                       (!m->taskList.empty() && isConflictByTask(m->taskList.front(), task));
            });
            if (!clash) {
                candidates.push_back(&row);
            }
        }
    }
    // Also reached when the table could not be read. Returning here keeps the draw below from
    // indexing an empty list.
    if (candidates.empty()) {
        engine::Debug::LogError(base::Format("SSSSS pAddMissions.Count {0}", candidates.size()));
        return std::nullopt;
    }
    const GLDRow& row = *candidates[static_cast<std::size_t>(Random(0, static_cast<int>(candidates.size())))];
    MissionData mission = MissionTableReader::MissionFromRow(row);
    mission.typeIndex = 1;
    // Read a second time, now with real draws; the comparison above used the low end of the
    // ranges.
    mission.taskList.push_back(
        MissionTableReader::TaskFromRow(row, [this](int lo, int hi) { return Random(lo, hi); }));
    return mission;
}

std::optional<MissionData> UiMissionControl::AddNewDailyMission(const MissionData& pOriginData) {
    std::optional<MissionData> mission = FindNewDailyMission(pOriginData);
    if (!mission) {
        return std::nullopt;
    }
    // The record needs no test, since FindNewDailyMission returns nothing without one.
    auto& missions = recordStateModel->missionDatas();
    auto it = std::find_if(missions.begin(), missions.end(),
                           [&](const MissionData& m) { return m.id == pOriginData.id; });
    // If the origin is not in the list, nothing is written or saved, yet the mission is still
    // returned. A result therefore does not prove that the list changed.
    if (it != missions.end()) {
        *it = *mission;
        Save();
    }
    return mission;
}

void UiMissionControl::TryToAddGenericMissions(bool pForceUpdate) {
    if (!recordStateModel) {
        return;
    }
    GameRecordStateModel& record = *recordStateModel;
    ComPopupManager* popups = ComPopupManager::Instance();
    // pForceUpdate lifts this one condition; the tests below apply to forced calls too.
    if (!pForceUpdate && popups != nullptr && popups->hasPopup()) {
        return;
    }
    const int level = record.level();
    // The last finished mission is required because its rewards and tasks shape the new offers
    // further down.
    if (level < 3 || naLevelClusterDic.empty() || !record.lastFinishedMission()) {
        return;
    }
    const int maxLevel = PlayerMaxLevel();
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    // At the top level offers stop once the XP reaches that level's figure. A maximum of 0 is
    // unknown and skips the test.
    if (maxLevel > 0 && level >= maxLevel && general != nullptr &&
        record.xp() >= general->PlayerLevel2XP(maxLevel)) {
        return;
    }
    const auto& missions = record.missionDatas();
    // One narrative (0) or generic (2) mission is enough to stop the offer, even if it is just
    // waiting to be claimed. Daily missions do not count.
    if (std::any_of(missions.begin(), missions.end(),
                    [](const MissionData& m) { return m.typeIndex == 0 || m.typeIndex == 2; })) {
        return;
    }
    // A level without story clusters of its own gets no generic missions.
    const auto clusters = naLevelClusterDic.find(level);
    if (clusters == naLevelClusterDic.end() || clusters->second.empty() || record.curStory().empty()) {
        return;
    }
    // All clusters of the present level have to be finished: with two of them, one is not enough.
    for (const std::string& cluster : clusters->second) {
        if (!UiMissionControlOffersContains(record.finishedStoryList(), cluster)) {
            return;
        }
    }
    const auto rows = MissionRows(GameGLDDefine::GLD_NAME_GeMission);
    if (!rows) {
        return;
    }
    // A copy, so that changes to the record during the appends below cannot alter it.
    const MissionData last = *record.lastFinishedMission();
    const auto fixed = [](int lo, int) { return lo; };
    std::vector<const GLDRow*> candidates;
    for (std::size_t r = 1; r < rows->size(); ++r) {
        const GLDRow& row = (*rows)[r];
        if (row.empty() || !canMissionBeCompleted(row, -1)) {
            continue;
        }
        // Leaves out rows offered in the previous round and rows that clash with a task just
        // finished. Both filters are skipped when the last mission has no tasks.
        if (!last.taskList.empty()) {
            const TaskData task = MissionTableReader::TaskFromRow(row, fixed);
            if (UiMissionControlOffersContains(record.lasetGenericMissions(), UiMissionControlOffersCell(row, 2)) ||
                std::any_of(last.taskList.begin(), last.taskList.end(),
                            [&](const TaskData& done) { return isConflictByTask(done, task); })) {
                continue;
            }
        }
        candidates.push_back(&row);
    }
    if (candidates.empty()) {
        return;
    }
    // Cleared here and not earlier, because the filter above reads the list and a return without
    // candidates must leave it as it was. The new ids are stored below, so a row sits out the
    // following round and can return after that.
    record.lasetGenericMissions().clear();
    const auto pick = [this](int lo, int hi) { return Random(lo, hi); };
    int added = 0;
    for (int n = 0; n < 2 && !candidates.empty(); ++n) {
        const auto at = static_cast<std::size_t>(Random(0, static_cast<int>(candidates.size())));
        // Refers to the table row and not to the list entry, so it stays valid when the entry is
        // erased. The erasure keeps the same row from being picked twice.
        const GLDRow& row = *candidates[at];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        MissionData mission = MissionTableReader::MissionFromRow(row);
        mission.typeIndex = 2;
        mission.taskList.push_back(MissionTableReader::TaskFromRow(row, pick));
        TaskData& task = mission.taskList.front();
        const auto drawFrom = [&](const std::vector<std::string>& list) {
            if (!list.empty()) { // an empty list keeps the row's goods
                task.propType = list[static_cast<std::size_t>(Random(0, static_cast<int>(list.size())))];
            }
        };
        if (task.missionType == MissionType::SellProps || task.missionType == MissionType::GrowPlant) {
            drawFrom(offerWorld.unlockedPlants ? offerWorld.unlockedPlants() : std::vector<std::string>{});
        } else if (task.missionType == MissionType::FoodMill) {
            drawFrom(offerWorld.millRecipes ? offerWorld.millRecipes() : std::vector<std::string>{});
        } else if (task.missionType == MissionType::Competition) {
            const int current = std::max(1, offerWorld.competitionLevel ? offerWorld.competitionLevel() : 1);
            int chosen = 0;
            // Finds the lowest level that was completed but not won. Rankings 1, 3 and 2 for
            // levels 1 to 3 choose level 2; a ranking of 0 (not completed) or 1 (won) is passed
            // over.
            for (int lv = 1; lv <= current && chosen == 0; ++lv) {
                const int ranking = offerWorld.competitionRanking ? offerWorld.competitionRanking(lv) : 0;
                if (ranking > 0 && ranking != 1) {
                    chosen = lv;
                }
            }
            if (chosen == 0) {
                // With no such level, any level up to the current one is drawn. The upper end is
                // excluded, hence the plus one: at level 4 the draw is from 1 to 4.
                chosen = Random(1, current + 1);
            }
            // The player's level comes from a hook and may lie above the highest competition
            // level, so the choice is limited here.
            task.competitionLevel = std::clamp(chosen, 1, CompetitionData::MaxLevel);
        }
        // XP and coins follow the last finished mission where it has them. If it paid 50 coins and
        // no XP, the new mission pays 50 coins and keeps its own row's XP.
        for (const char* key : {"XP", "Coin"}) {
            if (const int* amount = last.rewardDic.get(key)) {
                mission.rewardDic[key] = *amount;
            }
        }
        // The id has to be read before the mission is moved away in the next call.
        record.lasetGenericMissions().push_back(mission.id);
        AppendOffered(std::move(mission));
        ++added;
    }
    if (added > 0) {
        SetHaveNewMission();
        Save();
        // Raised after the save, so listeners find the new missions in the record and already
        // stored.
        updateNewGenericMissionEvent.Invoke();
    }
}

} // namespace game
