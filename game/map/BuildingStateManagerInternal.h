#pragma once
// What the parts of BuildingStateManager (storage, timers) share; for its sources only.

#include "game/core/GameRecordStateModel.h"
#include "game/core/BuildingType.h"
#include "runtime/base/DateTime.h"
#include "studio/core/modules/MirraRoot.h"

namespace game::building_state_detail {

// The game's clock: the device clock with the record's time shift (the debug clock), the one the
// panels, plots and missions read too.
inline base::DateTime GameNow() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->nowTime() : base::DateTime::Now();
}

inline int TypeNumber(BuildingType type) {
    return static_cast<int>(type);
}

// The highest level the design table has for the building (a generous bound without the table).
int TopLevel(BuildingType type);

} // namespace game::building_state_detail
