// DateTime's text forms: the invariant culture's standard and custom formats, and the readers.

#include "runtime/base/DateTime.h"
#include "runtime/base/FormatException.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/base/TextUtil.h"

#include <array>
#include <optional>

namespace base {

namespace {

using detail::AppendPadded;
using detail::IsDigit;
using detail::RepeatCount;

// Indexed by DayOfWeek, so Sunday must stay first. The formatter looks names up by that value, and
// Build compares the index the reader found with the computed weekday.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> kDayAbbrev = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Zero-based, while months count from 1: the formatter subtracts 1 before the lookup and the
// reader adds 1 after a match.
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<const char*, 12> kMonthAbbrev = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Converts between n fraction digits and ticks through kPow10[7 - n], so n must stay within 0..7.
// One tick is the seventh decimal of a second.
constexpr std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Seven fraction digits keep every tick, and K records the kind: "2024-01-02T03:04:05.0000000Z"
// for a Utc value.
constexpr std::string_view kRoundTrip = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";

// The custom pattern a standard one-letter format stands for (invariant culture); empty if none.
std::string_view ExpandStandard(char c) {
    switch (c) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    // 'U' has the same pattern as 'F'; what sets it apart is that TryFormat converts the value to
    // UTC before applying it.
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return kRoundTrip;
    // The GMT here and the Z of 'u' are plain text. No conversion happens for these formats, so a
    // local time prints its local hour beside them.
    case 'r':
    case 'R':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    // Callers take the empty view as "no such standard format" and report an error.
    default:
        return {};
    }
}

Failure BadFormat(std::string_view format, const std::string& why) {
    return Fail("DateTime format \"" + std::string(format) + "\": " + why);
}

// The sign is written first and the magnitude split afterwards, so hours and minutes are both
// non-negative. An offset of -126,000,000,000 ticks is 210 minutes, giving "-03:30" for len 3,
// "-03" for len 2 and "-3" for len 1.
void AppendOffset(std::string& out, std::int64_t offsetTicks, int len) {
    out.push_back(offsetTicks < 0 ? '-' : '+');
    std::uint64_t minutes = static_cast<std::uint64_t>(offsetTicks < 0 ? -offsetTicks : offsetTicks) /
                            static_cast<std::uint64_t>(TimeSpan::TicksPerMinute);
    AppendPadded(out, minutes / 60, len >= 2 ? 2 : 1);
    if (len >= 3) {
        out.push_back(':');
        AppendPadded(out, minutes % 60, 2);
    }
}

// Walks the pattern once. Each case appends its text and leaves in len how many pattern characters
// it used, which the end of the loop adds to i. A malformed pattern returns a failure and the
// partial text is dropped.
Result<std::string> FormatCustom(const DateTime& t, std::string_view f) {
    std::string out;
    const std::int64_t ticks = t.Ticks();
    const std::uint64_t fraction = static_cast<std::uint64_t>(ticks % TimeSpan::TicksPerSecond);
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        int len = 1;
        switch (c) {
        case 'y': {
            len = RepeatCount(f, i);
            int year = t.Year();
            // One or two letters keep only the last two digits of the year, so 2005 gives 5 for
            // "y" and 05 for "yy"; longer runs take the whole year.
            if (len <= 2) {
                AppendPadded(out, static_cast<std::uint64_t>(year % 100), len);
            } else {
                AppendPadded(out, static_cast<std::uint64_t>(year), len);
            }
            break;
        }
        case 'M': {
            len = RepeatCount(f, i);
            int month = t.Month();
            if (len <= 2) {
                AppendPadded(out, static_cast<std::uint64_t>(month), len);
            } else {
                // A run of three gives the abbreviation, and four or more the full name.
                out += (len == 3 ? kMonthAbbrev : kMonthNames)[static_cast<std::size_t>(month - 1)];
            }
            break;
        }
        case 'd': {
            len = RepeatCount(f, i);
            if (len <= 2) {
                AppendPadded(out, static_cast<std::uint64_t>(t.Day()), len);
            } else {
                out += (len == 3 ? kDayAbbrev : kDayNames)[static_cast<std::size_t>(t.DayOfWeek())];
            }
            break;
        }
        case 'h': {
            len = RepeatCount(f, i);
            int h = t.Hour() % 12;
            // Hours 0 and 12 both print as 12, and 13 prints as 1. Without a "t" in the pattern
            // the two halves of the day look the same.
            AppendPadded(out, static_cast<std::uint64_t>(h == 0 ? 12 : h), len >= 2 ? 2 : 1);
            break;
        }
        case 'H':
        case 'm':
        case 's': {
            len = RepeatCount(f, i);
            int v = c == 'H' ? t.Hour() : c == 'm' ? t.Minute() : t.Second();
            AppendPadded(out, static_cast<std::uint64_t>(v), len >= 2 ? 2 : 1);
            break;
        }
        case 'f':
        case 'F': {
            len = RepeatCount(f, i);
            // Must come before the table lookup below, where a longer run would give a negative
            // index.
            if (len > 7) {
                return BadFormat(f, "more than 7 fraction digits");
            }
            // Cuts digits off without rounding: 1,234,567 ticks with "fff" is divided by 10^4 and
            // prints 123.
            std::uint64_t v = fraction / kPow10[7 - len];
            if (c == 'f') {
                AppendPadded(out, v, len);
            } else {
                // F drops trailing zeros but keeps leading ones by padding to the digits left. For
                // 120,000 ticks, "FFFFFFF" strips four zeros, leaving v = 12 and effective = 3, so
                // it prints 012. A zero fraction runs effective down to 0.
                int effective = len;
                while (effective > 0 && v % 10 == 0) {
                    v /= 10;
                    --effective;
                }
                if (effective > 0) {
                    AppendPadded(out, v, effective);
                } else if (!out.empty() && out.back() == '.') {
                    out.pop_back(); // "ss.FFF" of a whole second prints no dangling point
                }
            }
            break;
        }
        case 't': {
            len = RepeatCount(f, i);
            const char* designator = t.Hour() < 12 ? "AM" : "PM";
            out.append(designator, len == 1 ? 1 : 2);
            break;
        }
        case 'g':
            len = RepeatCount(f, i);
            out += "A.D.";
            break;
        // An Unspecified time writes nothing here, so its text carries no zone and can be read
        // back as Unspecified.
        case 'K':
            if (t.Kind() == DateTimeKind::Utc) {
                out.push_back('Z');
            } else if (t.Kind() == DateTimeKind::Local) {
                AppendOffset(out, LocalTimeZone::OffsetAtLocal(ticks), 3);
            }
            break;
        case 'z': {
            len = RepeatCount(f, i);
            // Unlike K, an Unspecified time is treated as local here and gets the local offset.
            std::int64_t offset = t.Kind() == DateTimeKind::Utc ? 0 : LocalTimeZone::OffsetAtLocal(ticks);
            AppendOffset(out, offset, len);
            break;
        }
        case '\'':
        case '"': {
            // Leaves i on the closing quote, so the len of 1 set below steps past it. A backslash
            // inside takes the next character literally, even the quote itself.
            ++i;
            while (i < f.size() && f[i] != c) {
                if (f[i] == '\\' && i + 1 < f.size()) {
                    ++i;
                }
                out.push_back(f[i]);
                ++i;
            }
            if (i >= f.size()) {
                return BadFormat(f, "unterminated quoted text");
            }
            len = 1;
            break;
        }
        case '%':
            // The '%' prints nothing and only itself is skipped; the specifier after it is handled
            // on the next pass. It allows a custom pattern of one specifier, such as "%d".
            if (i + 1 >= f.size() || f[i + 1] == '%') {
                return BadFormat(f, "'%' must be followed by a specifier");
            }
            break;
        case '\\':
            if (i + 1 >= f.size()) {
                return BadFormat(f, "trailing '\\'");
            }
            out.push_back(f[i + 1]);
            len = 2;
            break;
        default:
            out.push_back(c); // ':' and '/' are the invariant separators themselves
            break;
        }
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// ---- Reading ------------------------------------------------------------------------------

enum class Zone { None, Utc, Offset };

// What a pattern delivered, before any defaults. -1 marks a part that was not read, which Build
// fills in or ignores; a missing time of day is simply midnight. With Zone::Utc the offset stays
// 0, so Build can subtract it in both zone cases.
struct Fields {
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0; // ticks
    int dayOfWeek = -1;
    int ampm = -1; // 0 AM, 1 PM
    Zone zone = Zone::None;
    std::int64_t offset = 0; // ticks
};

// Matches a text against a pattern with two cursors, i in the pattern and pos_ in the text. A
// mismatch ends the run without rewinding, so an instance serves one attempt. It holds views, and
// both strings must outlive it.
class Reader {
public:
    // quotedZones: a quoted "GMT" or "Z" names UTC (the general reader's RFC 1123 form); an exact
    // pattern keeps every quoted text a plain literal.
    Reader(std::string_view text, std::string_view format, bool quotedZones)
        : s_(text), f_(format), quotedZones_(quotedZones) {}

    // On false the fields may be partly filled and must be discarded.
    bool Run(Fields& r) {
        std::size_t i = 0;
        while (i < f_.size()) {
            char c = f_[i];
            int len = 1;
            switch (c) {
            case 'y': {
                len = RepeatCount(f_, i);
                int v;
                // A single "y" takes one or two digits; a longer run needs exactly as many digits
                // as it has letters.
                if (!Digits(len == 1 ? 1 : len, len == 1 ? 2 : len, v)) {
                    return false;
                }
                // Two-digit years fall in 1930..2029: 29 becomes 2029, while 30 becomes 2030 and
                // then 1930.
                if (len <= 2) {
                    v += 2000;
                    if (v > 2029) {
                        v -= 100;
                    }
                }
                if (!SetOnce(r.year, v)) {
                    return false;
                }
                break;
            }
            case 'M': {
                len = RepeatCount(f_, i);
                int v;
                if (len <= 2) {
                    if (!Digits(len, 2, v)) {
                        return false;
                    }
                } else if (!Name(len == 3 ? kMonthAbbrev.data() : kMonthNames.data(), 12, v)) {
                    return false;
                } else {
                    // Name gives a zero-based index, and months count from 1.
                    ++v;
                }
                if (!SetOnce(r.month, v)) {
                    return false;
                }
                break;
            }
            case 'd': {
                len = RepeatCount(f_, i);
                int v;
                if (len <= 2) {
                    // One or two letters read the day of the month. Longer runs read a weekday
                    // name, which does not choose the date but is checked against it in Build.
                    if (!Digits(len, 2, v) || !SetOnce(r.day, v)) {
                        return false;
                    }
                } else if (!Name(len == 3 ? kDayAbbrev.data() : kDayNames.data(), 7, v) ||
                           !SetOnce(r.dayOfWeek, v)) {
                    return false;
                }
                break;
            }
            case 'h':
            case 'H':
            case 'm':
            case 's': {
                len = RepeatCount(f_, i);
                int v;
                if (!Digits(len >= 2 ? 2 : 1, 2, v)) {
                    return false;
                }
                if (c == 'h' || c == 'H') {
                    // Limits the hour as read; the AM/PM shift waits for Build, because the
                    // designator may come before the hour in a pattern.
                    if (v > (c == 'h' ? 12 : 23)) {
                        return false;
                    }
                    r.hour = v;
                } else if (v > 59) {
                    return false;
                } else {
                    (c == 'm' ? r.minute : r.second) = v;
                }
                break;
            }
            case 'f':
            case 'F': {
                len = RepeatCount(f_, i);
                if (len > 7) {
                    return false;
                }
                std::size_t start = pos_;
                std::int64_t v = 0;
                // Stops after len digits, so a further digit is left for the next pattern item.
                // With F there may be no digits at all.
                while (pos_ < s_.size() && IsDigit(s_[pos_]) && static_cast<int>(pos_ - start) < len) {
                    v = v * 10 + (s_[pos_] - '0');
                    ++pos_;
                }
                int got = static_cast<int>(pos_ - start);
                if (c == 'f' && got != len) {
                    return false;
                }
                // Scales by the digits found, not the pattern length: "5" gives 5 * 10^6 ticks,
                // half a second, and "05" gives 5 * 10^5. No digits gives 0.
                r.fraction = v * static_cast<std::int64_t>(kPow10[7 - got]);
                break;
            }
            case 't': {
                len = RepeatCount(f_, i);
                if (pos_ >= s_.size()) {
                    return false;
                }
                char a = detail::ToLowerAscii(s_[pos_]);
                if (a != 'a' && a != 'p') {
                    return false;
                }
                ++pos_;
                // A single "t" consumes just the first letter, so a following "m" would remain
                // unread.
                if (len >= 2) {
                    if (pos_ >= s_.size() || detail::ToLowerAscii(s_[pos_]) != 'm') {
                        return false;
                    }
                    ++pos_;
                }
                r.ampm = a == 'p' ? 1 : 0;
                break;
            }
            case 'g':
                len = RepeatCount(f_, i);
                // The era is optional: Literal does not move on a mismatch, so a text without it
                // simply continues with the next item.
                if (!Literal("A.D.")) {
                    (void)Literal("AD");
                }
                break;
            case 'K':
                // The zone is optional for K. With no Z and no sign nothing is consumed, and the
                // zone stays None for the styles to decide.
                if (pos_ < s_.size() && (s_[pos_] == 'Z' || s_[pos_] == 'z')) {
                    ++pos_;
                    r.zone = Zone::Utc;
                } else if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) {
                    if (!Offset(r, 3, true)) {
                        return false;
                    }
                }
                break;
            case 'z':
                len = RepeatCount(f_, i);
                // Unlike K, an offset is required here and "Z" is refused.
                if (!Offset(r, len, false)) {
                    return false;
                }
                break;
            case '\'':
            case '"': {
                std::string lit;
                ++i;
                while (i < f_.size() && f_[i] != c) {
                    if (f_[i] == '\\' && i + 1 < f_.size()) {
                        ++i;
                    }
                    lit.push_back(f_[i]);
                    ++i;
                }
                // The quoted text must match exactly, including case. A pattern with no closing
                // quote fails like any mismatch instead of raising a format error.
                if (i >= f_.size() || !Literal(lit)) {
                    return false;
                }
                if (quotedZones_ && (lit == "GMT" || lit == "Z")) {
                    r.zone = Zone::Utc;
                }
                break;
            }
            case '%':
                if (i + 1 >= f_.size() || f_[i + 1] == '%') {
                    return false;
                }
                break;
            case '\\':
                if (i + 1 >= f_.size() || !Char(f_[i + 1])) {
                    return false;
                }
                len = 2;
                break;
            case '.':
                // A point before F digits may be missing when the fraction is (".FFF" of a whole second).
                if (!Char('.')) {
                    if (i + 1 < f_.size() && f_[i + 1] == 'F') {
                        // With no point in the text there is no fraction either, so the F run is
                        // skipped together with the point and the fraction keeps its 0.
                        len += RepeatCount(f_, i + 1);
                    } else {
                        return false;
                    }
                }
                break;
            default:
                if (!Char(c)) {
                    return false;
                }
                break;
            }
            i += static_cast<std::size_t>(len);
        }
        // Leftover text is a failure. That lets ParseResult try forms in turn: a date-only form
        // refuses a text that goes on with a time.
        return pos_ == s_.size();
    }

private:
    bool Char(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Literal(std::string_view lit) {
        // substr shortens at the end of the text, so a text that is too short compares unequal. On
        // failure pos_ stays where it was.
        if (s_.substr(pos_, lit.size()) != lit) {
            return false;
        }
        pos_ += lit.size();
        return true;
    }
    bool Digits(int minDigits, int maxDigits, int& out) {
        std::size_t start = pos_;
        int v = 0;
        // The upper limit lets adjacent fields split: with "HHmm", the text "1230" gives 12 and
        // then 30. On failure the digits already taken stay consumed.
        while (pos_ < s_.size() && IsDigit(s_[pos_]) && static_cast<int>(pos_ - start) < maxDigits) {
            v = v * 10 + (s_[pos_] - '0');
            ++pos_;
        }
        out = v;
        return static_cast<int>(pos_ - start) >= minDigits;
    }
    // Longest case-insensitive match among names; index in out.
    bool Name(const char* const* names, int count, int& out) {
        int best = -1;
        std::size_t bestLen = 0;
        for (int k = 0; k < count; ++k) {
            std::string_view n = names[k];
            // Compares only as much text as the name is long, so what follows the name does not
            // matter. A mismatch leaves pos_ unchanged.
            if (n.size() > bestLen && detail::EqualsIgnoreCase(s_.substr(pos_, n.size()), n)) {
                best = k;
                bestLen = n.size();
            }
        }
        if (best < 0) {
            return false;
        }
        pos_ += bestLen;
        out = best;
        return true;
    }
    // "+h", "+hh", "+hh:mm" (len 1, 2, 3); lenient also takes "+hhmm" and "+hh".
    bool Offset(Fields& r, int len, bool lenient) {
        if (pos_ >= s_.size() || (s_[pos_] != '+' && s_[pos_] != '-')) {
            return false;
        }
        bool negative = s_[pos_] == '-';
        ++pos_;
        int h = 0, m = 0;
        if (!Digits(len == 1 ? 1 : 2, 2, h)) {
            return false;
        }
        if (len >= 3 || lenient) {
            // Without a colon, the lenient form reads two more digits if there are some, so
            // "+0530" gives 5 and 30, and otherwise leaves the minutes at 0. The strict form
            // requires the colon once len is 3 or more.
            if (Char(':')) {
                if (!Digits(2, 2, m)) {
                    return false;
                }
            } else if (lenient && pos_ < s_.size() && IsDigit(s_[pos_])) {
                if (!Digits(2, 2, m)) {
                    return false;
                }
            } else if (!lenient) {
                return false;
            }
        }
        if (h > 14 || m > 59) {
            return false;
        }
        std::int64_t offset = (h * 60LL + m) * TimeSpan::TicksPerMinute;
        // The sign applies to hours and minutes together: "-03:30" is -210 minutes. The value is
        // local time minus UTC, which is why Build subtracts it.
        r.offset = negative ? -offset : offset;
        r.zone = Zone::Offset;
        return true;
    }
    // Lets a pattern name the same part twice if both readings agree. Digits yields no negative
    // numbers, so -1 is free to mean unset.
    static bool SetOnce(int& field, int v) {
        if (field != -1 && field != v) {
            return false;
        }
        field = v;
        return true;
    }

    std::string_view s_;
    std::string_view f_;
    bool quotedZones_;
    // Stays at or below s_.size(), because each advance follows a check; substr(pos_) would throw
    // beyond that.
    std::size_t pos_ = 0;
};

// Builds the result from the fields read, applying the kind rules of the styles.
std::optional<DateTime> Build(Fields r, DateTimeStyles styles) {
    // A text with only a time, such as "12:30", means today on the local clock.
    if (r.year == -1 && r.month == -1 && r.day == -1) {
        DateTime today = DateTime::Now();
        r.year = today.Year();
        r.month = today.Month();
        r.day = today.Day();
    }
    // A month and day without a year fall in the current local year. Below, a missing month or day
    // becomes 1, so "2024 March" is March 1.
    if (r.year == -1) {
        r.year = DateTime::Now().Year();
    }
    if (r.month == -1) {
        r.month = 1;
    }
    if (r.day == -1) {
        r.day = 1;
    }
    if (r.ampm != -1 && r.hour <= 12) {
        // 12 AM is midnight and 12 PM noon; without a designator "hh" of 12 stays 12.
        r.hour = (r.hour == 12 ? 0 : r.hour) + (r.ampm == 1 ? 12 : 0);
    } else if (r.ampm == 0) {
        // An hour above 12 contradicts AM. With PM it passes unchanged, so "15:00 PM" is 15:00.
        return std::nullopt;
    }
    // The DateTime constructor and DaysInMonth throw on bad values, and the Try forms rely on
    // getting an empty result instead, so the ranges are tested first. Minutes and seconds were
    // already limited in Run.
    if (r.year < 1 || r.year > 9999 || r.month < 1 || r.month > 12 || r.day < 1 ||
        r.day > DateTime::DaysInMonth(r.year, r.month) || r.hour > 23) {
        return std::nullopt;
    }
    // The fraction is below one second, so even 9999-12-31 23:59:59 plus 9,999,999 ticks lands on
    // MaxTicks and AddTicks does not throw.
    DateTime value = DateTime(r.year, r.month, r.day, r.hour, r.minute, r.second).AddTicks(r.fraction);
    // A weekday that does not fit the date rejects the text: "Mon, 1 Jan 1970 00:00:00 GMT" fails,
    // as that day was a Thursday.
    if (r.dayOfWeek != -1 && static_cast<int>(value.DayOfWeek()) != r.dayOfWeek) {
        return std::nullopt;
    }
    const bool toUtc = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
    if (r.zone == Zone::None) {
        // SpecifyKind relabels the time without moving its ticks; a conversion, if wanted, comes
        // after. AssumeLocal is tested first and wins when both Assume flags are set.
        if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
            value = DateTime::SpecifyKind(value, DateTimeKind::Local);
            return toUtc ? value.ToUniversalTime() : value;
        }
        if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
            value = DateTime::SpecifyKind(value, DateTimeKind::Utc);
            return toUtc ? value : value.ToLocalTime();
        }
        // With no zone and no assumption the time stays Unspecified, even when AdjustToUniversal
        // is set.
        return value;
    }
    // "10:00+02:00" becomes 08:00 UTC. Near the ends of the range this can leave it, which is a
    // failed read and not an exception.
    std::int64_t utc = value.Ticks() - r.offset;
    if (utc < 0 || utc > DateTime::MaxTicks) {
        return std::nullopt;
    }
    DateTime instant(utc, DateTimeKind::Utc);
    // RoundtripKind applies to a "Z" but not to "+00:00", which is read as an offset and therefore
    // converted to local time.
    if (toUtc || (r.zone == Zone::Utc && HasStyle(styles, DateTimeStyles::RoundtripKind))) {
        return instant;
    }
    return instant.ToLocalTime();
}

// Each call starts with new Fields and a new Reader, so nothing read by a failed form carries over
// into the next one.
std::optional<DateTime> ReadExact(std::string_view text, std::string_view format, DateTimeStyles styles,
                                  bool quotedZones = false) {
    Fields fields;
    if (!Reader(text, format, quotedZones).Run(fields)) {
        return std::nullopt;
    }
    return Build(fields, styles);
}

// The shapes the general reader accepts, tried in order.
constexpr std::string_view kGeneralForms[] = {
    "yyyy'-'M'-'d'T'H':'mm':'ss.FFFFFFFK",
    "yyyy'-'M'-'d'T'H':'mmK",
    "yyyy'-'M'-'d H':'mm':'ss.FFFFFFFK",
    "yyyy'-'M'-'d H':'mmK",
    "yyyy'-'M' -'d H':'mm':'ss.FFFFFFFK", // a space before the day, as local notification times are stored
    "yyyy'-'M'-'d'T'H':'mm':'ss.FFFFFFF zzz",
    "yyyy'-'M'-'dK",
    "M'/'d'/'yyyy H':'mm':'ss.FFFFFFF",
    "M'/'d'/'yyyy h':'mm':'ss.FFFFFFF tt",
    "M'/'d'/'yyyy H':'mm",
    "M'/'d'/'yyyy h':'mm tt",
    "M'/'d'/'yyyy",
    "yyyy'/'M'/'d H':'mm':'ss.FFFFFFF",
    "yyyy'/'M'/'d H':'mm",
    "yyyy'/'M'/'d",
    "ddd, d MMM yyyy H':'mm':'ss 'GMT'",
    "d MMM yyyy H':'mm':'ss",
    "d MMMM yyyy",
    "MMMM d, yyyy",
    "H':'mm':'ss.FFFFFFF",
    "h':'mm':'ss.FFFFFFF tt",
    "H':'mm",
    "h':'mm tt",
};

} // namespace

std::string DateTime::ToString() const {
    // The pattern is fixed and well formed, so the result always holds a value.
    return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss").value();
}

Result<std::string> DateTime::TryFormat(std::string_view format) const {
    if (format.empty()) {
        return ToString();
    }
    // One character is always taken as a standard format: "d" prints the whole date, while "%d"
    // prints just the day.
    if (format.size() == 1) {
        std::string_view pattern = ExpandStandard(format[0]);
        if (pattern.empty()) {
            return BadFormat(format, "not a standard format (use \"%" + std::string(format) +
                                         "\" for a single custom specifier)");
        }
        return FormatCustom(format[0] == 'U' ? ToUniversalTime() : *this, pattern);
    }
    return FormatCustom(*this, format);
}

std::string DateTime::ToString(std::string_view format) const {
    Result<std::string> r = TryFormat(format);
    if (!r.ok()) {
        throw FormatException(r.error());
    }
    // Moves the string out of the local result instead of copying it.
    return std::move(r).value();
}

Result<DateTime> DateTime::ParseResult(std::string_view text, DateTimeStyles styles) {
    std::string_view s = detail::Trim(text);
    if (!s.empty()) {
        // The first form that both matches and gives a valid date wins, so order matters. "1:30
        // PM" fails the 24-hour "H:mm" form on the unread " PM" and is taken by the next one as
        // 13:30. Slashed dates ending in the year are month first: "03/04/2024" is March 4.
        for (std::string_view form : kGeneralForms) {
            if (std::optional<DateTime> r = ReadExact(s, form, styles, /*quotedZones=*/true)) {
                return *r;
            }
        }
    }
    return Fail("DateTime: \"" + std::string(text) + "\" is not a date and time");
}

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
    Result<DateTime> r = ParseResult(text, styles);
    // Written on failure as well, so the caller's earlier value is lost.
    result = r.ok() ? r.value() : DateTime();
    return r.ok();
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    Result<DateTime> r = ParseResult(text, styles);
    if (!r.ok()) {
        throw FormatException(r.error());
    }
    return r.value();
}

Result<DateTime> DateTime::ParseExactResult(std::string_view text, std::string_view format,
                                            DateTimeStyles styles) {
    std::string_view pattern = format;
    // The letter is expanded as for printing, but no UTC conversion follows for 'U'. The text is
    // not trimmed here, unlike in ParseResult.
    if (format.size() == 1) {
        pattern = ExpandStandard(format[0]);
        if (pattern.empty()) {
            return BadFormat(format, "not a standard format");
        }
    }
    // An empty format matches nothing, not even an empty text, and ends in the error below.
    if (!pattern.empty()) {
        if (std::optional<DateTime> r = ReadExact(text, pattern, styles)) {
            return *r;
        }
    }
    // Quotes the format as the caller gave it, so a standard letter appears unexpanded.
    return Fail("DateTime: \"" + std::string(text) + "\" does not match the format \"" + std::string(format) +
                "\"");
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result,
                             DateTimeStyles styles) {
    Result<DateTime> r = ParseExactResult(text, format, styles);
    result = r.ok() ? r.value() : DateTime();
    return r.ok();
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
    Result<DateTime> r = ParseExactResult(text, format, styles);
    if (!r.ok()) {
        throw FormatException(r.error());
    }
    return r.value();
}

} // namespace base
