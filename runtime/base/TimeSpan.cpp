/*
 * Builds, scales, formats and parses spans held as one signed 64-bit tick count. Arithmetic that
 * would leave that range throws instead of wrapping. Both formatters first break the count into
 * unsigned parts with Split, while ParseResult does the reverse and is the single parser behind
 * Parse and TryParse. TryFormat and ParseResult return failures as a Result; ToString with a
 * format and Parse turn the same failures into a FormatException.
 */
#include "runtime/base/TimeSpan.h"

#include "runtime/base/FormatException.h"
#include "runtime/base/TextUtil.h"

#include <cmath>
#include <stdexcept>

namespace base {

namespace {

using detail::AppendPadded;

TimeSpan FromUnits(double value, double ticksPerUnit, const char* what) {
    // NaN is tested first because it compares false with both limits below and would reach the
    // integer cast.
    if (std::isnan(value)) {
        throw std::invalid_argument(std::string("TimeSpan::") + what + ": the value is NaN");
    }
    double millis = value * (ticksPerUnit / TimeSpan::TicksPerMillisecond);
    // Adding half a unit away from zero before the truncating cast rounds to whole milliseconds:
    // 1.5 becomes 2.0 and gives 2, -1.5 gives -2, and 0.4 becomes 0.9 and gives 0.
    millis += value >= 0 ? 0.5 : -0.5;
    constexpr double kMaxMillis = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Infinities are caught here too. Within the limit, the multiplication back to ticks cannot
    // overflow.
    if (millis > kMaxMillis || millis < -kMaxMillis) {
        throw std::overflow_error(std::string("TimeSpan::") + what + ": the value is out of range");
    }
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Takes the total in long double, because the constructors' int parts can multiply out beyond 64
// bits, and refuses it before the cast.
std::int64_t CheckedTicks(long double total) {
    if (total > static_cast<long double>(INT64_MAX) || total < static_cast<long double>(INT64_MIN)) {
        throw std::overflow_error("TimeSpan: the duration is too long");
    }
    return static_cast<std::int64_t>(total);
}

// Magnitude parts of a span (safe for MinValue).
struct Parts {
    bool negative;
    std::uint64_t days, hours, minutes, seconds, fraction;
};

Parts Split(std::int64_t ticks) {
    Parts p{};
    p.negative = ticks < 0;
    // Negates in unsigned arithmetic: the smallest 64-bit value has magnitude 2^63, which a signed
    // negation could not hold. Minus 90 minutes splits into negative, 1 hour and 30 minutes.
    std::uint64_t mag =
        p.negative ? ~static_cast<std::uint64_t>(ticks) + 1 : static_cast<std::uint64_t>(ticks);
    p.days = mag / TimeSpan::TicksPerDay;
    std::uint64_t time = mag % TimeSpan::TicksPerDay;
    p.hours = time / TimeSpan::TicksPerHour;
    p.minutes = time / TimeSpan::TicksPerMinute % 60;
    p.seconds = time / TimeSpan::TicksPerSecond % 60;
    p.fraction = time % TimeSpan::TicksPerSecond;
    return p;
}

constexpr std::uint64_t kTimeSpanPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Cuts the seven-digit fraction to the given number of digits, then drops trailing zeros while
// counting the digits left, so leading zeros survive: 0500000 with 7 digits becomes 5 with two
// digits and prints "05". A zero fraction prints nothing.
void AppendTrimmedFraction(std::string& out, std::uint64_t fraction, int digits) {
    std::uint64_t v = fraction / kTimeSpanPow10[7 - digits];
    int effective = digits;
    while (effective > 0 && v % 10 == 0) {
        v /= 10;
        --effective;
    }
    if (effective > 0) {
        AppendPadded(out, v, effective);
    }
}

// Walks the format once, with each case appending its text and setting len to the format
// characters it used. Parts are components, not totals, so 26 hours print "02" for "hh". The sign
// is not written, so a caller that needs it must add it.
Result<std::string> TimeSpanFormatCustom(const Parts& p, std::string_view f) {
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        int len = 1;
        switch (c) {
        case 'h':
        case 'm':
        case 's': {
            len = detail::RepeatCount(f, i);
            if (len > 2) {
                return Fail("TimeSpan format: too many '" + std::string(1, c) + "' in \"" + std::string(f) +
                            "\"");
            }
            std::uint64_t v = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
            AppendPadded(out, v, len);
            break;
        }
        case 'd':
            len = detail::RepeatCount(f, i);
            if (len > 8) {
                return Fail("TimeSpan format: too many 'd' in \"" + std::string(f) + "\"");
            }
            AppendPadded(out, p.days, len);
            break;
        case 'f':
        case 'F':
            len = detail::RepeatCount(f, i);
            if (len > 7) {
                return Fail("TimeSpan format: too many '" + std::string(1, c) + "' in \"" + std::string(f) +
                            "\"");
            }
            if (c == 'f') {
                // Truncates rather than rounds: a fraction of 1234567 under "fff" is divided by
                // 10000 and prints 123.
                AppendPadded(out, p.fraction / kTimeSpanPow10[7 - len], len);
            } else {
                AppendTrimmedFraction(out, p.fraction, len);
            }
            break;
        case '\'':
        case '"': {
            std::size_t close = f.find(c, i + 1);
            if (close == std::string_view::npos) {
                return Fail("TimeSpan format: unterminated quote in \"" + std::string(f) + "\"");
            }
            out.append(f.substr(i + 1, close - i - 1));
            // Counts both quote marks, so an empty quoted text still moves the scan on by 2.
            len = static_cast<int>(close - i + 1);
            break;
        }
        case '%':
            // "%h" is the single specifier h; the '%' itself prints nothing.
            if (i + 1 >= f.size() || f[i + 1] == '%') {
                return Fail("TimeSpan format: '%' must be followed by a specifier in \"" + std::string(f) +
                            "\"");
            }
            break;
        case '\\':
            if (i + 1 >= f.size()) {
                return Fail("TimeSpan format: trailing '\\' in \"" + std::string(f) + "\"");
            }
            // The escaped character is copied whatever it is, which is how separators get in, as
            // in "h\:mm".
            out.push_back(f[i + 1]);
            len = 2;
            break;
        default:
            return Fail("TimeSpan format: '" + std::string(1, c) + "' must be quoted or escaped in \"" +
                        std::string(f) + "\"");
        }
        i += static_cast<std::size_t>(len);
    }
    return out;
}

} // namespace

// Parts are summed without limits of their own, so 90 minutes is accepted and carries into the
// hours.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(CheckedTicks(
          (static_cast<long double>(hours) * 3600 + static_cast<long double>(minutes) * 60 + seconds) *
          TicksPerSecond)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(CheckedTicks((static_cast<long double>(days) * 86400000 +
                           static_cast<long double>(hours) * 3600000 +
                           static_cast<long double>(minutes) * 60000 +
                           static_cast<long double>(seconds) * 1000 + milliseconds) *
                          TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond, "FromMilliseconds");
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond, "FromSeconds");
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute, "FromMinutes");
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour, "FromHours");
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay, "FromDays");
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t r;
    if (__builtin_add_overflow(ticks_, other.ticks_, &r)) {
        throw std::overflow_error("TimeSpan::Add: the result is too long");
    }
    return TimeSpan(r);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t r;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) {
        throw std::overflow_error("TimeSpan::Subtract: the result is too long");
    }
    return TimeSpan(r);
}

// The negative range is one tick longer than the positive one, so MinValue cannot be negated;
// Duration passes through here and throws for it as well.
TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) {
        throw std::overflow_error("TimeSpan::Negate: MinValue has no positive counterpart");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::operator*(double factor) const {
    // The count passes through a double, so beyond 2^53 ticks the low digits may be lost, even
    // with a factor of 1.
    double r = std::nearbyint(static_cast<double>(ticks_) * factor);
    // The literal is 2^63 as a double. It is refused at the top, where the largest tick count is
    // 2^63 - 1, but its negative is allowed because that is the smallest tick count.
    if (std::isnan(r) || r >= 9.2233720368547758e18 || r < -9.2233720368547758e18) {
        throw std::overflow_error("TimeSpan: scaling gives a duration out of range");
    }
    return TimeSpan(static_cast<std::int64_t>(r));
}

TimeSpan TimeSpan::operator/(double divisor) const {
    double r = std::nearbyint(static_cast<double>(ticks_) / divisor);
    // Dividing by zero ends here too: a nonzero span gives an infinity and a zero span gives NaN.
    if (std::isnan(r) || r >= 9.2233720368547758e18 || r < -9.2233720368547758e18) {
        throw std::overflow_error("TimeSpan: division gives a duration out of range");
    }
    return TimeSpan(static_cast<std::int64_t>(r));
}

// Writes days only when nonzero and the fraction only when nonzero, then always with seven digits,
// as in "1.02:03:04.5000000". ParseResult reads this form back to the same ticks, MinValue
// included.
std::string TimeSpan::ToString() const {
    Parts p = Split(ticks_);
    std::string out;
    if (p.negative) {
        out.push_back('-');
    }
    if (p.days != 0) {
        AppendPadded(out, p.days, 1);
        out.push_back('.');
    }
    AppendPadded(out, p.hours, 2);
    out.push_back(':');
    AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    AppendPadded(out, p.seconds, 2);
    if (p.fraction != 0) {
        out.push_back('.');
        AppendPadded(out, p.fraction, 7);
    }
    return out;
}

Result<std::string> TimeSpan::TryFormat(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        return ToString();
    }
    Parts p = Split(ticks_);
    // "G" always writes the days, two-digit hours and seven fraction digits; "g" drops zero days,
    // hour padding and trailing zeros. One day, 2:03:04 and a half is "1:02:03:04.5000000" in "G"
    // and "1:2:03:04.5" in "g".
    if (format == "g" || format == "G") {
        std::string out;
        if (p.negative) {
            out.push_back('-');
        }
        bool full = format == "G";
        if (full || p.days != 0) {
            AppendPadded(out, p.days, 1);
            out.push_back(':');
        }
        AppendPadded(out, p.hours, full ? 2 : 1);
        out.push_back(':');
        AppendPadded(out, p.minutes, 2);
        out.push_back(':');
        AppendPadded(out, p.seconds, 2);
        if (full) {
            out.push_back('.');
            AppendPadded(out, p.fraction, 7);
        } else if (p.fraction != 0) {
            out.push_back('.');
            AppendTrimmedFraction(out, p.fraction, 7);
        }
        return out;
    }
    // A lone character is read only as a standard format, so "h" fails here while "%h" reaches the
    // custom formatter.
    if (format.size() == 1) {
        return Fail("TimeSpan format: \"" + std::string(format) + "\" is not a standard format (use \"%" +
                    std::string(format) + "\" for a single custom specifier)");
    }
    return TimeSpanFormatCustom(p, format);
}

std::string TimeSpan::ToString(std::string_view format) const {
    Result<std::string> r = TryFormat(format);
    if (!r.ok()) {
        throw FormatException(r.error());
    }
    return std::move(r).value();
}

// First collects the numbers, their digit counts and the separators between them, then lets the
// separator pattern decide what each number means, and last checks ranges and builds the ticks.
Result<TimeSpan> TimeSpan::ParseResult(std::string_view text) {
    std::string_view s = detail::Trim(text);
    auto fail = [&] { return Fail("TimeSpan: \"" + std::string(text) + "\" is not a time span"); };
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    // Up to five numbers separated by '.' or ':'; a number after the seconds is the fraction.
    std::uint64_t nums[5] = {};
    int digits[5] = {};
    char seps[4] = {};
    int count = 0;
    while (true) {
        if (count == 5) {
            return fail();
        }
        std::size_t start = i;
        std::uint64_t v = 0;
        while (i < s.size() && detail::IsDigit(s[i])) {
            // Stopping above 10^17 keeps the next step, times ten plus a digit, well inside 64
            // bits.
            if (v > 100000000000000000ULL) {
                return fail();
            }
            v = v * 10 + static_cast<std::uint64_t>(s[i] - '0');
            ++i;
        }
        // Every position must hold a digit, so empty text, a leading '+', "1::2" and a trailing
        // separator all fail.
        if (i == start) {
            return fail();
        }
        nums[count] = v;
        digits[count] = static_cast<int>(i - start);
        ++count;
        if (i == s.size()) {
            break;
        }
        // After a fifth number nothing may follow, which also keeps the separator index within its
        // four places.
        if ((s[i] != ':' && s[i] != '.') || count == 5) {
            return fail();
        }
        seps[count - 1] = s[i];
        ++i;
    }
    std::uint64_t d = 0, h = 0, m = 0, sec = 0, frac = 0;
    int fracDigits = 0;
    auto sepsAre = [&](std::string_view want) {
        if (static_cast<int>(want.size()) != count - 1) {
            return false;
        }
        for (int k = 0; k < count - 1; ++k) {
            if (seps[k] != want[static_cast<std::size_t>(k)]) {
                return false;
            }
        }
        return true;
    };
    // A number alone is days: "7" is seven days, while "1:30" is an hour and a half.
    if (count == 1) {
        d = nums[0];
    } else if (sepsAre(":")) {
        h = nums[0], m = nums[1];
    } else if (sepsAre("::")) {
        if (nums[0] > 23) {
            // Too many hours for h:m:s: the numbers are d:h:m ("24:00:00" is 24 days).
            d = nums[0], h = nums[1], m = nums[2];
        } else {
            h = nums[0], m = nums[1], sec = nums[2];
        }
    } else if (sepsAre("::.")) {
        // With a fraction there is no second reading as days, so "24:00:00.5" fails the hour check
        // below.
        h = nums[0], m = nums[1], sec = nums[2], frac = nums[3], fracDigits = digits[3];
    } else if (sepsAre(".:")) {
        d = nums[0], h = nums[1], m = nums[2];
    } else if (sepsAre(".::") || sepsAre(":::")) {
        d = nums[0], h = nums[1], m = nums[2], sec = nums[3];
    } else if (sepsAre(".::.") || sepsAre(":::.")) {
        d = nums[0], h = nums[1], m = nums[2], sec = nums[3], frac = nums[4], fracDigits = digits[4];
    } else {
        return fail();
    }
    // The limits on days and fraction digits also protect the arithmetic below: the total cannot
    // wrap and the power table index cannot go negative.
    if (h > 23 || m > 59 || sec > 59 || fracDigits > 7 || d > 10675199) {
        return fail();
    }
    std::uint64_t total = ((d * 24 + h) * 60 + m) * 60 + sec;
    // The digit count scales the fraction: "05" is 5 with two digits, so 5 * 100000 gives 500000
    // ticks, whereas "5" gives 5000000.
    std::uint64_t ticks = total * TicksPerSecond + frac * kTimeSpanPow10[7 - fracDigits];
    // A negative span may be one tick longer, so that MinValue can be parsed.
    if (ticks > static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0)) {
        return fail();
    }
    std::int64_t signedTicks =
        negative ? static_cast<std::int64_t>(~ticks + 1) : static_cast<std::int64_t>(ticks);
    return TimeSpan(signedTicks);
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    Result<TimeSpan> r = ParseResult(text);
    // On failure the caller's variable is overwritten with a default span and does not keep its
    // earlier value.
    result = r.ok() ? r.value() : TimeSpan();
    return r.ok();
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    Result<TimeSpan> r = ParseResult(text);
    if (!r.ok()) {
        throw FormatException(r.error());
    }
    return r.value();
}

} // namespace base
