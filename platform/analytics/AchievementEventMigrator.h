#pragma once
// AchievementEventMigrator: "achievement" to "achievement", an achievement reached (recorded under the game
// event's own name). Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class AchievementEventMigrator : public KeyedEventMigrator {
public:
    AchievementEventMigrator()
        : KeyedEventMigrator(
              "achievement", "achievement",
              {Key("achievementID", "achievement_id"), Key("achievementPoints", "achievement_points"),
               Key("achievementRank", "achievement_rank"), Key("achievementType", "achievement_type")},
              {EventMigrationUtil::MigrateBaseParams, EventMigrationUtil::MigrateButtonParams,
               EventMigrationUtil::MigrateCompetitionLeagueParams}) {}
};

} // namespace platform
