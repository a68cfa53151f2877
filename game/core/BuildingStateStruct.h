#pragma once
// BuildingStateStruct: the state record of one map building: its level, its work timer and its
// upgrade timer. The building state manager owns the records; callers get the record itself and
// use it within the current call. The members are the record's stored JSON, in this order.

#include "game/core/BuildingState.h"
#include "game/core/BuildingType.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

namespace game {

struct BuildingStateStruct {
    BuildingType Type_ = BuildingType::None;
    int Level = 0; // 0: not built yet
    int firstUnlockLevel = 0;
    BuildingState NormalState;
    BuildingState UpgradeState;

    bool IsInUpgrade() const { return UpgradeState.State == BuildingState::Status::Progress; }
    bool IsInWorking() const { return NormalState.State == BuildingState::Status::Progress; }
    bool IsBusying() const { return IsInUpgrade() || IsInWorking(); }
    // Built, and neither timer running nor waiting to be collected.
    bool WorkEnable() const {
        return Level > 0 && NormalState.State == BuildingState::Status::Idle &&
               UpgradeState.State == BuildingState::Status::Idle;
    }
    // No upgrade running or waiting to be collected, and no finished work waiting either.
    bool UpgradeEnable() const {
        return UpgradeState.State == BuildingState::Status::Idle &&
               NormalState.State != BuildingState::Status::Finish;
    }
    // Work timer back to idle, its end a year in the past (no save, no signal).
    void DoMiniGameRecoverNormal() {
        NormalState.State = BuildingState::Status::Idle;
        NormalState.CountDownEndTime = YearAgo();
    }
    // Upgrade timer back to idle, its end a year in the past (no save, no signal).
    void DoUpgradeRecoverNormal() {
        UpgradeState.State = BuildingState::Status::Idle;
        UpgradeState.CountDownEndTime = YearAgo();
    }
    // The calendar's first year has none before it: its first moment is as far in the past.
    static base::DateTime YearAgo() {
        const base::DateTime now = base::DateTime::Now();
        return now.Year() > 1 ? now.AddYears(-1)
                              : base::DateTime::SpecifyKind(base::DateTime::MinValue, now.Kind());
    }

    HF_JSON_FIELDS(BuildingStateStruct, Type_, Level, firstUnlockLevel, NormalState, UpgradeState)
};

} // namespace game
