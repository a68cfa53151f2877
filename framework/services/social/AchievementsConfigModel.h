#pragma once
// The achievements table: the games-service id of an achievement the game names, for the store the
// game runs in. Bound as a cross-context singleton by the main context.
#include "framework/data/ConfigModel.h"
#include "framework/services/social/AchievementsConfigData.h"

#include <string>

namespace fw {

class AchievementsConfigModel : public ConfigModel<AchievementsConfigData> {
public:
    // The achievementId of the first row with that name whose store is the current one or "all";
    // "" (logged as a warning) when no row matches.
    std::string GetAchievementId(const std::string& achievementName) const;
    static std::string GetStoreType();
};

} // namespace fw
