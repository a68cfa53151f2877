/*
 * Works out the next moment of a repeating series and filters the module's log by level.
 */
#include "platform/notifications/NotificationUtil.h"

#include "platform/notifications/LocalNotificationDebugData.h"
#include "runtime/base/SaturatedTime.h"

#include <optional>

namespace platform {

base::DateTime NotificationUtil::GetNextFireTime(base::DateTime fireTime, base::TimeSpan repeatInterval) {
    // The device repeats on real time: the periods are counted on instants.
    const base::DateTime now = base::DateTime::UtcNow();
    const base::DateTime first = fireTime.ToUniversalTime();
    if (first > now || repeatInterval <= base::TimeSpan::Zero) {
        return fireTime;
    }
    const std::int64_t elapsed = (now - first).Ticks() / base::TimeSpan::TicksPerSecond;
    const std::int64_t period = repeatInterval.Ticks() / base::TimeSpan::TicksPerSecond;
    // A repeat interval under one second truncates to zero and would divide by zero below.
    if (period <= 0) {
        return fireTime;
    }
    // Started 100 s ago with a 30 s period: 100 % 30 = 10, so 20 s remain. After exactly 90 s the
    // remainder is 0 and a full 30 s is added, so the result is never now itself.
    const std::int64_t remaining = period - elapsed % period;
    const std::optional<base::DateTime> next =
        base::TryAdd(now, base::SaturatedSpanFromSeconds(remaining > 0 ? remaining : period));
    return next ? next->ToLocalTime() : base::DateTime::MinValue;
}

void NotificationUtil::Log(studio::LogUtil::LogLevel level, const std::string& key,
                           const std::string& message) {
    // Levels are compared by their numeric order; a message at the threshold itself is written.
    if (static_cast<int>(level) < static_cast<int>(LocalNotificationDebugData::FilterLogLevel())) {
        return;
    }
    studio::LogUtil::Log(LOG_TAG, level, key, message);
}

} // namespace platform
