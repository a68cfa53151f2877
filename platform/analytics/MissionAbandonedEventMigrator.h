#pragma once
// MissionAbandonedEventMigrator: "missionAbandoned" to "mission_abandoned", a mission given up.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class MissionAbandonedEventMigrator : public KeyedEventMigrator {
public:
    MissionAbandonedEventMigrator()
        : KeyedEventMigrator(
              "missionAbandoned", "mission_abandoned",
              {Of(MissionIdGroup), Of(EventMigrationUtil::MigrateCompetitionLevelParams), Of(TaskIdGroup)},
              {EventMigrationUtil::MigrateBaseParams}) {}
};

} // namespace platform
