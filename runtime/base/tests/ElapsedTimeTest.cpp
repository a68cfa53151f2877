/*
 * Checks that AfterElapsed counts hours that really pass, not hours on the clock face, by running
 * one table of cases through it in a fixed time zone.
 */
#include "runtime/base/ElapsedTime.h"
#include "runtime/base/LocalTimeZone.h"

#include <gtest/gtest.h>

namespace {

TEST(ElapsedTimeTest, ASpanOfRealTimeAcrossBothClockChangesNamesTheRightWallTime) {
    // The expected times rest on Berlin's clock changes, so the zone is named here, not taken from
    // the machine.
    base::ScopedLocalTimeZone zone("Europe/Berlin");
    using base::DateTime;
    using base::DateTimeKind;
    struct Case {
        const char* what;
        DateTime from;
        double hours;
        DateTime expected;
    };
    // In spring 02:00 jumps to 03:00, so 23:00 plus 5 hours reads 05:00; in autumn the hour from
    // 02:00 repeats, so it reads 03:00.
    const Case cases[] = {
        {"spring forward", DateTime(2026, 3, 28, 23, 0, 0, DateTimeKind::Local), 5,
         DateTime(2026, 3, 29, 5, 0, 0, DateTimeKind::Local)},
        {"autumn back", DateTime(2026, 10, 24, 23, 0, 0, DateTimeKind::Local), 5,
         DateTime(2026, 10, 25, 3, 0, 0, DateTimeKind::Local)},
        {"no change", DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Local), 5,
         DateTime(2026, 6, 1, 15, 0, 0, DateTimeKind::Local)},
        {"unspecified reads as local", DateTime(2026, 3, 28, 23, 0, 0), 5, DateTime(2026, 3, 29, 5, 0, 0)},
        {"utc stays utc", DateTime(2026, 3, 28, 23, 0, 0, DateTimeKind::Utc), 5,
         DateTime(2026, 3, 29, 4, 0, 0, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DateTime after = base::AfterElapsed(c.from, base::TimeSpan::FromHours(c.hours));
        EXPECT_EQ(after, c.expected);
        // An unspecified time is reckoned as local but must still come back unspecified.
        EXPECT_EQ(after.Kind(), c.from.Kind());
    }
}

} // namespace
