#pragma once
// GameDDNAManager: the game's progress breadcrumbs and the mission an analytics event belongs to.
// SendGameProgressDDNA formats "{0}_lv[{1}]" with the text and the player's level and adds it as a
// breadcrumb to the crash reports (no analytics event). The level comes from the level source the
// game sets, else the record (1 without either, a new player's level); the crash tools are the
// platform's, set by whoever binds them. It also keeps the breadcrumbs it sent, newest last, for
// tools and tests.
//
// FindRelatedMissionByTask looks a task up among the player's open missions, which the mission
// source the game sets gives (none until then).
//
// It also builds and sends the game's analytics events (missions, shop entries, rewarded videos,
// UI interactions, dressage, store tests) with the player values of the game record, and sends every
// record launched on MirraDDNASignals' launch signal through MirraFlurry. Mission started and
// completed events go out once per task: the task's ddnaStartedSent / ddnaCompletedSent flags are
// set and the record saved. One instance per engine world (Instance()).

#include "framework/services/platform/PlatformServices.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include "runtime/base/OrderedMap.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {
class GameRecordStateModel;
struct MissionData;
struct TaskData;
} // namespace game
namespace analytics {
struct CompetitionDDNAParameter;
} // namespace analytics

namespace game {

// A notebook mission and its task that match a task an event is about; valid until the record's
// mission list changes.
struct GameDDNAReferenceMission {
    game::MissionData* refMission = nullptr;
    game::TaskData* refTask = nullptr;
};

class GameDDNAManager : public studio::GeneralDefaultSingleton<GameDDNAManager> {
public:
    GameDDNAManager();
    ~GameDDNAManager();

    void SendGameProgressDDNA(const std::string& text);
    // The session-start analytics event "sessionStart" with the player's level ("userLevel").
    void SendSessionStartDDNA();

    // Called with the mission and the task that matched, or with two nulls; the pointers are valid
    // for the call only.
    using RelatedMissionAction =
        std::function<void(const game::MissionData* mission, const game::TaskData* task)>;
    // Finds the first open task (not Complete, in a mission still in progress) of the player's
    // missions with the task's mission type and, by type, the same building (build and upgrade
    // tasks), competition level (competition tasks) or activity (all others). A null task means
    // curTask. Always calls the action once, with nulls when nothing matches or there is no task.
    void FindRelatedMissionByTask(const RelatedMissionAction& action, const game::TaskData* task = nullptr);

    // The task of the activity now being played (null on the map); lookups without a task use it.
    const game::TaskData* curTask() const { return _curTask.get(); }
    // Keeps a copy; null clears it.
    void set_curTask(const game::TaskData* task);

    using Parameters = std::map<std::string, std::any>;

    // The game record, or none while there is no game database or record.
    std::shared_ptr<game::GameRecordStateModel> recordStateModel() const;

    // Adds "userLevel", "userXP", "horseName", "softCurrencyBalance", "hardCurrencyBalance",
    // "medalsBalance" and "energyBalance"; keys already present stay. Without a record the level
    // comes from the level source, the numbers are 0 and the horse name "NA".
    void AddBaseParaments(Parameters& parameters) const;
    // Reward kinds under their analytics names: "Gem", "Coin", "Energy" and "XP" become
    // "hardCurrency", "softCurrency", "energy" and "xp" followed by "Received" (or "Spend" when
    // received is false); other kinds keep their names. Amounts of the same name add up.
    static Parameters ConvertRewardDicToDDNADic(const base::OrderedMap<std::string, int>& rewards,
                                                bool received = true);
    static Parameters ConvertRewardDicToDDNADic(const std::map<std::string, int>& rewards,
                                                bool received = true);

    // The task becomes curTask and the mission (none: "NA") the free-play mission of transactions.
    void SetTaskInfo(const game::TaskData* task, const game::MissionData* mission);
    // The record's missions not yet claimed whose tasks match the task (as FindRelatedMissionByTask,
    // whatever the task's state), in record order.
    std::vector<GameDDNAReferenceMission> FindReferenceMissions(const game::TaskData& task) const;

    // "missionAvailable" for a notebook mission.
    void SendMissionAvailableDDNA(const game::MissionData& mission);
    // "missionStarted" for the mission and task (unless the task's started event went out before;
    // canRepeat sends again) and, with checkNotebook, for each notebook mission that references the
    // task and had none yet. Sets ddnaStartedSent and saves the record.
    void SendMissionStartedDDNA(const game::MissionData& mission, game::TaskData& task, bool checkNotebook,
                                const Parameters* spend = nullptr, bool canRepeat = false);
    // "missionCompleted" once per task (ddnaCompletedSent, saved), with the received rewards; with
    // checkNotebook also for the referencing notebook tasks that are done.
    void SendMissionCompletedDDNA(const game::MissionData& mission, game::TaskData& task, bool checkNotebook,
                                  const Parameters* receive = nullptr);
    // "missionFailed" / "missionAbandoned" for the mission and, with checkNotebook, for the
    // referencing notebook missions whose started event went out.
    void SendMissionFailedDDNA(const game::MissionData& mission, const game::TaskData& task,
                               bool checkNotebook, const Parameters* extra = nullptr);
    void SendMissionAbandonedDDNA(const game::MissionData& mission, const game::TaskData& task,
                                  bool checkNotebook, const Parameters* spend = nullptr);

    // "achievement" of a dressage reward claim. The dressage values ("eventWeek", "leagueID",
    // "medalsBalance", "timeInEvent") come from the season parameters given, else -1, "NA", 0, -1.
    void SendDressageAchienementDDNA(const std::string& buttonID, const std::string& achievementID,
                                     const std::pair<std::string, int>& reward,
                                     const Parameters* seasonParameters = nullptr);
    // "competition" of a dressage duel; "competitionType" comes with the season parameters ("NA").
    void SendDressageCompetitionDDNA(const std::string& buttonID, const analytics::CompetitionDDNAParameter& competition,
                                     const Parameters* seasonParameters = nullptr);

    // "uiInteraction": action type 1 is a click, any other an impression.
    void SendUiInteractionDDNA(int actionType, const std::string& uiName, const std::string& uiType);
    void SendRvImpressionDDNA(const std::string& origin, const std::string& type);
    void SendRvWatchedDDNA(const std::string& origin, const std::string& type);
    // "shopEntered" with the pack timers and the player values (the shop context is the caller's).
    void SendShopEnterDDNA(const std::string& shopName, const std::string& shopSource,
                           const std::string& shopID);

    // Store A/B test events: "missionAvailable" with the product's test key as "missionID" and the
    // stored click text ("NotClicked" without one) as "missionName".
    void SendStoreTestDDNA(const std::string& productID, const std::string& action);
    void SetStoreClickedTime(const std::string& productID);
    void CleanStoreClickedTime(const std::string& productID);
    static std::string StoreTestKey(const std::string& productID);
    static std::string StoreClickKey(const std::string& productID);

    // The player's level from the level source, else the record's; 1 without either.
    int PlayerLevel() const;
    void set_LevelSource(std::function<int()> source) { _levelSource = std::move(source); }
    // The player's missions; the result may be null (no record).
    void set_MissionSource(std::function<const std::vector<game::MissionData>*()> source) {
        _missionSource = std::move(source);
    }
    void set_CrashTools(std::shared_ptr<fw::ICrashTools> tools) { _crashTools = std::move(tools); }
    const std::vector<std::string>& Breadcrumbs() const { return _breadcrumbs; }

private:
    bool IsTutorial() const;
    void SendMissionEvent(const std::string& eventName, const game::MissionData& mission,
                          const game::TaskData& task, bool notebookMission, const Parameters* extra);

    std::function<int()> _levelSource;
    std::function<const std::vector<game::MissionData>*()> _missionSource;
    std::shared_ptr<fw::ICrashTools> _crashTools;
    std::vector<std::string> _breadcrumbs;
    std::unique_ptr<game::TaskData> _curTask;
};

} // namespace game
