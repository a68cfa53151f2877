/*
 * Serves the game's clock from UTC wall time and cuts fractions of a second, so the current time
 * and times read back from text share one precision. It holds no state: the persisted time is read
 * from the preferences at each call.
 */
#include "framework/services/LocalServerTime.h"

#include "framework/data/LMPlayerPrefs.h"
#include "runtime/base/TimeSpan.h"

namespace fw {

namespace {
base::DateTime WholeSeconds(const base::DateTime& time) {
    // Cuts rather than rounds: 12:00:05.900 becomes 12:00:05. The kind is carried over, so UTC
    // stays UTC.
    return base::DateTime(time.Ticks() - time.Ticks() % base::TimeSpan::TicksPerSecond, time.Kind());
}
} // namespace

base::DateTime LocalServerTime::GetLocalTime() {
    return WholeSeconds(base::DateTime::UtcNow());
}

std::optional<base::DateTime> LocalServerTime::ToLocal(const std::string& text) {
    auto parsed = base::DateTime::ParseResult(text);
    if (!parsed.ok()) {
        return std::nullopt;
    }
    const base::DateTime value = parsed.value();
    // A time of unspecified kind is kept as it stands, without a zone shift.
    return WholeSeconds(value.Kind() == base::DateTimeKind::Unspecified ? value : value.ToUniversalTime());
}

std::string LocalServerTime::ToServerString(const base::DateTime& time) {
    // The Z is only appended, with no conversion, so callers must pass UTC.
    return time.ToString("yyyy-MM-ddTHH:mm:ss") + "Z";
}

base::DateTime LocalServerTime::GetPersistedServerTime() {
    // The server clock stores the invariant "MM/dd/yyyy HH:mm:ss" text on pause and quit.
    const std::string text = LMPlayerPrefs::GetValue("ServerTime", "");
    base::DateTime value;
    if (text.empty() || !base::DateTime::TryParseExact(text, "MM/dd/yyyy HH:mm:ss", value)) {
        return base::DateTime::MinValue;
    }
    return value;
}

} // namespace fw
