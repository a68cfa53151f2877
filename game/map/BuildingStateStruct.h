#pragma once
// BuildingStateStruct: the state record of one map building: its level, its work timer and its
// upgrade timer. The building state manager owns the records; callers get the record itself and
// use it within the current call.

#include "game/map/BuildingType.h"
#include "runtime/base/DateTime.h"

namespace game {

// One timer of a building (its work or its upgrade).
struct BuildingState {
    enum class Status { Idle = 0, Progress = 1, Finish = 2 };
    Status State = Status::Idle;
    base::DateTime CountDownEndTime;
    int Type = 0; // the activity the building offers now
};

struct BuildingStateStruct {
    BuildingType Type_ = BuildingType::None;
    int Level = 0; // 0: not built yet
    int firstUnlockLevel = 0;
    BuildingState NormalState;
    BuildingState UpgradeState;

    bool IsInUpgrade() const { return UpgradeState.State == BuildingState::Status::Progress; }
    bool IsInWorking() const { return NormalState.State == BuildingState::Status::Progress; }
    bool IsBusying() const { return IsInUpgrade() || IsInWorking(); }
    // Upgrade timer back to idle, its end a year in the past (no save, no signal).
    void DoUpgradeRecoverNormal() {
        UpgradeState.State = BuildingState::Status::Idle;
        UpgradeState.CountDownEndTime = base::DateTime::Now().AddYears(-1);
    }
};

} // namespace game
