#pragma once
// MissionAvailableEventMigrator: "missionAvailable" to "mission_available", a mission offered.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class MissionAvailableEventMigrator : public KeyedEventMigrator {
public:
    MissionAvailableEventMigrator()
        : KeyedEventMigrator("missionAvailable", "mission_available",
                             {Of(MissionIdGroup), Of(EventMigrationUtil::MigrateMissionContentParams)},
                             {EventMigrationUtil::MigrateBaseParams}) {}
};

} // namespace platform
