/*
 * Builds a renamed event by running a table of steps over the game event's parameters.
 */
#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

void KeyedEventMigrator::MigrateEvent(const Params& parameters) {
    Params migrated;
    for (const Step& step : _ownKeys) {
        if (step.group) {
            step.group(parameters, migrated);
        } else {
            EventMigrationUtil::MigrateParam(parameters, migrated, step.fromKey, step.toKey);
        }
    }
    // Checked before the extra groups run, since anything they added would hide that no own key
    // was found.
    if (migrated.empty()) {
        return;
    }
    for (Group group : _extraGroups) {
        group(parameters, migrated);
    }
    RecordEventAndUserProperties(_recordedEventName, std::move(migrated));
}

} // namespace platform
