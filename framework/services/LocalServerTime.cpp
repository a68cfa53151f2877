#include "framework/services/LocalServerTime.h"

#include "framework/data/LMPlayerPrefs.h"
#include "runtime/base/TimeSpan.h"

#include <cstdlib>

namespace fw {

namespace {
base::DateTime WholeSeconds(const base::DateTime& time) {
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
    return WholeSeconds(value.Kind() == base::DateTimeKind::Unspecified ? value : value.ToUniversalTime());
}

std::string LocalServerTime::ToServerString(const base::DateTime& time) {
    return time.ToString("yyyy-MM-ddTHH:mm:ss") + "Z";
}

base::DateTime LocalServerTime::GetPersistedServerTime() {
    const std::string text = LMPlayerPrefs::GetValue("ServerTime", "");
    char* end = nullptr;
    const long long seconds = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || seconds < 0 ||
        seconds > base::DateTime::MaxTicks / base::TimeSpan::TicksPerSecond) {
        return base::DateTime::MinValue;
    }
    return base::DateTime(seconds * base::TimeSpan::TicksPerSecond);
}

} // namespace fw
