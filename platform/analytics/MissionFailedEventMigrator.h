#pragma once
// MissionFailedEventMigrator: "missionFailed" to "mission_failed", a mission failed.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class MissionFailedEventMigrator : public KeyedEventMigrator {
public:
    MissionFailedEventMigrator()
        : KeyedEventMigrator(
              "missionFailed", "mission_failed",
              {Of(MissionIdGroup), Of(EventMigrationUtil::MigrateCompetitionLevelParams), Of(TaskIdGroup)},
              {EventMigrationUtil::MigrateBaseParams}) {}
};

} // namespace platform
