/*
 * Checks how the saturating time helpers behave at the edges of their ranges: a result out of
 * range is held at the nearest end or, from the Try forms, comes back as nullopt. The first two
 * tests run tables of counts and units through the span builders. The third adds spans to moments
 * four hours from either end of the calendar.
 */
#include "runtime/base/SaturatedTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using base::DateTime;
using base::TimeSpan;

TEST(SaturatedTime, WholeCountsAreHeldAtTheSpansEndsAndNeverThrow) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Integer division drops the remainder, so this many seconds still fits in 64-bit ticks and
    // one more does not; two table rows pin that exact switch to MaxValue.
    constexpr std::int64_t kLastSecond = kMax / TimeSpan::TicksPerSecond;
    struct Case {
        const char* what;
        std::int64_t count;
        std::int64_t unit;
        TimeSpan expected;
    };
    // In seconds, the int32 days (about 1.9e14) fit in 64 bits but pass the last whole second of a
    // span (about 9.2e11), while the 64-bit hours already overflow when multiplied by the unit.
    const Case cases[] = {
        {"an hour", 1, base::SecondsPerHour, TimeSpan::FromHours(1)},
        {"the largest whole-second span", kLastSecond, 1, TimeSpan(kLastSecond * TimeSpan::TicksPerSecond)},
        {"one second past it", kLastSecond + 1, 1, TimeSpan::MaxValue},
        {"int32 days", std::numeric_limits<std::int32_t>::max(), base::SecondsPerDay, TimeSpan::MaxValue},
        {"64-bit hours", kMax, base::SecondsPerHour, TimeSpan::MaxValue},
        {"negative-huge", kMin, base::SecondsPerHour, TimeSpan::MinValue},
        {"negative days", -2, base::SecondsPerDay, TimeSpan::FromDays(-2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(base::SaturatedSpan(c.count, c.unit), c.expected);
    }
    EXPECT_EQ(base::SaturatedSeconds(kMax, 60), kMax);
    EXPECT_EQ(base::SaturatedSeconds(kMin, 60), kMin);
    EXPECT_EQ(base::SaturatedSeconds(-3, 60), -180);
}

TEST(SaturatedTime, FractionalCountsRoundToTheSecondAndNaNNamesNoSpan) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double count;
        std::optional<TimeSpan> expected;
    };
    const Case cases[] = {
        {"half an hour", 0.5, TimeSpan::FromMinutes(30)},
        {"a far count", 1e300, TimeSpan::MaxValue},
        {"infinity", inf, TimeSpan::MaxValue},
        {"negative-huge", -1e300, TimeSpan::MinValue},
        {"negative infinity", -inf, TimeSpan::MinValue},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(base::SaturatedRealSpan(c.count, base::SecondsPerHour), c.expected);
    }
}

TEST(SaturatedTime, AMomentPastTheCalendarIsHeldAtItsEndOrNamesNothing) {
    const DateTime late(9999, 12, 31, 20, 0, 0, base::DateTimeKind::Utc);
    const DateTime early(1, 1, 1, 4, 0, 0, base::DateTimeKind::Utc);
    EXPECT_EQ(base::AddSaturated(late, TimeSpan::FromHours(1)), late.AddHours(1));
    // 20:00 plus five hours would be 01:00 in year 10000, so the result is held; one hour more
    // gives 21:00 and is exact.
    EXPECT_EQ(base::AddSaturated(late, TimeSpan::FromHours(5)), DateTime::MaxValue);
    EXPECT_EQ(base::AddSaturated(late, TimeSpan::MaxValue), DateTime::MaxValue);
    EXPECT_EQ(base::AddSaturated(late, TimeSpan::FromHours(5)).Kind(), base::DateTimeKind::Utc);
    EXPECT_EQ(base::AddSaturated(early, TimeSpan::MinValue), DateTime::MinValue);
    EXPECT_EQ(base::TryAdd(late, TimeSpan::FromHours(1)), late.AddHours(1));
    EXPECT_EQ(base::TryAdd(late, TimeSpan::FromHours(5)), std::nullopt);
    EXPECT_EQ(base::TryAdd(early, TimeSpan::FromHours(-5)), std::nullopt);
    EXPECT_EQ(base::TryAfterElapsed(DateTime(9999, 12, 31, 20, 0, 0), TimeSpan::MaxValue), std::nullopt);
    EXPECT_EQ(base::TryAfterElapsed(late, TimeSpan::FromHours(2)), late.AddHours(2));
}

} // namespace
