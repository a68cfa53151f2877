/*
 * Pins the arithmetic, rounding, text output and parsing of TimeSpan to exact tick counts. Most
 * tests are tables: a row gives ticks or text and the expected counterpart, and the row's text is
 * added to the failure message. Formatting and parsing are also tied together, since the accepted
 * parse cases are printed in the default format and read back. Bad input is checked through both
 * the reporting and the throwing calls.
 */
#include "runtime/base/TimeSpan.h"
#include "runtime/base/FormatException.h"

#include <gtest/gtest.h>

namespace {

using base::TimeSpan;

// A 64-bit factor: the seconds in the tables are worked out as int first and widened when
// multiplied by it.
constexpr std::int64_t kSec = TimeSpan::TicksPerSecond;

TEST(TimeSpan, ComponentsAndTotals) {
    TimeSpan t(1, 2, 3, 4, 567);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 567);
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), 93784.567);
    // Negation flips the sign of the components together, so -1 day goes with -2 hours and not
    // with a positive remainder.
    TimeSpan n = -t;
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_EQ(n.Milliseconds(), -567);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90.0);
    EXPECT_EQ(TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(30), TimeSpan(0, 2, 30));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromSeconds(-3).Duration(), TimeSpan::FromSeconds(3));
    EXPECT_EQ(TimeSpan::FromSeconds(10) * 1.5, TimeSpan::FromSeconds(15));
}

// Halves round away from zero: 1000.49 ms becomes 1000, 1000.5 becomes 1001 and -0.5 becomes -1.
TEST(TimeSpan, FactoriesRoundToTheMillisecond) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.00049).Ticks(), 1000 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 1001 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -1 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    // The lowest 64-bit count has no positive counterpart, so its magnitude cannot be represented.
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
}

TEST(TimeSpan, Formats) {
    struct Case {
        std::int64_t ticks;
        const char* format;
        const char* expected;
    };
    // An empty format prints like "c": days and the seven-digit fraction appear only when they are
    // not zero. Lowercase f cuts to its width (.1234567 gives 123), while F also drops trailing
    // zeros; an escaped dot is a literal and stays even when no digits follow.
    const Case cases[] = {
        {0, "", "00:00:00"},
        {65 * kSec, "", "00:01:05"},
        {-65 * kSec, "", "-00:01:05"},
        {(86400 * 3 + 3600 * 4 + 5) * kSec, "", "3.04:00:05"},
        {-(86400 * 3 + 5) * kSec - 1, "c", "-3.00:00:05.0000001"},
        {kSec / 2, "c", "00:00:00.5000000"},
        {(3600 * 5 + 62) * kSec, "hh\\:mm\\:ss", "05:01:02"},
        {(3600 * 5 + 62) * kSec, "mm\\:ss", "01:02"},
        {-(3600 * 5 + 62) * kSec, "hh\\:mm\\:ss", "05:01:02"}, // custom formats print no sign
        {(86400 * 2 + 3600) * kSec, "d\\.hh\\:mm", "2.01:00"},
        {(86400 * 2 + 3600) * kSec, "%d", "2"},
        {(86400 * 2 + 3600) * kSec, "dd' days 'h'h'", "02 days 1h"},
        {kSec + 1234567, "ss\\.fff", "01.123"},
        {kSec + 1200000, "s\\.FFFF", "1.12"},
        {kSec, "ss\\.FFF", "01."},
        {(86400 + 3600 * 2 + 3) * kSec + 5000000, "g", "1:2:00:03.5"},
        {(3600 * 2 + 3) * kSec, "g", "2:00:03"},
        {-(3600 * 2 + 3) * kSec, "G", "-0:02:00:03.0000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpan(c.ticks).ToString(c.format), c.expected) << c.format << " of " << c.ticks;
    }
    // A lone letter needs a leading %, separators must be escaped or quoted, and a run longer than
    // its field allows is refused.
    for (const char* bad : {"h", "hh:mm", "hhh", "ffffffff", "'open", "x", "hh\\", "%"}) {
        EXPECT_FALSE(TimeSpan(kSec).TryFormat(bad).ok()) << bad;
    }
    EXPECT_THROW(TimeSpan(kSec).ToString("hh:mm"), base::FormatException);
}

TEST(TimeSpan, ParsesTheStandardForms) {
    struct Case {
        const char* text;
        std::int64_t ticks;
    };
    // Two numbers are hours and minutes, a single one is days, and days may be set off by a dot or
    // a colon.
    const Case good[] = {
        {"00:01:05", 65 * kSec},
        {" -00:01:05 ", -65 * kSec},
        {"3.04:00:05", (86400 * 3 + 3600 * 4 + 5) * kSec},
        {"3:04:00:05", (86400 * 3 + 3600 * 4 + 5) * kSec},
        {"1:2", (3600 + 120) * kSec},
        {"7", 7 * 86400 * kSec},
        {"00:00:00.5", kSec / 2},
        {"-3.00:00:05.0000001", -(86400 * 3 + 5) * kSec - 1},
        {"1.02:03", (86400 + 2 * 3600 + 180) * kSec},
    };
    for (const Case& c : good) {
        TimeSpan t;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, t)) << c.text;
        EXPECT_EQ(t.Ticks(), c.ticks) << c.text;
        EXPECT_EQ(TimeSpan::Parse(TimeSpan(c.ticks).ToString()).Ticks(), c.ticks);
    }
    // The last entry is a count of days one above the largest whole number a span can hold,
    // 10675199.
    for (const char* bad : {"", "  ", "abc", "00:60:00", "00:00:60", "1:2:3:4:5:6", "1.2",
                            "00:00:00.12345678", "1::2", "--1", "99999999999999999999", "10675200"}) {
        TimeSpan t;
        EXPECT_FALSE(TimeSpan::TryParse(bad, t)) << bad;
    }
    EXPECT_THROW(TimeSpan::Parse("x"), base::FormatException);
}

// Three numbers are hours, minutes and seconds while the first is below 24; from 24 on they shift
// to days, hours and minutes. So 30:05:10 is 30 days, 5 hours and 10 minutes, and 24:24:00 fails
// because its hours are then 24. Two numbers never shift, so 24:00 fails.
TEST(TimeSpan, ThreeNumbersWithTwentyFourHoursOrMoreAreDaysHoursMinutes) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {"23:59:59", true, (23 * 3600 + 59 * 60 + 59) * kSec},
        {"24:00:00", true, 24 * 86400 * kSec},
        {"-24:00:00", true, -24 * 86400 * kSec},
        {"30:05:10", true, (30 * 86400 + 5 * 3600 + 10 * 60) * kSec},
        {"24:24:00", false, 0},
        {"24:00:60", false, 0},
        {"24:00", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimeSpan t;
        EXPECT_EQ(TimeSpan::TryParse(c.text, t), c.ok);
        if (c.ok) {
            EXPECT_EQ(t.Ticks(), c.ticks);
            EXPECT_EQ(TimeSpan::Parse(c.text).Ticks(), c.ticks);
        } else {
            EXPECT_THROW(TimeSpan::Parse(c.text), base::FormatException);
        }
    }
}

TEST(TimeSpan, AFailedTryParseSetsItsResultToZero) {
    for (const char* bad : {"", "abc", "00:60:00", "1::2"}) {
        SCOPED_TRACE(bad);
        // Starts from a nonzero value so that the zero can only come from the failed call.
        TimeSpan t(5 * kSec);
        EXPECT_FALSE(TimeSpan::TryParse(bad, t));
        EXPECT_EQ(t.Ticks(), 0);
    }
}

} // namespace
