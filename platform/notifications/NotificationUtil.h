#pragma once
// NotificationUtil: the local-notification module's constants, the next moment of a repeating
// series, and its log, which writes under "[MW LocalNotif]" from the module's threshold up.
// Static; main thread.

#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"
#include "studio/core/logging/LogUtil.h"

#include <string>

namespace platform {

class NotificationUtil {
public:
    static constexpr const char* CATEGORY_ID = "General";
    static constexpr const char* SENDER_ID_EVENT_TRIGGER = "ddna_event_trigger";
    static constexpr const char* SENDER_ID_IN_GAME = "in_game";
    static constexpr const char* LOG_TAG = "[MW LocalNotif]";

    // The fire time when it is ahead or the series does not repeat; else the series' next moment
    // after now, or MinValue where that moment is past the calendar.
    static base::DateTime GetNextFireTime(base::DateTime fireTime, base::TimeSpan repeatInterval);
    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message);
};

} // namespace platform
