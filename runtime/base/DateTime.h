#pragma once
// DateTime: a calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00:00, with a
// Kind (Local, Utc or Unspecified), as the original's value type. Now, UtcNow and Today read the
// process-wide WallClock; Local conversions use LocalTimeZone. Comparison and subtraction look at
// the ticks only, never at the kind. Arithmetic that leaves 0001..9999 throws std::out_of_range;
// the fractional Add* forms round to the millisecond as the original's did. Plain value.
//
// Text: ToString() is the invariant "MM/dd/yyyy HH:mm:ss"; ToString(format) takes the standard
// one-letter formats (d D f F g G M o R s t T u U Y) or custom patterns (yyyy MM dd HH hh mm ss
// fffffff FFFFFFF tt ddd dddd MMM MMMM K zzz, 'quoted' and \escaped literals). Readers: Parse /
// TryParse accept the invariant forms, ISO 8601 (with or without zone and fraction), RFC 1123
// (its "GMT" is UTC) and "yyyy-MM -dd HH:mm:ss"; ParseExact / TryParseExact match one pattern
// exactly, where quoted texts are plain literals (the "GMT" of "R" and the "Z" of "u" too: those
// read the time as written, kind Unspecified; only K reads a zone). Try forms never throw.

#include "runtime/base/Result.h"
#include "runtime/base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How a reader treats zones in the text (the original's DateTimeStyles, the part the game uses).
enum class DateTimeStyles : unsigned {
    None = 0,
    AdjustToUniversal = 0x10, // give the result in UTC (Kind Utc)
    AssumeLocal = 0x20,       // a text without zone is local time (Kind Local)
    AssumeUniversal = 0x40,   // a text without zone is UTC (converted to local unless AdjustToUniversal)
    RoundtripKind = 0x80,     // "Z" gives Kind Utc and keeps the time as written
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateTimeStyles set, DateTimeStyles flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;
    // Throws std::out_of_range outside 0..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for an invalid date or time.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch; // 1970-01-01 00:00:00, Kind Utc

    static DateTime Now();    // Local
    static DateTime UtcNow(); // Utc
    static DateTime Today();  // Local, midnight

    static bool IsLeapYear(int year);
    // Throws std::out_of_range for a month outside 1..12.
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, 0); }

    // Unix time, the instant as UTC. To* read a Local or Unspecified time as local, like
    // ToUniversalTime, and round toward the past.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    // The original's 64-bit binary form (kind in the top bits; Local stored as UTC and read back
    // in the current zone).
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    base::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; the day is clamped to the target month's length (Jan 31 + 1 = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan span) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }
    int CompareTo(DateTime other) const { return ticks_ < other.ticks_ ? -1 : ticks_ > other.ticks_ ? 1 : 0; }
    static int Compare(DateTime a, DateTime b) { return a.CompareTo(b); }

    // Utc stays as is; Local and Unspecified are read as local time.
    DateTime ToUniversalTime() const;
    // Local stays as is; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;
    bool IsDaylightSavingTime() const;

    std::string ToString() const;
    // Throws FormatException for a malformed format.
    std::string ToString(std::string_view format) const;
    Result<std::string> TryFormat(std::string_view format) const;
    std::string ToShortDateString() const { return ToString("d"); }
    std::string ToLongDateString() const { return ToString("D"); }
    std::string ToShortTimeString() const { return ToString("t"); }
    std::string ToLongTimeString() const { return ToString("T"); }

    // Parse throws FormatException; TryParse leaves MinValue in result on failure.
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParse(std::string_view text, DateTime& result,
                         DateTimeStyles styles = DateTimeStyles::None);
    static Result<DateTime> ParseResult(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result,
                              DateTimeStyles styles = DateTimeStyles::None);
    static Result<DateTime> ParseExactResult(std::string_view text, std::string_view format,
                                             DateTimeStyles styles = DateTimeStyles::None);

private:
    // Unchecked; the caller knows ticks are in range.
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, 0};

// Text of a kind and a day as the original prints them ("Utc", "Monday").
const char* DateTimeKindName(DateTimeKind kind);
const char* DayOfWeekName(DayOfWeek day);

} // namespace base
