#include "platform/EventMigrationUtil.h"

#include "platform/LMKAnalytics.h"
#include "studio/core/logging/LogUtil.h"

namespace platform {

void EventMigrationUtil::RecordEvent(const std::string& eventName,
                                     const std::map<std::string, std::any>* parameters) {
    studio::LogUtil::Log(LOG_TAG, studio::LogUtil::LogLevel::Verbose, "EventMigrationUtil->RecordEvent",
                         "record event: " + eventName);
    LMKAnalytics::LogEvent(TARGET_APP_ANALYTICS, eventName, parameters ? *parameters : LMKAnalytics::Parameters{},
                           false, false);
}

} // namespace platform
