#pragma once
// SaturatedTime: spans and instants from numbers read from outside (server answers, server
// configuration, design tables, live-ops periods). A count becomes whole 64-bit seconds and then a
// span, held at TimeSpan's ends instead of throwing; moving an instant by such a span is held at the
// calendar's ends (AddSaturated) or names nothing (TryAdd, TryAfterElapsed) for the caller to leave
// out with its own logged error; AfterElapsedSaturated and TryAfterElapsed do the same on real time. TimeSpan's From* forms and DateTime's Add* forms keep throwing, for
// the code's own mistakes. Free functions on plain values.

#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace base {

inline constexpr std::int64_t SecondsPerMinute = 60;
inline constexpr std::int64_t SecondsPerHour = 3600;
inline constexpr std::int64_t SecondsPerDay = 86400;

// count * secondsPerUnit, held at the 64-bit ends instead of wrapping.
inline std::int64_t SaturatedSeconds(std::int64_t count, std::int64_t secondsPerUnit) {
    std::int64_t seconds = 0;
    if (__builtin_mul_overflow(count, secondsPerUnit, &seconds)) {
        return (count < 0) != (secondsPerUnit < 0) ? std::numeric_limits<std::int64_t>::min()
                                                   : std::numeric_limits<std::int64_t>::max();
    }
    return seconds;
}

// Seconds as a span, held at TimeSpan::MinValue / MaxValue.
inline TimeSpan SaturatedSpanFromSeconds(std::int64_t seconds) {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(seconds, TimeSpan::TicksPerSecond, &ticks)) {
        return seconds < 0 ? TimeSpan::MinValue : TimeSpan::MaxValue;
    }
    return TimeSpan(ticks);
}

// A whole count of units of secondsPerUnit seconds as a span, held at the ends.
inline TimeSpan SaturatedSpan(std::int64_t count, std::int64_t secondsPerUnit) {
    return SaturatedSpanFromSeconds(SaturatedSeconds(count, secondsPerUnit));
}

// A fractional count, rounded to the nearest second and held at the ends (infinities too). NaN
// names no span: nullopt.
inline std::optional<TimeSpan> SaturatedRealSpan(double count, std::int64_t secondsPerUnit) {
    if (std::isnan(count)) {
        return std::nullopt;
    }
    const double seconds = std::round(count * static_cast<double>(secondsPerUnit));
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (seconds >= kLimit) {
        return TimeSpan::MaxValue;
    }
    if (seconds <= -kLimit) {
        return TimeSpan::MinValue;
    }
    return SaturatedSpanFromSeconds(static_cast<std::int64_t>(seconds));
}

// The instant moved by the span, held at DateTime::MinValue / MaxValue's ticks (kind kept).
inline DateTime AddSaturated(const DateTime& time, TimeSpan span) {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(time.Ticks(), span.Ticks(), &ticks)) {
        ticks = span.Ticks() < 0 ? 0 : DateTime::MaxTicks;
    }
    ticks = ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
    return DateTime(ticks, time.Kind());
}

// The instant moved by the span, or nullopt where that leaves the calendar.
inline std::optional<DateTime> TryAdd(const DateTime& time, TimeSpan span) {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(time.Ticks(), span.Ticks(), &ticks) || ticks < 0 ||
        ticks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks, time.Kind());
}

// AfterElapsed (a span of real time after a wall time, see ElapsedTime.h) for a span from outside,
// held at the calendar's ends.
inline DateTime AfterElapsedSaturated(const DateTime& from, TimeSpan span) {
    if (from.Kind() == DateTimeKind::Utc) {
        return AddSaturated(from, span);
    }
    return DateTime::SpecifyKind(AddSaturated(from.ToUniversalTime(), span).ToLocalTime(), from.Kind());
}

// AfterElapsed (a span of real time after a wall time, see ElapsedTime.h) for a span from outside:
// nullopt where the moment cannot be named.
inline std::optional<DateTime> TryAfterElapsed(const DateTime& from, TimeSpan span) {
    if (from.Kind() == DateTimeKind::Utc) {
        return TryAdd(from, span);
    }
    const std::optional<DateTime> utc = TryAdd(from.ToUniversalTime(), span);
    if (!utc) {
        return std::nullopt;
    }
    return DateTime::SpecifyKind(utc->ToLocalTime(), from.Kind());
}

} // namespace base
