// The building timers: the periodic check, the work and upgrade timers and the production queues.
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingStateManagerInternal.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace game {

namespace {

using building_state_detail::GameNow;
using building_state_detail::TypeNumber;

// The game's clock that many seconds of real time from now (a countdown's end), in local time, held
// at the calendar's ends.
base::DateTime GameNowAfter(std::int64_t seconds) {
    // The span is saturated before it is added, so a huge number of seconds stops at the
    // calendar's end instead of overflowing.
    const base::TimeSpan span = base::SaturatedSpanFromSeconds(seconds);
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Without a record the span is added in UTC and converted last, so a change to summer time
    // does not shorten or lengthen the countdown. Where clocks jump from 02:00 to 03:00, 3600 s
    // from 01:30 end at 03:30 local time.
    return record ? record->nowTimeAfter(span)
                  : base::AddSaturated(base::DateTime::UtcNow(), span).ToLocalTime();
}

using Status = BuildingState::Status;

// Level 0 stands for a skill that is no object, has no level or has one that is not an integer;
// CompleteWork reports the same 0 for activities without a skill.
int SkillLevel(const json::Tree& skill) {
    if (!skill.is_object()) {
        return 0;
    }
    auto it = skill.find("level");
    return it != skill.end() && it->is_number_integer() ? it->get<int>() : 0;
}

} // namespace

namespace {

// The change runs inside a PlayerAction when there is a database to commit to. Returning early
// from the change is no failure: a start refused because the timer is busy still ends in a commit
// that returns true.
void TimerChangeTogether(BuildingStateManager& manager, const std::string& name,
                         const std::function<void()>& change) {
    // A timer's change, what its signals' listeners grant (missions, experience) and the building
    // record reach the file in one commit; inside a caller's action it joins the caller's.
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // With any of these missing there is nothing to commit into, so the change is made directly
    // and its own SaveData call is all that follows.
    if (!record || !record->_gameDB || !studio::MirraRoot::TryGetInstance<BuildingRecordStateModel>()) {
        change();
        return;
    }
    PlayerAction action(name, record);
    // Must come before Commit: the states have to be recorded while they are still unchanged, or a
    // refused commit could not put them back.
    manager.TakePartIn(action);
    action.Commit([&] {
        change();
        return true;
    });
}

} // namespace

// --- Checks ---

void BuildingStateManager::BeginCheckState() {
    // A repeated call must stop here, since resetting the frame count would push the next check
    // back each time.
    if (_checkBegun) {
        return;
    }
    _checkBegun = true;
    _saveInterval = 4;
    _frames = 0;
}

void BuildingStateManager::Update() {
    // Frames are counted only once the checks have begun, as the first test ends the expression
    // early. The first check comes on frame 11, the next on frame 22.
    if (!_checkBegun || ++_frames % CheckFrameInterval != 0) {
        return;
    }
    ++_checks;
    // Compared below to see whether this check already asked for a save; if it did, a retry in the
    // same frame would only repeat it.
    const int savesBefore = _saveCount;
    DoCheckBuildingState();
    // A save that failed is tried again every few checks, not at every one.
    if (_saveOwed && _saveCount == savesBefore && _saveInterval > 0 && _checks % _saveInterval == 0) {
        const fw::LooseCommit retry("a building save that failed is tried again with what memory holds");
        SaveData();
    }
}

void BuildingStateManager::DoCheckBuildingState() {
    const base::DateTime now = GameNow();
    // A first pass that only reads. It spares the usual check, with nothing due, the cost of
    // opening an action and recording all states. Its conditions must stay the same as those in
    // the lambda below, or due timers would be missed.
    bool due = QueControl.HasDue(now);
    for (const auto& [type, state] : _states) {
        due = due ||
              (state.IsInWorking() && !QueControl::IsQueBuilding(type) &&
               state.NormalState.CountDownEndTime <= now) ||
              (state.IsInUpgrade() && state.UpgradeState.CountDownEndTime <= now);
    }
    if (!due) {
        return;
    }
    // Works with the time taken above and does not read the clock again, so what was found due is
    // what gets completed.
    auto check = [this, now] {
        // Queues deliver before the timers complete, and they handle the end times of queue
        // buildings; that is why the loop leaves out the work timers of those buildings.
        bool changed = QueControl.UpdateQue(now);
        for (auto& [type, state] : _states) {
            if (state.IsInWorking() && !QueControl::IsQueBuilding(type) &&
                state.NormalState.CountDownEndTime <= now) {
                // Signals are dispatched from in here while the loop walks the map. Listeners may
                // change a record's fields or add a record, but erasing the current one would
                // invalidate the iterator.
                CompleteWork(state);
                changed = true;
            }
            // Not an else branch: work and upgrade are separate timers, and both can complete for
            // one building in the same check.
            if (state.IsInUpgrade() && state.UpgradeState.CountDownEndTime <= now) {
                CompleteUpgrade(state);
                changed = true;
            }
        }
        if (changed) {
            SaveData();
            // A save still owed fails the action, which puts states and queues back as they were.
            // The timers are then still due, and the next check tries them again.
            return !_saveOwed;
        }
        return true;
    };
    // The delivered goods and the emptied slots reach the file in one commit: a stop between them
    // would deliver the same slot again at the next start.
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Without a game record there is nothing to commit to, so the check runs directly and its
    // result is dropped.
    if (!record) {
        check();
        return;
    }
    PlayerAction action("building check", record);
    TakePartIn(action);
    action.Commit(check);
}

// --- Work timers ---

BuildingType BuildingStateManager::ActivityBuilding(ActivityType activity) {
    // Activities that share a building share its one work timer: while CleanComb runs, CleanHair
    // cannot start. None from the default makes DoStartMiniGame log and IsWorkIdle answer false.
    switch (activity) {
    case ActivityType::FeedHorse:
        return BuildingType::FeedingHouse;
    case ActivityType::Picnic:
        return BuildingType::Picnic;
    case ActivityType::CleanComb:
    case ActivityType::CleanHair:
        return BuildingType::CleaningCenter;
    case ActivityType::ChangeHorseshoe:
    case ActivityType::CleaningStable:
        return BuildingType::Stable;
    case ActivityType::Car:
        return BuildingType::Truck;
    case ActivityType::TrainObstacle:
    case ActivityType::TrainRunning:
        return BuildingType::HorseRing;
    case ActivityType::TrainRiding:
        return BuildingType::RidingCenter;
    default:
        return BuildingType::None;
    }
}

int BuildingStateManager::ActivitySeconds(BuildingType type, ActivityType activity) {
    constexpr int kFallback = 180;
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    if (activities == nullptr || !activities->isLoaded()) {
        engine::Debug::LogError(
            "BuildingStateManager->DoStartMiniGame: the activities table is not loaded; the "
            "timer runs 180 s");
        return kFallback;
    }
    try {
        // A negative time becomes 0, which ends the timer at the moment it starts, so the next
        // check already finds it due.
        return std::max(
            0, static_cast<int>(activities->SceneMiniGameTime(TypeNumber(type), static_cast<int>(activity))));
    } catch (...) {
        engine::Debug::LogError("BuildingStateManager->DoStartMiniGame: the activity time is not a number (" +
                                base::ExceptionText(std::current_exception()) + "); the timer runs 180 s");
        return kFallback;
    }
}

bool BuildingStateManager::IsWorkIdle(ActivityType activity) {
    const BuildingType type = ActivityBuilding(activity);
    const BuildingStateStruct* state = type == BuildingType::None ? nullptr : GetBuildingStateStruct(type);
    // Finished work that nobody has collected is not idle either, so a new timer must wait for
    // DoMiniGameRecover.
    return state != nullptr && state->NormalState.State == Status::Idle;
}

void BuildingStateManager::DoStartMiniGame(ActivityType activity) {
    TimerChangeTogether(*this, "start work of activity " + std::to_string(static_cast<int>(activity)), [&] {
        const BuildingType type = ActivityBuilding(activity);
        if (type == BuildingType::None) {
            engine::Debug::LogError("--------Input Correct ActivityType");
            return;
        }
        BuildingStateStruct* state = GetBuildingStateStruct(type);
        if (state == nullptr) {
            engine::Debug::LogError(base::Format(
                "BuildingStateManager->DoStartMiniGame: building {0} has no state", TypeNumber(type)));
            return;
        }
        if (state->NormalState.State != Status::Idle) {
            engine::Debug::LogError(
                base::Format("BuildingStateManager->DoStartMiniGame: the work of building {0} is "
                             "not idle (state {1}); it is left as it is",
                             TypeNumber(type), static_cast<int>(state->NormalState.State)));
            return;
        }
        const int seconds = ActivitySeconds(type, activity);
        state->NormalState.State = Status::Progress;
        // Stored because completion is told only the building; CompleteWork reads the activity
        // back from here to choose the mission and the skill.
        state->NormalState.Type = static_cast<int>(activity);
        state->NormalState.CountDownEndTime = GameNowAfter(seconds);
        // Sent after all three fields are set, so listeners see the running timer, and before the
        // save, so that what they change in the states is stored with it.
        BuildingMiniGameStateChageSignal.Dispatch(type, Status::Idle, Status::Progress);
        SaveData();
    });
}

// Expects running work, which its callers check first, and does not save: that is left to them, so
// the periodic check can complete several buildings with one save.
void BuildingStateManager::CompleteWork(BuildingStateStruct& state) {
    // Building and activity are copied before the signals go out, so a listener that collects the
    // work or starts a new timer does not change what the second signal reports.
    const BuildingType type = state.Type_;
    const auto activity = static_cast<ActivityType>(state.NormalState.Type);
    int level = 0;
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        // Only the three training activities carry a skill level; the others report 0.
        if (activity == ActivityType::TrainObstacle) {
            level = SkillLevel(record->jumpSkill());
        } else if (activity == ActivityType::TrainRunning) {
            level = SkillLevel(record->staminaSkill());
        } else if (activity == ActivityType::TrainRiding) {
            level = SkillLevel(record->speedSkill());
        }
    }
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->CompleteSceneActivityMission(MissionType::CompleteScene, activity, level);
    }
    // Set before the signals because a listener may collect at once, which needs Finish. Set
    // afterwards, it would turn the collected timer from idle back to finished.
    state.NormalState.State = Status::Finish;
    MiniGameCompleteSignal.Dispatch(type, activity);
    BuildingMiniGameStateChageSignal.Dispatch(type, Status::Progress, Status::Finish);
}

void BuildingStateManager::DoMiniGameComplete(BuildingType type) {
    TimerChangeTogether(*this, "complete work of building " + std::to_string(TypeNumber(type)), [&] {
        BuildingStateStruct* state = GetBuildingStateStruct(type);
        // Work already finished stops here as well, so a second call does not report the mission
        // twice.
        if (state == nullptr || !state->IsInWorking()) {
            return;
        }
        CompleteWork(*state);
        SaveData();
    });
}

void BuildingStateManager::DoMiniGameRecover(BuildingType type, ActivityType) {
    TimerChangeTogether(*this, "collect work of building " + std::to_string(TypeNumber(type)), [&] {
        BuildingStateStruct* state = GetBuildingStateStruct(type);
        if (state == nullptr) {
            return;
        }
        // Running work is not dropped but passes through Finish, so listeners get both changes:
        // Progress to Finish, then Finish to Idle.
        if (state->IsInWorking()) {
            CompleteWork(*state);
            // A listener of the completion may have collected it already.
            state = GetBuildingStateStruct(type);
            if (state == nullptr || state->NormalState.State != Status::Finish) {
                // The completion itself still has to be stored, although there is nothing left to
                // collect.
                SaveData();
                return;
            }
        } else if (state->NormalState.State != Status::Finish) {
            return; // nothing to collect
        }
        state->DoMiniGameRecoverNormal();
        BuildingMiniGameStateChageSignal.Dispatch(type, Status::Finish, Status::Idle);
        SaveData();
    });
}

// --- Upgrade timers ---

void BuildingStateManager::DoStartUpgrade(BuildingType type, int upgradeSeconds) {
    TimerChangeTogether(*this, "start upgrade of building " + std::to_string(TypeNumber(type)), [&] {
        BuildingStateStruct* state = GetBuildingStateStruct(type);
        if (state == nullptr) {
            return;
        }
        // Only the upgrade timer is tested, so an upgrade may start while the building's work is
        // still running.
        if (state->UpgradeState.State != Status::Idle) {
            engine::Debug::LogError(
                base::Format("BuildingStateManager->DoStartUpgrade: the upgrade of building {0} is "
                             "not idle (state {1}); it is left as it is",
                             TypeNumber(type), static_cast<int>(state->UpgradeState.State)));
            return;
        }
        state->UpgradeState.State = Status::Progress;
        // A negative duration counts as 0, so the upgrade is due at the next check.
        state->UpgradeState.CountDownEndTime = GameNowAfter(std::max(0, upgradeSeconds));
        BuildingUpgradeStateChageSignal.Dispatch(type, Status::Idle, Status::Progress);
        SaveData();
    });
}

void BuildingStateManager::CompleteUpgrade(BuildingStateStruct& state) {
    const BuildingType type = state.Type_;
    // Kept for the signal because DoUpgradeComplete also lets an idle timer through; the change
    // then reads Idle to Finish and not Progress to Finish.
    const Status from = state.UpgradeState.State;
    // A building stored above the table's top plays at the top: the upgrade counts from the kept
    // level, which stays the stored one, and the building goes on playing at the top.
    const auto kept = _keptLevels.find(type);
    // A kept level counts only while it is higher than the played one. With a table top of 10 and
    // a stored 12, the building plays at 10, the upgrade reports 13, the kept level becomes 13 and
    // state.Level stays 10.
    const bool aboveTop = kept != _keptLevels.end() && kept->second > state.Level;
    const int level = (aboveTop ? kept->second : state.Level) + 1;
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        // Reaching level 1 from 0 is the building being built; each later level is reported as an
        // upgrade.
        missions->CompleteBuildingMission(
            level == 1 ? MissionType::BuildBuilding : MissionType::UpgradeBuilding, type, level);
    }
    if (aboveTop) {
        kept->second = level;
    } else {
        state.Level = level;
    }
    // Set before the signals for the same reason as in CompleteWork: a listener may collect the
    // upgrade during the dispatch.
    state.UpgradeState.State = Status::Finish;
    UpgradeCompleteSignal.Dispatch(type);
    BuildingUpgradeStateChageSignal.Dispatch(type, from, Status::Finish);
}

void BuildingStateManager::DoUpgradeComplete(BuildingType type) {
    TimerChangeTogether(*this, "complete upgrade of building " + std::to_string(TypeNumber(type)), [&] {
        BuildingStateStruct* state = GetBuildingStateStruct(type);
        if (state == nullptr) {
            return;
        }
        // Only Finish is refused. Without this test each further call would add another level
        // before the first one is collected.
        if (state->UpgradeState.State == Status::Finish) {
            engine::Debug::LogError(
                base::Format("BuildingStateManager->DoUpgradeComplete: the upgrade of building {0} "
                             "waits to be collected; the level stays {1}",
                             TypeNumber(type), state->Level));
            return;
        }
        CompleteUpgrade(*state);
        SaveData();
    });
}

void BuildingStateManager::DoUpgradeRecover(BuildingType type) {
    TimerChangeTogether(*this, "collect upgrade of building " + std::to_string(TypeNumber(type)), [&] {
        BuildingStateStruct* state = GetBuildingStateStruct(type);
        if (state == nullptr) {
            return;
        }
        // A running upgrade gains its level here first, so collecting early does not lose it.
        if (state->IsInUpgrade()) {
            CompleteUpgrade(*state);
            // A listener of the completion may have collected it already.
            state = GetBuildingStateStruct(type);
            if (state == nullptr || state->UpgradeState.State != Status::Finish) {
                // The listener has already taken the timer on from Finish; the new level must
                // still be saved, but going on would raise the change to Idle a second time.
                SaveData();
                return;
            }
        } else if (state->UpgradeState.State != Status::Finish) {
            return; // nothing to collect
        }
        // The timer goes back to idle before the signal, so a listener that starts the next
        // upgrade finds it free.
        state->DoUpgradeRecoverNormal();
        BuildingUpgradeStateChageSignal.Dispatch(type, Status::Finish, Status::Idle);
        SaveData();
    });
}

// --- Production ---

game::QueControl::AddResult BuildingStateManager::DoAddProduce(BuildingType type, ActivityType activity) {
    const BuildingStateStruct* state = GetBuildingStateStruct(type);
    int playerLevel = 1;
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        playerLevel = record->level();
    }
    // A building without a state record asks the queue with level 0, and without a game record the
    // player counts as level 1; whether that is enough is decided in AddProduce.
    const int buildingLevel = state != nullptr ? state->Level : 0;
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        const auto result = QueControl.AddProduce(type, activity, buildingLevel, playerLevel, GameNow());
        if (result == game::QueControl::AddResult::Added) {
            SaveData();
        }
        return result;
    }
    // The recipe's goods and the new slot reach the file in one commit; a failed commit puts both back.
    auto result = game::QueControl::AddResult::NoQueue;
    PlayerAction action("queue " + std::to_string(TypeNumber(type)), record);
    TakePartIn(action);
    const bool stored = action.Commit([&] {
        // The outcome is carried out through result because the lambda's own return value only
        // tells Commit whether to keep the change.
        result = QueControl.AddProduce(type, activity, buildingLevel, playerLevel, GameNow());
        if (result == game::QueControl::AddResult::Added) {
            SaveData();
            return !_saveOwed;
        }
        // An answer other than Added is not a failed commit: it returns true and reaches the
        // caller unchanged through result.
        return true;
    });
    // The slot was queued but could not be stored, and the goods and the queue were put back. The
    // caller must not see Added for a slot that no longer exists, so it gets NoInventory.
    if (!stored && result == game::QueControl::AddResult::Added) {
        return game::QueControl::AddResult::NoInventory;
    }
    return result;
}

} // namespace game
