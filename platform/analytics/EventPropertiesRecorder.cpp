/*
 * Splits an outgoing event in two: user properties are set first, then the event is recorded with
 * its parameters.
 */
#include "platform/analytics/EventPropertiesRecorder.h"

#include "platform/EventMigrationUtil.h"

namespace platform {

const std::set<std::string>& EventPropertiesRecorder::UserPropertyKeys() {
    return EventMigrationUtil::BaseParamKeys();
}

void EventPropertiesRecorder::RecordEventAndUserProperties(const std::string& eventName,
                                                           std::map<std::string, std::any> parameters) {
    // Extraction works on this method's own copy of the map, so the caller's parameters stay as
    // they were.
    if (const auto properties =
            EventMigrationUtil::ExtractUserProperties(&parameters, UserPropertyKeys(), KeepParamKeys())) {
        EventMigrationUtil::SetUserProperties(*properties);
    }
    EventMigrationUtil::RecordEvent(eventName, &parameters);
}

} // namespace platform
