#pragma once
// BuildingStateManager: the state records of the map's buildings (level, work and upgrade timers)
// and the production queues of the producing buildings. One component on the start module's
// object, bound as a value in the game context: callers reach it with
// studio::MirraRoot::TryGetInstance<game::BuildingStateManager>() and use the answer within the
// current call. The engine owns the component; the manager owns the records and stores them in the
// building record (BuildingRecordStateModel) once it is initialised.
//
// Timers end on the game clock (base::DateTime::Now()). Once BeginCheckState was called, every
// 11th frame checks them: finished work and upgrades complete (mission report, state, signals) and
// the queues deliver what is done.

#include "game/core/ActivityType.h"
#include "game/core/BuildingStateStruct.h"
#include "game/map/ProduceQueData.h"
#include "game/map/QueControl.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct BuildingRecordData;
class PlayerAction;

// What a BuildingStateManager holds once it runs; a clone of its template starts without it.
struct BuildingStateManagerRun {
    // (building, activity) when a work timer completed.
    inject::Signal<BuildingType, ActivityType> MiniGameCompleteSignal;
    // (building) when its upgrade completed.
    inject::Signal<BuildingType> UpgradeCompleteSignal;
    // (building, from state, to state) of a work timer.
    inject::Signal<BuildingType, BuildingState::Status, BuildingState::Status> BuildingMiniGameStateChageSignal;
    // (building, from state, to state) of an upgrade timer.
    inject::Signal<BuildingType, BuildingState::Status, BuildingState::Status>
        BuildingUpgradeStateChageSignal;
};

struct BuildingStateManagerHeld {
    bool _inited = false;
    bool _checkBegun = false;
    int _saveInterval = 0;
    int _frames = 0;
    int _checks = 0;
    bool _saveOwed = false;
    int _saveCount = 0;
};

class BuildingStateManager : public engine::MonoBehaviour,
                             public base::FreshOnCopyFields<BuildingStateManagerRun>,
                             private base::FreshOnCopyFields<BuildingStateManagerHeld> {
    HF_COMPONENT(BuildingStateManager, "game::BuildingStateManager")
public:
    static constexpr int CheckFrameInterval = 11;

    BuildingStateManager() = default;
    BuildingStateManager(const BuildingStateManager&) = default;

    // The building types the manager keeps states for: 1 to 16 but the competition.
    static const std::vector<BuildingType>& initTypes();

    // The production queues.
    game::QueControl QueControl;

    // Loads the stored building record (the first time, or again with force), adds the records and
    // queues that are missing and saves when something changed (always with force). From here on
    // SaveData writes. Without a building record model the states stay in memory. A level above the
    // design table's top plays as the top (logged) and is written back as stored; a timer ending
    // more than 366 days after the clock ends at the clock (logged, not stored for that alone).
    void Init(bool force = false);
    bool inited() const { return _inited; }

    // The state record of the building (the record itself), or null when it has none.
    BuildingStateStruct* GetBuildingStateStruct(BuildingType type);
    // Adds the record, or replaces the one of its building type (no save).
    void SetBuildingStateStruct(const BuildingStateStruct& state);
    // Every state record, in building-type order.
    std::vector<BuildingStateStruct*> AllBuildingState();
    // The building's production queue, or null when it has none.
    ProduceQueData* GetQueData(BuildingType type);

    // --- Checks ---
    // Turns the periodic checks on (the first call only), with a save interval of 4 checks.
    void BeginCheckState();
    bool checkBegun() const { return _checkBegun; }
    int saveInterval() const { return _saveInterval; }
    // With the game clock: the queues deliver, then every work timer (not of a queue building) and
    // every upgrade timer whose end has passed completes; saves when anything changed.
    void DoCheckBuildingState();

    // --- Work timers ---
    // Starts the work timer of the activity's building (end = game clock + the activity's time):
    // Idle to Progress, the state change signal, save. An activity no building runs is only logged;
    // a building whose work timer is not idle is left as it is (logged).
    void DoStartMiniGame(ActivityType activity);
    // The activity's building is known and its work is idle (a timer may start).
    bool IsWorkIdle(ActivityType activity);
    // Completes the running work of the building now (time up or rushed): mission report, state
    // Finish, MiniGameCompleteSignal, state change (Progress to Finish), save. Nothing unless the
    // work runs.
    void DoMiniGameComplete(BuildingType type);
    // Collects finished work: a work timer still running completes first; then the timer goes
    // back to idle (its end a year in the past), the state change (Finish to Idle) is raised and the
    // states are saved. Nothing for a building without a state record or with nothing finished.
    void DoMiniGameRecover(BuildingType type, ActivityType activity);

    // --- Upgrade timers ---
    // Starts the upgrade timer: Progress, its end the game clock plus the seconds; raises the upgrade
    // state change (Idle to Progress) and saves. Nothing for a building without a state record or
    // whose upgrade timer is not idle (logged).
    void DoStartUpgrade(BuildingType type, int upgradeSeconds);
    // Completes the upgrade now: mission report with the new level, level + 1, upgrade state
    // Finish, UpgradeCompleteSignal, upgrade state change (to Finish), save. Refused (logged) when
    // an upgrade finished already waits to be collected.
    void DoUpgradeComplete(BuildingType type);
    // Collects the upgrade: a running one completes first (the building reaches its next level);
    // then the upgrade timer goes back to idle, the upgrade state change (Finish to Idle) is raised
    // and the states are saved. Nothing for a building without a state record or with nothing
    // finished (the change to idle is what grants the upgrade's experience).
    void DoUpgradeRecover(BuildingType type);

    // --- Production ---
    // Queues one slot of the activity's product in the building's queue (paying its recipe) and
    // saves when it was queued.
    QueControl::AddResult DoAddProduce(BuildingType type, ActivityType activity);

    // --- Who is busy ---
    // The care buildings whose activity can be done now (cleaning centre with enough water, feeding
    // house when the feeding plan is in stock, stable with horseshoes or wheat); never empty.
    std::vector<BuildingType> GetAvailableSatisfyScenes();
    // A working building that occupies the horse (the girl), or null.
    BuildingStateStruct* HorseWorkBuilding();
    BuildingStateStruct* GirlWorkBuilding();
    bool GetHorseIsIdle() { return HorseWorkBuilding() == nullptr; }
    bool GetGirlIsIdle() { return GirlWorkBuilding() == nullptr; }
    // Another working building that keeps the same animal busy as the building would: the working
    // horse ring for the horse's buildings, the working riding centre for the rider's; null when
    // that is the building itself or the type belongs to neither.
    BuildingStateStruct* GetRelativeWorkingBuilding(BuildingType type);

    // --- Storage ---
    // Saves all building states into the building record once the manager is initialised.
    void SaveData();
    // The states and queues held now, put back by RestoreRecord when an action that changed them is
    // undone (in memory only; records handed out before are then no longer valid).
    BuildingRecordData SnapshotRecord() const;
    void RestoreRecord(const BuildingRecordData& record);
    // Takes the states and their stored record part in a player action, so that a refused commit
    // puts both back.
    void TakePartIn(PlayerAction& action);
    // How many times a save was asked for (tools and tests).
    int saveCount() const { return _saveCount; }
    // The JSON text of all building states and queues (the cloud save's copy).
    std::string DataJson();
    // Restores the building states and queues from a cloud copy and saves when they changed. A copy
    // that is not one (bad JSON, unknown or repeated building types, negative levels, unknown timer
    // states, bad queues) is refused whole: logged, false, nothing changed. A copy made before the
    // clock was set back or the table lowered is taken and repaired as at start-up.
    bool ResumeDataByJson(const std::string& json);
    // Reads a cloud copy and checks it against the game's buildings; none, with the reason, when it
    // is refused. A timer or queue slot ending more than 366 days after `now` ends at `now`.
    static std::optional<BuildingRecordData> ReadCloudCopy(const std::string& json, const base::DateTime& now,
                                                           std::string* why);

    void Start() override;
    void Update() override;

private:
    // The building an activity runs in, or None.
    static BuildingType ActivityBuilding(ActivityType activity);
    // Seconds of the activity in its building (180 when the table cannot tell).
    static int ActivitySeconds(BuildingType type, ActivityType activity);
    void CompleteWork(BuildingStateStruct& state);
    void CompleteUpgrade(BuildingStateStruct& state);
    // Adds the records and queues missing; true when it added one.
    bool AddMissing();
    BuildingRecordData ToRecord() const;
    // Puts a checked record's states and queues in place: a timer ending more than 366 days after
    // `now` ends at `now`, a level above the table's top plays as the top and is kept for writing.
    void Take(const BuildingRecordData& record, const base::DateTime& now, const char* where);
    // Replaces the states and queues with a checked record's.
    void Apply(const BuildingRecordData& record);
    static void WireActivityTableSources();

    std::map<BuildingType, BuildingStateStruct> _states;
    // Stored levels above the design table's top, written back in place of the top.
    std::map<BuildingType, int> _keptLevels;
};

} // namespace game
