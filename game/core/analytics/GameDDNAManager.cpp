/*
 * Turns game moments into analytics events. A sender fills a GameDDNADataBase, adds the base
 * parameters last and sends it; the launch signal brings the record back to LaunchRecord here,
 * which hands it to MirraFlurry. Mission senders can also report other open missions in the game
 * record that hold the same task, using sent marks on the tasks to hold back repeats. Session
 * start skips the signal, and game progress leaves only breadcrumbs. Without a game record the
 * senders still work, with default values.
 */
#include "game/core/analytics/GameDDNAManager.h"
#include "framework/data/LooseCommit.h"

#include "analytics/CompetitionDDNAParameter.h"
#include "game/core/analytics/GameDDNADataBase.h"
#include "game/core/analytics/GameDDNAKeys.h"
#include "game/core/analytics/GameDDNAMissionTools.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/core/analytics/GameDDNAUIInteraction.h"
#include "analytics/MirraDDNASignals.h"
#include "analytics/MirraFlurry.h"
#include "framework/data/IGameDB.h"
#include "framework/data/LMPlayerPrefs.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MissionData.h"
#include "runtime/base/Format.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

// Two tasks are the same when their type and the one field that matters for it agree. Two
// Competition tasks of competitionLevel 3 match even if their activity differs; status and counts
// play no part.
bool SameTask(const game::TaskData& open, const game::TaskData& wanted) {
    using game::MissionType;
    if (open.missionType != wanted.missionType) {
        return false;
    }
    switch (open.missionType) {
    case MissionType::BuildBuilding:
    case MissionType::UpgradeBuilding:
        return open.buildingType == wanted.buildingType;
    case MissionType::Competition:
        return open.competitionLevel == wanted.competitionLevel;
    default:
        return open.activity == wanted.activity;
    }
}

// Days since 1899-12-30, the OLE automation date the store test texts carry.
std::string OleDate(base::DateTime time) {
    // 25569 is the number of days from 1899-12-30 to the Unix epoch, so 43200 Unix seconds, half a
    // day, give 25569.5.
    const double days = static_cast<double>(time.ToUnixTimeSeconds()) / 86400.0 + 25569.0;
    return base::Format("{0}", days);
}

// Writes exactly the five keys below, replacing values already in parameters. A key the season
// lacks, or a null season, gets the default; other season keys are not passed on.
void AddDressageValues(analytics::MirraFlurry::Parameters& parameters, const analytics::MirraFlurry::Parameters* season) {
    const analytics::MirraFlurry::Parameters defaults{{"eventWeek", -1},
                                           {"leagueID", std::string(ddnakeys::kNA)},
                                           {ddnakeys::kMedalsBalance, 0},
                                           {"timeInEvent", -1},
                                           {"competitionType", std::string(ddnakeys::kNA)}};
    for (const auto& [key, value] : defaults) {
        // The empty iterator is just a placeholder for a null season; the next line tests season
        // before it looks at the iterator.
        auto given = season ? season->find(key) : analytics::MirraFlurry::Parameters::const_iterator{};
        parameters[key] = season && given != season->end() ? given->second : value;
    }
}

// Renames reward kinds to event keys: 5 "Gem" become "hardCurrencyReceived" 5 when received and
// "hardCurrencySpend" 5 otherwise. An unknown kind keeps its own name, without a suffix.
template <class Map> analytics::MirraFlurry::Parameters ConvertRewards(const Map& rewards, bool received) {
    const std::string suffix = received ? "Received" : "Spend";
    analytics::MirraFlurry::Parameters out;
    for (const auto& [kind, amount] : rewards) {
        std::string name = kind == "Gem"                  ? "hardCurrency" + suffix
                           : kind == "Coin"               ? "softCurrency" + suffix
                           : kind == "Energy"             ? "energy" + suffix
                           : kind == "XP" || kind == "Xp" ? "xp" + suffix
                                                          : kind;
        // Two kinds can share one key, so amounts are added up: "XP" 10 and "Xp" 5 give
        // "xpReceived" 15. Plain assignment would lose the first.
        auto it = out.find(name);
        const int before =
            it != out.end() && it->second.type() == typeid(int) ? std::any_cast<int>(it->second) : 0;
        out[name] = before + amount;
    }
    return out;
}

// The end of the route for every launched record: GetServerData is virtual, so any IDDNALaunch can
// supply its own name and values. An empty pointer is ignored.
void LaunchRecord(const analytics::MirraDDNASignals::LaunchRecord& record) {
    if (!record) {
        return;
    }
    analytics::GameDDNAServerData data = record->GetServerData();
    analytics::MirraFlurry::LogEventDeltaDNA(data.eventKey, data.values);
}

} // namespace

GameDDNAManager::GameDDNAManager() {
    // The listener holds no manager: the signal and the manager go with the same world.
    analytics::MirraDDNASignals::LaunchSignal().AddListener(&LaunchRecord);
}

GameDDNAManager::~GameDDNAManager() = default;

// Can return null, so callers check the result and fall back to defaults.
std::shared_ptr<game::GameRecordStateModel> GameDDNAManager::recordStateModel() const {
    // The record needs the game database; without one there is no record to read.
    if (!studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
        return nullptr;
    }
    return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
}

// Without a record the answer is false, so such events count as outside the tutorial.
bool GameDDNAManager::IsTutorial() const {
    auto record = recordStateModel();
    return record && !record->FlowCompleted();
}

void GameDDNAManager::AddBaseParaments(Parameters& parameters) const {
    auto record = recordStateModel();
    const std::string horse = record && record->horse0() && !record->horse0()->name.empty()
                                  ? record->horse0()->name
                                  : std::string(ddnakeys::kNA);
    // The record's own level is used when there is one; PlayerLevel, by contrast, asks the level
    // source first.
    const Parameters base{
        {ddnakeys::kUserLevel, record ? record->level() : PlayerLevel()},
        {ddnakeys::kUserXP, record ? record->xp() : 0},
        {ddnakeys::kHorseName, horse},
        {ddnakeys::kSoftCurrencyBalance, record ? record->coinNum() : 0},
        {ddnakeys::kHardCurrencyBalance, record ? record->diamond() : 0},
        // The dressage season's medals are not kept by the record.
        {ddnakeys::kMedalsBalance, 0},
        {ddnakeys::kEnergyBalance, record ? record->energy() : 0},
    };
    for (const auto& [key, value] : base) {
        // emplace does nothing for a key that exists, so a value the event set itself, such as the
        // new level of a level-up, wins over the player value.
        parameters.emplace(key, value);
    }
}

// Both overloads share one template, so naming and adding up stay the same for either map type.
GameDDNAManager::Parameters
GameDDNAManager::ConvertRewardDicToDDNADic(const base::OrderedMap<std::string, int>& rewards, bool received) {
    return ConvertRewards(rewards, received);
}

GameDDNAManager::Parameters
GameDDNAManager::ConvertRewardDicToDDNADic(const std::map<std::string, int>& rewards, bool received) {
    return ConvertRewards(rewards, received);
}

// Stores a copy of the task for FindRelatedMissionByTask and puts the mission's id and name where
// GameDDNATransactionData keeps them. Null arguments clear the task and set both texts to "NA", so
// a call with two nulls ends the context.
void GameDDNAManager::SetTaskInfo(const game::TaskData* task, const game::MissionData* mission) {
    set_curTask(task);
    GameDDNATransactionData::freePlayMissionId() = mission ? mission->id : std::string(ddnakeys::kNA);
    GameDDNATransactionData::freePlayMissionName() = mission ? mission->ddnaName : std::string(ddnakeys::kNA);
}

// The results point into the record's mission list, so they must be used before that list or its
// task lists change. Through them callers can write sent marks although this method is const.
std::vector<GameDDNAReferenceMission>
GameDDNAManager::FindReferenceMissions(const game::TaskData& task) const {
    std::vector<GameDDNAReferenceMission> found;
    auto record = recordStateModel();
    if (!record) {
        return found;
    }
    for (game::MissionData& mission : record->missionDatas()) {
        // Only completed missions are left out. Tasks are returned whatever their own status, so
        // callers filter further, and one mission can appear several times if several of its tasks
        // match.
        if (mission.status == game::MissionStatus::Complete) {
            continue;
        }
        for (game::TaskData& open : mission.taskList) {
            if (SameTask(open, task)) {
                found.push_back(GameDDNAReferenceMission{&mission, &open});
            }
        }
    }
    return found;
}

// The common path of the mission events that concern a task. The order sets precedence: extra
// replaces mission values under the same key, and the base parameters fill only the gaps.
void GameDDNAManager::SendMissionEvent(const std::string& eventName, const game::MissionData& mission,
                                       const game::TaskData& task, bool notebookMission,
                                       const Parameters* extra) {
    GameDDNADataBase data(eventName);
    Parameters parameters;
    GameDDNAMissionTools::AddMissionParameters(parameters, mission, &task, notebookMission, IsTutorial());
    data.AddEventData(parameters);
    if (extra != nullptr) {
        data.AddEventData(*extra);
    }
    data.AddBaseParameters();
    data.Send();
}

// Concerns the mission as a whole, hence the null task, and always reports it as a notebook
// mission. No mark is kept, so each call sends again.
void GameDDNAManager::SendMissionAvailableDDNA(const game::MissionData& mission) {
    GameDDNADataBase data("missionAvailable");
    Parameters parameters;
    GameDDNAMissionTools::AddMissionParameters(parameters, mission, nullptr, true, IsTutorial());
    data.AddEventData(parameters);
    data.AddBaseParameters();
    data.Send();
}

namespace {

// A mission belongs to the notebook if it is the record's own object or shares an id with one, so
// a copy counts too. Without a record the answer is false.
bool IsNotebookMission(game::GameRecordStateModel* record, const game::MissionData& mission) {
    if (record == nullptr) {
        return false;
    }
    for (const game::MissionData& own : record->missionDatas()) {
        if (&own == &mission || own.id == mission.id) {
            return true;
        }
    }
    return false;
}

// A task in CountDown already counts as done, and so does one whose count has reached its need,
// such as 3 of 3, before its status says so.
bool TaskDone(const game::TaskData& task) {
    return task.status == game::MissionStatus::Complete || task.status == game::MissionStatus::CountDown ||
           task.curCompleteCount >= task.needCompleteCount;
}

} // namespace

// Sends the event for the given task and, with checkNotebook, for the same task in other open
// missions. Each task's ddnaStartedSent mark stops a second event unless canRepeat is set, which
// bypasses the marks for the references as well.
void GameDDNAManager::SendMissionStartedDDNA(const game::MissionData& mission, game::TaskData& task,
                                             bool checkNotebook, const Parameters* spend, bool canRepeat) {
    auto record = recordStateModel();
    // The references are looked up first: sending does not change the record's list, but the given
    // task may be one of its tasks.
    std::vector<GameDDNAReferenceMission> refs;
    if (checkNotebook) {
        refs = FindReferenceMissions(task);
    }
    bool changed = false;
    if (!task.ddnaStartedSent || canRepeat) {
        // The mark is set on the caller's object, which is why task is not const here.
        task.ddnaStartedSent = true;
        changed = true;
        SendMissionEvent("missionStarted", mission, task, IsNotebookMission(record.get(), mission), spend);
    }
    for (const GameDDNAReferenceMission& ref : refs) {
        // Leaves out the given task itself and any other task of the same mission, which would
        // otherwise report that mission twice for one start.
        if (ref.refTask == &task || ref.refMission->id == mission.id) {
            continue;
        }
        if (ref.refTask->ddnaStartedSent && !canRepeat) {
            continue;
        }
        ref.refTask->ddnaStartedSent = true;
        changed = true;
        SendMissionEvent("missionStarted", *ref.refMission, *ref.refTask, true, spend);
    }
    // Saves once after all events, and only if a mark was set, so a call that sends nothing causes
    // no save.
    if (changed && record) {
        // Declared before SaveState in the same block so that it is alive during the save.
        const fw::LooseCommit sent("an analytics event's sent marks on the missions; they pay nothing");
        record->SaveState();
    }
}

// Works like the started event but has no way to repeat: a task whose ddnaCompletedSent mark is
// set is skipped. The given task is taken as completed on the caller's word; only the references
// are checked.
void GameDDNAManager::SendMissionCompletedDDNA(const game::MissionData& mission, game::TaskData& task,
                                               bool checkNotebook, const Parameters* receive) {
    auto record = recordStateModel();
    std::vector<GameDDNAReferenceMission> refs;
    if (checkNotebook) {
        refs = FindReferenceMissions(task);
    }
    bool changed = false;
    if (!task.ddnaCompletedSent) {
        task.ddnaCompletedSent = true;
        changed = true;
        SendMissionEvent("missionCompleted", mission, task, IsNotebookMission(record.get(), mission),
                         receive);
    }
    for (const GameDDNAReferenceMission& ref : refs) {
        // A reference must itself be done. If the same task stands at 2 of 5 in another mission,
        // that mission gets no event and no mark, so it can still report later.
        if (ref.refTask == &task || ref.refMission->id == mission.id || ref.refTask->ddnaCompletedSent ||
            !TaskDone(*ref.refTask)) {
            continue;
        }
        ref.refTask->ddnaCompletedSent = true;
        changed = true;
        SendMissionEvent("missionCompleted", *ref.refMission, *ref.refTask, true, receive);
    }
    if (changed && record) {
        const fw::LooseCommit sent("an analytics event's sent marks on the missions; they pay nothing");
        record->SaveState();
    }
}

// Keeps no mark and saves nothing, so every call sends the event again. The given task is reported
// even if its start never was.
void GameDDNAManager::SendMissionFailedDDNA(const game::MissionData& mission, const game::TaskData& task,
                                            bool checkNotebook, const Parameters* extra) {
    auto record = recordStateModel();
    SendMissionEvent("missionFailed", mission, task, IsNotebookMission(record.get(), mission), extra);
    if (!checkNotebook) {
        return;
    }
    for (const GameDDNAReferenceMission& ref : FindReferenceMissions(task)) {
        // Other missions are told of the failure only if their start was reported, so no failure
        // appears there without a start before it.
        if (ref.refTask != &task && ref.refMission->id != mission.id && ref.refTask->ddnaStartedSent) {
            SendMissionEvent("missionFailed", *ref.refMission, *ref.refTask, true, extra);
        }
    }
}

// Follows the same rules as the failed event: no mark, no save, and references only where the
// start was sent.
void GameDDNAManager::SendMissionAbandonedDDNA(const game::MissionData& mission, const game::TaskData& task,
                                               bool checkNotebook, const Parameters* spend) {
    auto record = recordStateModel();
    SendMissionEvent("missionAbandoned", mission, task, IsNotebookMission(record.get(), mission), spend);
    if (!checkNotebook) {
        return;
    }
    for (const GameDDNAReferenceMission& ref : FindReferenceMissions(task)) {
        if (ref.refTask != &task && ref.refMission->id != mission.id && ref.refTask->ddnaStartedSent) {
            SendMissionEvent("missionAbandoned", *ref.refMission, *ref.refTask, true, spend);
        }
    }
}

// Reports a collected reward as a received trade. A reward of "Coin" and 50 gives type "GRIND",
// amount 50 and name "Coin"; a kind other than "Coin" or "Gem", the empty one included, gets
// "PREMIUM_GRIND".
void GameDDNAManager::SendDressageAchienementDDNA(const std::string& buttonID,
                                                  const std::string& achievementID,
                                                  const std::pair<std::string, int>& reward,
                                                  const Parameters* seasonParameters) {
    const std::string& name = reward.first;
    GameDDNADataBase data("achievement");
    data.AddEventData(ddnakeys::kButtonID, buttonID);
    data.AddEventData("achievementID", achievementID);
    data.AddEventData("achievementType", std::string("Dressage_competition"));
    data.AddEventData("virtualCurrencyType", std::string(name == "Coin"  ? "GRIND"
                                                         : name == "Gem" ? "PREMIUM"
                                                                         : "PREMIUM_GRIND"));
    data.AddEventData("virtualCurrencyAmount", reward.second);
    data.AddEventData("virtualCurrencyName", name.empty() ? std::string(ddnakeys::kNA) : name);
    data.AddEventData("transactionType", std::string("TRADE"));
    data.AddEventData("transactionName", std::string("collect"));
    data.AddEventData("transactionVectorAchievement", std::string("RECEIVED"));
    Parameters dressage;
    AddDressageValues(dressage, seasonParameters);
    // This event goes out without the competition type, which the shared helper always writes.
    dressage.erase("competitionType");
    data.AddEventData(dressage);
    // Must follow the dressage values: the base parameters carry a medals balance of 0, which is
    // dropped because the key is already set. With 12 medals from the season the event says 12.
    data.AddBaseParameters();
    data.Send();
}

// Unlike the achievement event this one keeps all five dressage values, the competition type among
// them. An empty competition id is sent as "NA".
void GameDDNAManager::SendDressageCompetitionDDNA(const std::string& buttonID,
                                                  const analytics::CompetitionDDNAParameter& competition,
                                                  const Parameters* seasonParameters) {
    GameDDNADataBase data("competition");
    data.AddEventData(ddnakeys::kButtonID, buttonID);
    data.AddEventData("competitionStatus", competition.Status);
    data.AddEventData("competitionResult", competition.Result);
    data.AddEventData("competitionMedalsResult", competition.MedalsResult);
    data.AddEventData("leaderboardPlace", competition.LeaderboardPlace);
    data.AddEventData("competitionID", competition.CompetitionID.empty() ? std::string(ddnakeys::kNA)
                                                                         : competition.CompetitionID);
    Parameters dressage;
    AddDressageValues(dressage, seasonParameters);
    data.AddEventData(dressage);
    // Comes after the dressage values so that the season's medals are not pushed out by the base
    // value of 0.
    data.AddBaseParameters();
    data.Send();
}

// The builder from Create is a temporary; Send copies what it needs before that temporary ends.
void GameDDNAManager::SendUiInteractionDDNA(int actionType, const std::string& uiName,
                                            const std::string& uiType) {
    GameDDNAUIInteraction::Create(actionType, uiName, uiType).Send();
}

// Adds the tutorial state at the moment of sending; without a record it is false.
void GameDDNAManager::SendRvImpressionDDNA(const std::string& origin, const std::string& type) {
    GameDDNADataBase data("rvImpression");
    data.AddEventData("rvOrigin", origin)
        .AddEventData("rvType", type)
        .AddEventData("isTutorial", IsTutorial());
    data.AddBaseParameters();
    data.Send();
}

// Carries the same fields as the impression event, so the two can be matched by origin and type.
void GameDDNAManager::SendRvWatchedDDNA(const std::string& origin, const std::string& type) {
    GameDDNADataBase data("rvWatched");
    data.AddEventData("rvOrigin", origin)
        .AddEventData("rvType", type)
        .AddEventData("isTutorial", IsTutorial());
    data.AddBaseParameters();
    data.Send();
}

void GameDDNAManager::SendShopEnterDDNA(const std::string& shopName, const std::string& shopSource,
                                        const std::string& shopID) {
    GameDDNADataBase data("shopEntered");
    data.AddEventData(ddnakeys::kShopSource, shopSource)
        .AddEventData(ddnakeys::kShopID, shopID)
        .AddEventData(ddnakeys::kShopName, shopName);
    // Adds the timers of the running offers, worked out at this moment, so the event shows what
    // was on sale when the shop opened.
    data.AddPackTimerParameter();
    data.AddBaseParameters();
    data.Send();
}

// The product "abc" gives "store_test_abc". This text is both the event's mission id and the stem
// of the stored click key, so changing it would cut off clicks already saved.
std::string GameDDNAManager::StoreTestKey(const std::string& productID) {
    return "store_test_" + productID;
}

std::string GameDDNAManager::StoreClickKey(const std::string& productID) {
    return StoreTestKey(productID) + "_click";
}

// Reuses the mission event's fields for a store test: the name field carries the stored click
// text, or "NotClicked" if none is stored, and the difficulty field the time of sending. An empty
// product id sends nothing.
void GameDDNAManager::SendStoreTestDDNA(const std::string& productID, const std::string& action) {
    if (productID.empty()) {
        return;
    }
    auto record = recordStateModel();
    // The record's clock is preferred; DateTime::Now serves only when there is no record.
    // SetStoreClickedTime chooses the same way, so the two times can be compared.
    const base::DateTime now = record ? record->nowTime() : base::DateTime::Now();
    GameDDNADataBase data("missionAvailable");
    data.AddEventData("missionID", StoreTestKey(productID));
    data.AddEventData("missionName", fw::LMPlayerPrefs::GetValue(StoreClickKey(productID), "NotClicked"));
    data.AddEventData("actionType", action);
    data.AddEventData("missionType", std::string("TestStoreDDNA"));
    data.AddEventData("missionDifficulty", base::Format("sendTime_{0}", OleDate(now)));
    data.AddBaseParameters();
    data.Send();
}

// Remembers the click under the product's click key for later store test events. A new click
// replaces the earlier one, so only the last time is kept.
void GameDDNAManager::SetStoreClickedTime(const std::string& productID) {
    if (productID.empty()) {
        return;
    }
    auto record = recordStateModel();
    const base::DateTime now = record ? record->nowTime() : base::DateTime::Now();
    fw::LMPlayerPrefs::SetValue(StoreClickKey(productID),
                                base::Format("store_click_{0}_{1}", productID, OleDate(now)));
    fw::LMPlayerPrefs::Save();
}

// Once the key is gone, the next store test event for the product says "NotClicked" again.
void GameDDNAManager::CleanStoreClickedTime(const std::string& productID) {
    fw::LMPlayerPrefs::DeleteKey(StoreClickKey(productID));
    fw::LMPlayerPrefs::Save();
}

void GameDDNAManager::set_curTask(const game::TaskData* task) {
    // Keeps its own copy, so the caller's task may change or go away afterwards. The copy is made
    // before the old one is released, so passing the current task itself works too.
    _curTask = task ? std::make_unique<game::TaskData>(*task) : nullptr;
}

// Asks the level source if one is set, then the record, and ends at 1 when there is neither.
int GameDDNAManager::PlayerLevel() const {
    if (_levelSource) {
        return _levelSource();
    }
    auto record = recordStateModel();
    return record ? record->level() : 1;
}

// Logs no analytics event: the text "intro" at level 7 becomes the crumb "intro_lv[7]", which is
// kept here and also passed to the crash tools when they are set.
void GameDDNAManager::SendGameProgressDDNA(const std::string& text) {
    const int level = PlayerLevel();
    const std::string crumb = base::Format("{0}_lv[{1}]", text, level);
    _breadcrumbs.push_back(crumb);
    if (_crashTools) {
        _crashTools->AddBreadCrumb(crumb);
    }
}

// Goes straight to MirraFlurry with the level alone, without the base parameters.
void GameDDNAManager::SendSessionStartDDNA() {
    analytics::MirraFlurry::LogEventDeltaDNA("sessionStart", {{"userLevel", PlayerLevel()}});
}

// Calls action once: with the first match, or with two nulls if there is none, so callers must
// handle null. Only an empty action gets no call.
void GameDDNAManager::FindRelatedMissionByTask(const RelatedMissionAction& action,
                                               const game::TaskData* task) {
    if (!action) {
        return;
    }
    // A null task means the one last stored by set_curTask; if that is missing too, the search is
    // skipped.
    const game::TaskData* wanted = task != nullptr ? task : _curTask.get();
    const std::vector<game::MissionData>* missions = _missionSource ? _missionSource() : nullptr;
    if (wanted != nullptr && missions != nullptr) {
        for (const game::MissionData& mission : *missions) {
            // Looks only at missions with status None, a narrower choice than in
            // FindReferenceMissions, which takes everything not complete.
            if (mission.status != game::MissionStatus::None) {
                continue;
            }
            for (const game::TaskData& open : mission.taskList) {
                if (open.status != game::MissionStatus::Complete && SameTask(open, *wanted)) {
                    action(&mission, &open);
                    // Leaves at the first match in list order, which also keeps the null call at
                    // the end from following a real one.
                    return;
                }
            }
        }
    }
    action(nullptr, nullptr);
}

} // namespace game
