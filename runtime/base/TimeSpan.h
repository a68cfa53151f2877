#pragma once
// TimeSpan: a signed duration in ticks of 100 ns, the original's value type for countdowns,
// timers and date differences. Text forms follow the invariant culture: "c" (the default)
// "[-][d.]hh:mm:ss[.fffffff]", "g" "[-][d:]h:mm:ss[.FFFFFFF]", "G" "[-]d:hh:mm:ss.fffffff", and
// custom patterns of d, h, m, s, f, F with quoted or backslash-escaped literals ("hh\:mm\:ss"),
// which print the magnitude without a sign. From* factories round to the millisecond as the
// original's did; arithmetic that leaves the range throws std::overflow_error. Plain value.

#include "runtime/base/Result.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Throws std::overflow_error when the total leaves the range.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Round to the nearest millisecond (halves away from zero); NaN or out of range throws.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components of the duration (negative for a negative span), truncated toward zero.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    // Absolute value; MinValue throws.
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    // Scales and rounds to the nearest tick; NaN or out of range throws.
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(TimeSpan other) const { return static_cast<double>(ticks_) / other.ticks_; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    int CompareTo(TimeSpan other) const { return ticks_ < other.ticks_ ? -1 : ticks_ > other.ticks_ ? 1 : 0; }

    // The "c" form.
    std::string ToString() const;
    // Standard ("c", "t", "T", "g", "G"; empty is "c") or custom format; throws FormatException.
    std::string ToString(std::string_view format) const;
    Result<std::string> TryFormat(std::string_view format) const;

    // The standard reader: "[ws][-]{ d | [d.]h:m[:s[.f]] | d:h:m:s[.f] }[ws]", hours below 24,
    // minutes and seconds below 60, up to 7 fraction digits; three numbers whose first is 24 or
    // more are d:h:m ("24:00:00" is 24 days). Parse throws FormatException; a failed TryParse
    // sets result to zero.
    static TimeSpan Parse(std::string_view text);
    static bool TryParse(std::string_view text, TimeSpan& result);
    static Result<TimeSpan> ParseResult(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

inline TimeSpan operator*(double factor, TimeSpan span) {
    return span * factor;
}

} // namespace base
