#pragma once
// The machine's local time zone, used by DateTime's Local conversions, Now and Today, and the
// offsets printed by "o", "K" and "zzz". Process-wide: it starts as the zone named by the TZ
// environment variable, else /etc/localtime, else UTC (with one log line saying the zone data is
// missing). Tests pin a zone by name with Set or ScopedLocalTimeZone. Zone rules come from the
// system's tz database through the date library. Thread-safe.
//
// Local times that fall in a gap (clocks moved forward) or occur twice (clocks moved back) are
// read with the zone's standard offset, as the original did.

#include "runtime/base/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class LocalTimeZone {
public:
    // An IANA name ("Asia/Tokyo", "Europe/Berlin", "UTC"). An unknown name fails and keeps the zone.
    static Result<void> Set(std::string_view name);
    // Back to the machine's zone (TZ, /etc/localtime, UTC).
    static void ResetToMachine();
    static std::string Name();

    // Offset from UTC (ticks, local minus UTC) at a UTC instant / at a local wall time.
    static std::int64_t OffsetAtUtc(std::int64_t utcTicks);
    static std::int64_t OffsetAtLocal(std::int64_t localTicks);
    // Whether daylight saving time is in effect at a UTC instant.
    static bool IsDaylightSavingTimeAtUtc(std::int64_t utcTicks);
};

// The test hook: SetLocalTimeZone("Asia/Tokyo").
inline Result<void> SetLocalTimeZone(std::string_view name) {
    return LocalTimeZone::Set(name);
}

// Pins a zone for a scope and restores the previous one after (tests).
class ScopedLocalTimeZone {
public:
    // Throws std::invalid_argument when the zone is unknown (a test's own mistake).
    explicit ScopedLocalTimeZone(std::string_view name);
    ~ScopedLocalTimeZone();
    ScopedLocalTimeZone(const ScopedLocalTimeZone&) = delete;
    ScopedLocalTimeZone& operator=(const ScopedLocalTimeZone&) = delete;

private:
    std::string previous_;
};

} // namespace base
