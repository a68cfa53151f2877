#pragma once
// CompetitionEventMigrator: "competition" to "competition", a competition played (recorded under the game
// event's own name). Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class CompetitionEventMigrator : public KeyedEventMigrator {
public:
    CompetitionEventMigrator()
        : KeyedEventMigrator("competition", "competition",
                             {Of(EventMigrationUtil::MigrateCompetitionResultParams),
                              Key("competitionStatus", "competition_status"),
                              Key("competitionMedalsResult", "competition_medals_result"),
                              Key("leaderboardPlace", "leaderboard_place"),
                              Key("competitionID", "competition_id"),
                              Key("competitionType", "competition_type")},
                             {EventMigrationUtil::MigrateBaseParams, EventMigrationUtil::MigrateButtonParams,
                              EventMigrationUtil::MigrateCompetitionLeagueParams}) {}
};

} // namespace platform
