#pragma once
// The leaderboards table: the games-service id of a leaderboard the game names, for the store the
// game runs in. Bound as a cross-context singleton by the main context.
#include "framework/data/ConfigModel.h"
#include "framework/services/social/LeaderboardConfigData.h"

#include <string>

namespace fw {

class LeaderboardConfigModel : public ConfigModel<LeaderboardConfigData> {
public:
    // The leaderboardId of the first row with that name whose store is the current one or "all";
    // "" (logged as a warning) when no row matches.
    std::string GetLeaderboardId(const std::string& leaderboardName) const;
    static std::string GetStoreType();
};

} // namespace fw
