/*
 * Does the calendar arithmetic, zone conversion, Unix time and binary encoding for a 64-bit tick
 * count paired with a kind. Calendar fields go in through DateTicks and TimeTicks, which validate
 * and throw, and come back out through Civil. Tick arithmetic detects overflow and passes its sum
 * through CheckTicks, whereas zone shifts go through Clamp and stick at the ends of the range.
 * Code that has already established the range builds its result with the private constructor,
 * picked by a trailing 0, which checks nothing.
 */
#include "runtime/base/DateTime.h"

#include "runtime/base/LocalTimeZone.h"
#include "runtime/base/WallClock.h"

#include <date/date.h>

#include <cmath>
#include <stdexcept>

namespace base {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kTicksPerMs = TimeSpan::TicksPerMillisecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysTo1970 = 719162;
// One past the last millisecond of the range, 315,537,897,600,000. A shift this large cannot stay
// in range from any start, so AddScaled uses it as an exclusive bound.
constexpr std::int64_t kMaxMillis = (DateTime::MaxTicks + 1) / kTicksPerMs;

// AddTicks and Subtract pass -1 here to report an overflow, so negative values must stay rejected.
void CheckTicks(std::int64_t ticks, const char* what) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw std::out_of_range(std::string("DateTime::") + what +
                                ": the result is outside 0001-01-01..9999-12-31");
    }
}

// Needs ticks >= 0, because the division truncates toward zero. Ticks 0 gives day -719162 relative
// to 1970, which is 0001-01-01.
date::year_month_day Civil(std::int64_t ticks) {
    return date::year_month_day{date::sys_days{date::days{ticks / kTicksPerDay - kDaysTo1970}}};
}

std::int64_t DateTicks(int year, int month, int day) {
    // The year and month tests must come before DaysInMonth, which throws its own error for a bad
    // month. Example: 1970-01-01 gives (0 + 719162) * 864,000,000,000 = 621,355,968,000,000,000,
    // the value of UnixEpochTicks.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month)) {
        throw std::out_of_range("DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                std::to_string(day) + " is not a valid date");
    }
    date::sys_days d = date::year_month_day{date::year{year}, date::month{static_cast<unsigned>(month)},
                                            date::day{static_cast<unsigned>(day)}};
    return (d.time_since_epoch().count() + kDaysTo1970) * kTicksPerDay;
}

// The result stays below one day, so adding it to DateTicks can neither reach the next date nor
// pass MaxTicks. Second 60 is refused, so leap seconds have no representation.
std::int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("DateTime: " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second) + "." + std::to_string(millisecond) +
                                " is not a valid time of day");
    }
    return ((hour * 3600LL + minute * 60LL + second) * 1000 + millisecond) * kTicksPerMs;
}

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// C++ division truncates toward zero; this rounds down instead. Example: -15,000,000 / 10,000,000
// has q = -1 and a nonzero remainder, so the result is -2.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Ticks of the UTC instant of a time (Local and Unspecified read as local).
std::int64_t UtcTicksOf(const DateTime& t) {
    if (t.Kind() == DateTimeKind::Utc) {
        return t.Ticks();
    }
    // The offset is looked up by local ticks, since the UTC instant is not known yet. Near the
    // start of year 1 a positive offset would give a negative count, which Clamp turns into 0.
    return Clamp(t.Ticks() - LocalTimeZone::OffsetAtLocal(t.Ticks()));
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    CheckTicks(ticks, "DateTime");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day)), kind_(kind) {}

// The sum needs no CheckTicks: both helpers validate their part, and the latest date plus the
// latest time is still within MaxTicks.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day) + TimeTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() {
    return DateTime(Clamp(WallClock::UtcNowTicks()), DateTimeKind::Utc, 0);
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
// Reads the clock once through Now and then cuts off the time, so the date cannot change halfway
// at midnight.
DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw std::out_of_range("DateTime::IsLeapYear: year " + std::to_string(year) + " is outside 1..9999");
    }
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The year is checked for February alone, through IsLeapYear; for other months any year is
// accepted. Callers that need a valid year must test it themselves, as DateTicks does.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw std::out_of_range("DateTime::DaysInMonth: month " + std::to_string(month) +
                                " is outside 1..12");
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checked before the multiplication, so the product cannot overflow. The limits are
    // -62,135,596,800 (0001-01-01 00:00:00) and 253,402,300,799 (9999-12-31 23:59:59).
    if (seconds < kMin || seconds > kMax) {
        throw std::out_of_range("DateTime::FromUnixTimeSeconds: " + std::to_string(seconds) +
                                " is out of range");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kMin = -UnixEpochTicks / kTicksPerMs;
    constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / kTicksPerMs;
    if (milliseconds < kMin || milliseconds > kMax) {
        throw std::out_of_range("DateTime::FromUnixTimeMilliseconds: " + std::to_string(milliseconds) +
                                " is out of range");
    }
    return DateTime(UnixEpochTicks + milliseconds * kTicksPerMs, DateTimeKind::Utc, 0);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // FloorDiv matters before 1970: half a second before the epoch is -5,000,000 ticks, which
    // gives -1 and not 0.
    return FloorDiv(UtcTicksOf(*this) - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(UtcTicksOf(*this) - UnixEpochTicks, kTicksPerMs);
}

namespace {
constexpr std::uint64_t kKindUtcBit = 0x4000000000000000ULL;
constexpr std::uint64_t kKindLocalBit = 0x8000000000000000ULL;
// MaxTicks is below 2^62, so the low 62 bits hold every valid tick count and the top two are free
// for the kind.
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000LL;
} // namespace

std::int64_t DateTime::ToBinary() const {
    switch (kind_) {
    case DateTimeKind::Utc:
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kKindUtcBit);
    case DateTimeKind::Local: {
        // Stored as UTC so it reads back right after a zone change; a negative UTC wraps past the ceiling.
        std::int64_t t = ticks_ - LocalTimeZone::OffsetAtLocal(ticks_);
        // Not clamped, so the exact local time can be restored. Midnight of 0001-01-01 at +02:00
        // gives -72,000,000,000, stored as 2^62 minus that amount.
        if (t < 0) {
            t += kTicksCeiling;
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(t) | kKindLocalBit);
    }
    case DateTimeKind::Unspecified:
        break;
    }
    return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kKindLocalBit) != 0) {
        // Valid UTC counts lie far below 2^62, so a value within one day of it can only be a
        // wrapped negative.
        if (ticks > kTicksCeiling - kTicksPerDay) {
            ticks -= kTicksCeiling;
        }
        return DateTime(Clamp(ticks + LocalTimeZone::OffsetAtUtc(ticks)), DateTimeKind::Local, 0);
    }
    // Uses the checking constructor, because 62 bits can hold more than MaxTicks; such data
    // throws, whereas the local branch above clamps.
    return DateTime(ticks, (bits & kKindUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

int DateTime::Year() const {
    return static_cast<int>(Civil(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}

// Relies on Sunday being 0 in the enum. Example: 1970-01-01 is day 719162, and 719163 % 7 = 4,
// Thursday.
base::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<base::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    std::int64_t jan1 = DateTicks(Year(), 1, 1);
    return static_cast<int>((ticks_ - jan1) / kTicksPerDay) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t r;
    // Only a large positive shift can overflow, since ticks_ is never negative. The -1 makes
    // CheckTicks throw.
    if (__builtin_add_overflow(ticks_, ticks, &r)) {
        r = -1;
    }
    CheckTicks(r, "AddTicks");
    return DateTime(r, kind_, 0);
}

namespace {
DateTime AddScaled(const DateTime& t, double value, double millisPerUnit, const char* what) {
    // Adding half a unit away from zero and truncating in the cast below rounds to the nearest
    // millisecond: 1.5 ms becomes 2 and -1.5 ms becomes -2.
    double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated conjunction so that NaN is refused too. It must precede the cast, which
    // is undefined for values outside the integer's range.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis))) {
        throw std::out_of_range(std::string("DateTime::") + what + ": the value is out of range");
    }
    return t.AddTicks(static_cast<std::int64_t>(millis) * kTicksPerMs);
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(*this, value, 1, "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(*this, value, 1000, "AddSeconds");
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(*this, value, 60000, "AddMinutes");
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(*this, value, 3600000, "AddHours");
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(*this, value, 86400000, "AddDays");
}

DateTime DateTime::AddMonths(int months) const {
    // Wider than the 119,988 months in 9999 years, so no reachable result is refused, and small
    // enough to keep the int arithmetic below from overflowing.
    if (months < -120000 || months > 120000) {
        throw std::out_of_range("DateTime::AddMonths: " + std::to_string(months) +
                                " is outside -120000..120000");
    }
    date::year_month_day ymd = Civil(ticks_);
    int y = static_cast<int>(ymd.year());
    int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // Months counted from January of year y, zero-based. November plus 3 gives 13: month 2 of the
    // next year.
    int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Compensates for truncating division. January minus 1 gives i = -1: month 12, and (-12) /
        // 12 takes one year off. i = -12 gives month 1, also one year back.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) {
        throw std::out_of_range("DateTime::AddMonths: the result is outside 0001..9999");
    }
    int dim = DaysInMonth(y, m);
    if (d > dim) {
        d = dim;
    }
    return DateTime(DateTicks(y, m, d) + ticks_ % kTicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) {
        throw std::out_of_range("DateTime::AddYears: " + std::to_string(years) + " is outside -10000..10000");
    }
    // The largest accepted value, 10000 years, is exactly the 120000 months AddMonths allows.
    // February 29 moves to February 28 when the target year is not a leap year.
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    std::int64_t r;
    // Subtracts directly instead of adding the negated span, because the smallest 64-bit value has
    // no positive counterpart.
    if (__builtin_sub_overflow(ticks_, span.Ticks(), &r)) {
        r = -1;
    }
    CheckTicks(r, "Subtract");
    return DateTime(r, kind_, 0);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(UtcTicksOf(*this), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(Clamp(ticks_ + LocalTimeZone::OffsetAtUtc(ticks_)), DateTimeKind::Local, 0);
}

bool DateTime::IsDaylightSavingTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return false;
    }
    // The zone is asked by UTC instant, so Local and Unspecified times are first converted as
    // local time.
    return LocalTimeZone::IsDaylightSavingTimeAtUtc(UtcTicksOf(*this));
}

const char* DateTimeKindName(DateTimeKind kind) {
    switch (kind) {
    case DateTimeKind::Utc:
        return "Utc";
    case DateTimeKind::Local:
        return "Local";
    case DateTimeKind::Unspecified:
        break;
    }
    return "Unspecified";
}

const char* DayOfWeekName(DayOfWeek day) {
    static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    auto i = static_cast<int>(day);
    // A value cast from outside 0..6 gives an empty string instead of reading past the table.
    return i >= 0 && i < 7 ? kNames[i] : "";
}

} // namespace base
