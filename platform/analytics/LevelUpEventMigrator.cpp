/*
 * Builds the level-up event from the experience parameter, the previous level and the base
 * parameters.
 */
#include "platform/analytics/LevelUpEventMigrator.h"

#include "platform/EventMigrationUtil.h"

#include <algorithm>

namespace platform {

void LevelUpEventMigrator::MigrateEvent(const std::map<std::string, std::any>& parameters) {
    EventMigrationUtil::Params migrated;
    EventMigrationUtil::MigrateParam(parameters, migrated, "userXP", "user_xp");
    // Never below 1: level 8 gives 7, while levels 1 and 0 both give 1.
    migrated["prev_level"] = std::max(1, EventMigrationUtil::UserLevel() - 1);
    EventMigrationUtil::MigrateBaseParams(parameters, migrated);
    RecordEventAndUserProperties("level_up", std::move(migrated));
}

} // namespace platform
