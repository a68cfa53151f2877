/*
 * Checks calendar fields, arithmetic, text output, the general and exact readers, zone conversion,
 * and the Unix and binary forms against fixed dates. Conversions between UTC and local time run
 * inside a scoped zone, and the test of the current time installs a manual clock, so their results
 * don't depend on the machine. Equality compares ticks and ignores the kind, so tests check the
 * kind separately where it matters. Two tests change the process's TZ variable and put it back at
 * the end.
 */
#include "runtime/base/DateTime.h"
#include "runtime/base/FormatException.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/base/WallClock.h"

#include <gtest/gtest.h>

#include <date/tz.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::DateTimeStyles;
using base::TimeSpan;

constexpr std::int64_t kHour = TimeSpan::TicksPerHour;

// Thursday 2026-03-05 14:07:09.1234567
DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
    // The seven fraction digits all differ, so a lost or shifted digit shows up. AddTicks has to
    // keep the kind, because the round-trip tests expect the one passed in here.
    return DateTime(2026, 3, 5, 14, 7, 9, kind).AddTicks(1234567);
}

TEST(DateTime, CalendarFields) {
    DateTime t = Sample();
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 5);
    EXPECT_EQ(t.Hour(), 14);
    EXPECT_EQ(t.Minute(), 7);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.DayOfWeek(), base::DayOfWeek::Thursday);
    // 31 days of January, 28 of February and 5 of March make 64.
    EXPECT_EQ(t.DayOfYear(), 64);
    EXPECT_EQ(t.Date(), DateTime(2026, 3, 5));
    // The one-argument TimeSpan takes ticks, the three-argument one hours, minutes and seconds.
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(14, 7, 9) + TimeSpan(1234567));
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), base::DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    // A century year is a leap year only when 400 divides it: 2000 is one, 1900 is not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
    // Fields out of range throw instead of rolling over: 29 February 2026 does not become 1 March,
    // and hour 24 does not become the next midnight.
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(DateTime, Arithmetic) {
    // A month step keeps the day where it can and otherwise takes the last day of the target
    // month: 31 January gives 28 February, or 29 in a leap year.
    EXPECT_EQ(DateTime(2026, 1, 31).AddMonths(1), DateTime(2026, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    // Twelve months back is March 2025 and one more is February, where day 31 is cut to 28.
    EXPECT_EQ(DateTime(2026, 3, 31).AddMonths(-13), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 0, 0).AddHours(1.5), DateTime(2027, 1, 1, 0, 30, 0));
    // The argument is rounded to the millisecond: 1.0005 s is 1000.5 ms, and the half goes up to
    // 1001.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1.0005).Ticks() - DateTime(2026, 1, 1).Ticks(),
              1001 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1, 12, 0, 0), TimeSpan::FromHours(12));
    EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan::FromDays(-1), DateTime(2025, 12, 31));
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    // So many days fit no 64-bit tick count, and converting such a double to an integer is
    // undefined, so the range has to be checked before the conversion.
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
    // Equal ticks compare equal whatever the kind, even where Utc and Local would name different
    // instants.
    EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Utc), DateTime(2026, 1, 1, DateTimeKind::Local));
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 1).AddDays(1).Kind(), DateTimeKind::Unspecified);
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1).AddTicks(1));
}

TEST(DateTime, FormatPatterns) {
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // A single letter selects a standard format and anything longer is a custom pattern, so d
    // gives the whole date while %d gives just the day, 5. hh and h use the 12-hour clock: 14 is
    // written 02, and hour 0 is written 12. F drops trailing zeros, and with no digits left the
    // point goes too, so ss.FFF gives 09 for a whole second. Quotes and backslashes make literals:
    // an escaped d stays a letter beside the day number.
    const Case cases[] = {
        {Sample(), "", "03/05/2026 14:07:09"},
        {Sample(), "G", "03/05/2026 14:07:09"},
        {Sample(), "yyyy-MM-dd HH:mm:ss", "2026-03-05 14:07:09"},
        {Sample(), "yyyyMMdd", "20260305"},
        {Sample(), "yyyyMMdd_hhmmss", "20260305_020709"},
        {Sample(), "yyyyMMdd_HHmmss", "20260305_140709"},
        {Sample(), "dd-MM-yyyy HH:mm", "05-03-2026 14:07"},
        {Sample(), "yyyy-MM-ddTHH:mm:ss", "2026-03-05T14:07:09"},
        {Sample(), "yyyy-MM-dd-hh-mm-ss", "2026-03-05-02-07-09"},
        {Sample(), "M/d/yy h:m:s tt", "3/5/26 2:7:9 PM"},
        {Sample(), "ddd, dd MMM", "Thu, 05 Mar"},
        {Sample(), "dddd MMMM", "Thursday March"},
        {Sample(), "HH:mm:ss.fff", "14:07:09.123"},
        {Sample(), "ss.FFFFFFF", "09.1234567"},
        {DateTime(2026, 3, 5, 14, 7, 9), "ss.FFF", "09"},
        {DateTime(2026, 3, 5, 0, 5, 0), "h:mm t", "12:05 A"},
        {Sample(), "'Day' d", "Day 5"},
        {Sample(), "\"at\" H\\h", "at 14h"},
        {Sample(), "\\d d", "d 5"},
        {Sample(), "%d", "5"},
        {Sample(), "d", "03/05/2026"},
        {Sample(), "D", "Thursday, 05 March 2026"},
        {Sample(), "f", "Thursday, 05 March 2026 14:07"},
        {Sample(), "t", "14:07"},
        {Sample(), "T", "14:07:09"},
        {Sample(), "s", "2026-03-05T14:07:09"},
        {Sample(), "u", "2026-03-05 14:07:09Z"},
        {Sample(), "R", "Thu, 05 Mar 2026 14:07:09 GMT"},
        {Sample(), "M", "March 05"},
        {Sample(), "Y", "2026 March"},
        {Sample(), "o", "2026-03-05T14:07:09.1234567"},
        {Sample(DateTimeKind::Utc), "o", "2026-03-05T14:07:09.1234567Z"},
        {Sample(DateTimeKind::Utc), "yyyy-MM-ddTHH:mm:ssK", "2026-03-05T14:07:09Z"},
        {DateTime(5, 1, 2), "yyyy yy y", "0005 05 5"},
        {DateTime(2026, 7, 1, 9, 0, 0), "MM/dd/yyyy", "07/01/2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << "format \"" << c.format << "\"";
    }
    // Refused are an unclosed quote, single letters that name no format, more fraction digits than
    // the seven a tick can fill, a backslash with nothing after it, and a lone percent sign.
    for (const char* bad : {"yyyy'", "Q", "fffffffff", "yyyy\\", "%", "a"}) {
        EXPECT_FALSE(Sample().TryFormat(bad).ok()) << bad;
    }
    // The same bad pattern that gives TryFormat a failed result makes ToString throw.
    EXPECT_THROW(Sample().ToString("Q"), base::FormatException);
}

TEST(DateTime, RoundTripFormKeepsTicksAndKind) {
    // Tokyo is at +09:00 in March, so the Local text below has a known offset on any machine.
    base::ScopedLocalTimeZone zone("Asia/Tokyo");
    struct Case {
        DateTimeKind kind;
        const char* text;
    };
    // The end of the text carries the kind: Z for Utc, an offset for Local, nothing for
    // Unspecified.
    const Case cases[] = {
        {DateTimeKind::Utc, "2026-03-05T14:07:09.1234567Z"},
        {DateTimeKind::Local, "2026-03-05T14:07:09.1234567+09:00"},
        {DateTimeKind::Unspecified, "2026-03-05T14:07:09.1234567"},
    };
    for (const Case& c : cases) {
        DateTime t = Sample(c.kind);
        ASSERT_EQ(t.ToString("o"), c.text);
        DateTime back;
        // The exact and the general reader both have to restore ticks and kind from the same text.
        ASSERT_TRUE(DateTime::TryParseExact(c.text, "o", back, DateTimeStyles::RoundtripKind)) << c.text;
        EXPECT_EQ(back.Ticks(), t.Ticks()) << c.text;
        EXPECT_EQ(back.Kind(), c.kind) << c.text;
        DateTime general = DateTime::Parse(c.text, DateTimeStyles::RoundtripKind);
        EXPECT_EQ(general.Ticks(), t.Ticks()) << c.text;
        EXPECT_EQ(general.Kind(), c.kind) << c.text;
    }
    // Without RoundtripKind a UTC text reads as local time, as the original's reader did.
    DateTime local = DateTime::ParseExact("2026-03-05T14:07:09.1234567Z", "o");
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 14:07 UTC is 23:07 in Tokyo.
    EXPECT_EQ(local.Hour(), 23);
    // The offset is taken off, not dropped: 14:07 at +09:00 is 05:07 UTC.
    DateTime utc = DateTime::Parse("2026-03-05T14:07:09+09:00", DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Hour(), 5);
}

TEST(DateTime, LocalConversionAcrossDaylightSavingChanges) {
    base::ScopedLocalTimeZone zone("Europe/Berlin");
    struct Case {
        DateTime utc;
        DateTime local;
    };
    // Clocks go forward at 01:00 UTC on 2026-03-29 and back at 01:00 UTC on 2026-10-25.
    const Case toLocal[] = {
        {DateTime(2026, 3, 29, 0, 30, 0, DateTimeKind::Utc), DateTime(2026, 3, 29, 1, 30, 0)},
        {DateTime(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc), DateTime(2026, 3, 29, 3, 30, 0)},
        {DateTime(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc), DateTime(2026, 10, 25, 2, 30, 0)},
        {DateTime(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc), DateTime(2026, 10, 25, 2, 30, 0)},
    };
    // In spring 00:30 and 01:30 UTC become 01:30 and 03:30, so local 02:30 never occurs that day.
    // In autumn both become 02:30, so the local time alone can't tell the two instants apart.
    for (const Case& c : toLocal) {
        DateTime l = c.utc.ToLocalTime();
        EXPECT_EQ(l.Kind(), DateTimeKind::Local);
        EXPECT_EQ(l.Ticks(), c.local.Ticks()) << c.utc.ToString("o");
    }
    struct Back {
        DateTime local;
        DateTime utc;
    };
    // Noon is 11:00 UTC in January and 10:00 UTC in July. A local time in the spring gap does not
    // survive the trip through UTC: 02:30 goes to 01:30 UTC, which reads back as 03:30. In the
    // autumn overlap the standard offset picks the later of the two instants.
    const Back toUtc[] = {
        {DateTime(2026, 1, 10, 12, 0, 0, DateTimeKind::Local), DateTime(2026, 1, 10, 11, 0, 0)},
        {DateTime(2026, 7, 10, 12, 0, 0, DateTimeKind::Local), DateTime(2026, 7, 10, 10, 0, 0)},
        // In the spring gap and the autumn overlap the standard offset (+01:00) applies.
        {DateTime(2026, 3, 29, 2, 30, 0, DateTimeKind::Local), DateTime(2026, 3, 29, 1, 30, 0)},
        {DateTime(2026, 10, 25, 2, 30, 0, DateTimeKind::Local), DateTime(2026, 10, 25, 1, 30, 0)},
        // Unspecified converts as local.
        {DateTime(2026, 7, 10, 12, 0, 0), DateTime(2026, 7, 10, 10, 0, 0)},
    };
    for (const Back& c : toUtc) {
        DateTime u = c.local.ToUniversalTime();
        EXPECT_EQ(u.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(u.Ticks(), c.utc.Ticks()) << c.local.ToString("o");
    }
    // The offset written is the one in force on the date itself, summer time here, not the zone's
    // standard one.
    EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local).ToString("o"),
              "2026-07-01T12:00:00.0000000+02:00");
    // z writes the bare hour, zz pads it to two digits, and zzz adds the minutes.
    EXPECT_EQ(DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Local).ToString("zzz z zz"), "+01:00 +1 +01");
    EXPECT_TRUE(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local).IsDaylightSavingTime());
    EXPECT_FALSE(DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Local).IsDaylightSavingTime());
    {
        // The inner scope replaces the zone and gives Berlin back on leaving, as the name check
        // after the block confirms.
        base::ScopedLocalTimeZone ny("America/New_York");
        EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local).ToString("%K"), "-05:00");
    }
    EXPECT_EQ(base::LocalTimeZone::Name(), "Europe/Berlin");
    // A zone that can't be found must leave the installed one in place.
    EXPECT_FALSE(base::SetLocalTimeZone("Nowhere/Atlantis").ok());
    EXPECT_EQ(base::LocalTimeZone::Name(), "Europe/Berlin");
}

TEST(DateTime, MachineZoneComesFromTheEnvironment) {
    base::ScopedLocalTimeZone restore("UTC");
    const char* old = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer from getenv. An empty
    // optional keeps a variable that was unset apart from one set to empty text.
    std::optional<std::string> saved = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    // The leading colon is a form POSIX allows in TZ; it must not become part of the zone name.
    setenv("TZ", ":Asia/Tokyo", 1);
    // The changed variable is taken up by the reset, so each setenv in these tests is followed by
    // one.
    base::LocalTimeZone::ResetToMachine();
    EXPECT_EQ(base::LocalTimeZone::Name(), "Asia/Tokyo");
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 9);
    setenv("TZ", "Bogus/Zone", 1); // unknown: the machine's zone file decides instead
    base::LocalTimeZone::ResetToMachine();
    // Which zone is used instead depends on the machine, so the test only checks that the unknown
    // name was not taken.
    EXPECT_NE(base::LocalTimeZone::Name(), "Bogus/Zone");
    // Later tests share this process environment, so a variable that was unset has to be removed
    // again, not set to empty.
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

// A machine on UTC, by the environment or by its zone file, is read as the tz database names it.
TEST(DateTime, AMachineOnUtcIsNamedAsTheZoneDatabaseNamesIt) {
    base::ScopedLocalTimeZone restore("Europe/Berlin");
    const char* old = std::getenv("TZ");
    std::optional<std::string> saved = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    // The four spellings mean the same time, yet each must come back under the name it was set by,
    // not folded into one.
    for (const char* tz : {":UTC", "Etc/UTC", "Zulu", "Etc/Universal"}) {
        SCOPED_TRACE(tz);
        setenv("TZ", tz, 1);
        base::LocalTimeZone::ResetToMachine();
        // The zone database knows the name without the colon, so the colon is skipped for the
        // lookup.
        const std::string_view name = tz[0] == ':' ? tz + 1 : tz;
        EXPECT_EQ(base::LocalTimeZone::Name(), std::string(name));
        EXPECT_EQ(base::LocalTimeZone::Name(), std::string(date::locate_zone(name)->name()));
        EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 12);
        // A Local time at offset zero is written +00:00; the Z is for the Utc kind.
        EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local).ToString("%K"), "+00:00");
    }
    // With no variable set the zone is the machine's own, so the expected name and offset come
    // from the tz library instead of constants.
    unsetenv("TZ");
    base::LocalTimeZone::ResetToMachine();
    EXPECT_EQ(base::LocalTimeZone::Name(), std::string(date::current_zone()->name()));
    const DateTime noon(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc);
    // 1782907200 is the Unix time of the same noon, 2026-07-01 12:00 UTC.
    const auto expected = date::current_zone()->get_info(date::sys_seconds{std::chrono::seconds{1782907200}});
    // The library gives the offset in seconds and a second has 10000000 ticks, so +01:00, or 3600
    // s, becomes 36000000000.
    EXPECT_EQ(base::LocalTimeZone::OffsetAtUtc(noon.Ticks()), expected.offset.count() * 10000000);
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

TEST(DateTime, NowAndTodayComeFromTheWallClock) {
    base::ScopedLocalTimeZone zone("Asia/Tokyo");
    // 20:00 UTC on 5 March is already 05:00 on the 6th in Tokyo, so a Today taken from the UTC
    // date would be a day behind.
    auto clock = std::make_shared<base::ManualWallClock>(DateTime(2026, 3, 5, 20, 0, 0).Ticks());
    base::ScopedWallClock scope(clock);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 5, 20, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 6, 5, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 6));
    // The test moves the installed clock through its own pointer, and 90 minutes take the local
    // time from 05:00 to 06:30.
    clock->AdvanceTicks(TimeSpan::FromMinutes(90).Ticks());
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 6, 6, 30, 0));
    // A text with only a time of day reads on today's date.
    EXPECT_EQ(DateTime::Parse("14:07"), DateTime(2026, 3, 6, 14, 7, 0));
    clock->Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 6, 7, 30, 0));
    // A Local time is converted on the way in: 09:00 in Tokyo is midnight UTC.
    clock->Set(DateTime(2026, 3, 7, 9, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 7, 0, 0, 0));
    // The same reading marked Utc is stored unchanged, so local time shows nine hours more, 18:00.
    clock->Set(DateTime(2026, 3, 7, 9, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 7, 18, 0, 0));
}

TEST(DateTime, UnixTimeAndBinaryForms) {
    base::ScopedLocalTimeZone zone("Asia/Tokyo");
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    // 1577836800 s is the start of 2020 in UTC; the last three digits, 123, are the milliseconds.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1577836800123).ToString("o"),
              "2020-01-01T00:00:00.1230000Z");
    EXPECT_EQ(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 1577836800);
    // 09:00 in Tokyo is the same instant as midnight UTC, so both lines give one number.
    EXPECT_EQ(DateTime(2020, 1, 1, 9, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 1577836800);
    // Half a second before the epoch is rounded down to -1; truncating toward zero would give 0
    // and place it after its own time. In milliseconds it is exact.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeMilliseconds(), -500);
    // Second -62135596800 is 0001-01-01 00:00:00, the start of the range, so one less has no date.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), std::out_of_range);
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        DateTime t = Sample(kind);
        // The binary form has to hold the kind beside the ticks, as nothing else passes it to
        // FromBinary.
        DateTime back = DateTime::FromBinary(t.ToBinary());
        EXPECT_EQ(back.Ticks(), t.Ticks());
        EXPECT_EQ(back.Kind(), kind);
    }
    DateTime early(1, 1, 1, 3, 0, 0, DateTimeKind::Local); // UTC would be before year 1
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).Ticks(), early.Ticks());
}

TEST(DateTime, GeneralReader) {
    base::ScopedLocalTimeZone zone("Asia/Tokyo");
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // A text without a zone keeps its clock reading and is Unspecified. One with Z, GMT or an
    // offset is converted to local time: 14:07 at +0100 is 13:07 UTC, thus 22:07 in Tokyo. Slashed
    // dates are month first unless the year leads, and 12 am is hour 0.
    const Case good[] = {
        {"03/05/2026 14:07:09", DateTime(2026, 3, 5, 14, 7, 9), DateTimeKind::Unspecified},
        {"3/5/2026 2:07:09 PM", DateTime(2026, 3, 5, 14, 7, 9), DateTimeKind::Unspecified},
        {"3/5/2026 12:07 am", DateTime(2026, 3, 5, 0, 7, 0), DateTimeKind::Unspecified},
        {"  2026-03-05 14:07  ", DateTime(2026, 3, 5, 14, 7, 0), DateTimeKind::Unspecified},
        {"2026-03-05", DateTime(2026, 3, 5), DateTimeKind::Unspecified},
        {"2026/03/05 14:07:09", DateTime(2026, 3, 5, 14, 7, 9), DateTimeKind::Unspecified},
        {"2026-03-05T14:07:09.5", DateTime(2026, 3, 5, 14, 7, 9, 500), DateTimeKind::Unspecified},
        {"2026-03-05T14:07:09.5Z", DateTime(2026, 3, 5, 23, 7, 9, 500), DateTimeKind::Local},
        {"2026-03-05T14:07:09+0100", DateTime(2026, 3, 5, 22, 7, 9), DateTimeKind::Local},
        {"Thu, 05 Mar 2026 14:07:09 GMT", DateTime(2026, 3, 5, 23, 7, 9), DateTimeKind::Local},
        {"March 5, 2026", DateTime(2026, 3, 5), DateTimeKind::Unspecified},
    };
    for (const Case& c : good) {
        DateTime t;
        ASSERT_TRUE(DateTime::TryParse(c.text, t)) << c.text;
        EXPECT_EQ(t, c.expected) << c.text << " read as " << t.ToString("o");
        EXPECT_EQ(t.Kind(), c.kind) << c.text;
    }
    // The default form writes no fraction, so the sample comes back without its .1234567.
    EXPECT_EQ(DateTime::Parse(Sample().ToString()), DateTime(2026, 3, 5, 14, 7, 9));
    // 13/01/2026 fails because the month comes first and the reader does not retry it as day
    // first. The Friday text fails because 5 March 2026 is a Thursday, and 13:00 AM because 13 is
    // no hour of the 12-hour clock.
    for (const char* bad : {"", "   ", "abc", "2026-02-30", "13/01/2026", "2026-03-05T25:00",
                            "2026-03-05 14:07:09 extra", "99999-01-01", "2026-03-05T14:07:09+15:00",
                            "Fri, 05 Mar 2026 14:07:09 GMT", "3/5/2026 13:00 AM", "0000-01-01"}) {
        // Starting from a real time shows that a failed read resets the result to MinValue instead
        // of leaving it alone.
        DateTime t = Sample();
        EXPECT_FALSE(DateTime::TryParse(bad, t)) << bad;
        EXPECT_EQ(t, DateTime::MinValue) << bad;
    }
    EXPECT_THROW(DateTime::Parse("abc"), base::FormatException);
}

TEST(DateTime, GeneralReaderTakesASpaceBeforeTheDay) {
    base::ScopedLocalTimeZone zone("Asia/Tokyo");
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2026-03 -05 14:07:09", DateTime(2026, 3, 5, 14, 7, 9)},
        {"2026-12 -31 00:00:00", DateTime(2026, 12, 31)},
        {" 2026-3 -5 9:07:09 ", DateTime(2026, 3, 5, 9, 7, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime t;
        ASSERT_TRUE(DateTime::TryParse(c.text, t));
        EXPECT_EQ(t, c.expected);
        // Unspecified proves that the -05 was read as the day; taken as a zone offset it would
        // have made the time Local.
        EXPECT_EQ(t.Kind(), DateTimeKind::Unspecified);
    }
    // The stored form reads back to the time that was written.
    const DateTime sent(2026, 3, 5, 14, 7, 9, DateTimeKind::Local);
    // The text carries no zone, so the value read back is Unspecified; the comparison holds
    // because equality looks at ticks alone.
    EXPECT_EQ(DateTime::Parse(sent.ToString("yyyy-MM -dd HH:mm:ss")), sent);
    // The allowance is a single space in front of the dash: two spaces, or one after the dash, are
    // refused, and the day is still checked against the month.
    for (const char* bad : {"2026-03 -32 14:07:09", "2026-03  -05 14:07:09", "2026-03 - 05 14:07:09"}) {
        DateTime t;
        EXPECT_FALSE(DateTime::TryParse(bad, t)) << bad;
    }
}

TEST(DateTime, ExactPatternsKeepQuotedZoneNamesAsLiterals) {
    base::ScopedLocalTimeZone zone("Asia/Tokyo");
    struct Case {
        const char* text;
        const char* format;
        DateTimeStyles styles;
        DateTime expected;
        DateTimeKind kind;
    };
    const DateTime written(2026, 3, 5, 14, 7, 9);
    // Z in the u pattern and GMT in R are literal text to the exact reader, so 14:07:09 is kept
    // and stays Unspecified, even with RoundtripKind. AssumeUniversal then says how to take a text
    // without a zone: as UTC, which is 23:07:09 local in Tokyo.
    const Case cases[] = {
        {"Thu, 05 Mar 2026 14:07:09 GMT", "R", DateTimeStyles::None, written, DateTimeKind::Unspecified},
        {"Thu, 05 Mar 2026 14:07:09 GMT", "r", DateTimeStyles::None, written, DateTimeKind::Unspecified},
        {"2026-03-05 14:07:09Z", "u", DateTimeStyles::None, written, DateTimeKind::Unspecified},
        {"2026-03-05 14:07:09Z", "u", DateTimeStyles::RoundtripKind, written, DateTimeKind::Unspecified},
        {"2026-03-05T14:07:09Z", "yyyy-MM-dd'T'HH:mm:ss'Z'", DateTimeStyles::None, written,
         DateTimeKind::Unspecified},
        {"2026-03-05 14:07:09Z", "u", DateTimeStyles::AssumeUniversal, DateTime(2026, 3, 5, 23, 7, 9),
         DateTimeKind::Local},
        // K still reads the zone.
        {"2026-03-05T14:07:09Z", "yyyy-MM-dd'T'HH:mm:ssK", DateTimeStyles::None,
         DateTime(2026, 3, 5, 23, 7, 9), DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.format);
        DateTime t;
        ASSERT_TRUE(DateTime::TryParseExact(c.text, c.format, t, c.styles));
        EXPECT_EQ(t, c.expected) << t.ToString("o");
        EXPECT_EQ(t.Kind(), c.kind);
    }
    for (const char* format : {"R", "u"}) {
        // If the exact reader took the suffix as a zone, the time would come back nine hours later
        // than it was written.
        EXPECT_EQ(DateTime::ParseExact(written.ToString(format), format), written) << format;
    }
    // The general reader goes on reading both as UTC.
    EXPECT_EQ(DateTime::Parse("2026-03-05 14:07:09Z"), DateTime(2026, 3, 5, 23, 7, 9));
    EXPECT_EQ(DateTime::Parse("Thu, 05 Mar 2026 14:07:09 GMT").Kind(), DateTimeKind::Local);
}

TEST(DateTime, ExactReader) {
    struct Case {
        const char* text;
        const char* format;
        bool ok;
        DateTime expected;
    };
    // Without tt the hour is taken as it stands, so 12 under hh is noon; with tt, 12 AM is hour 0.
    // Two-digit years fall in two centuries: 26 is 2026 and 75 is 1975. A pattern with only a time
    // uses today's date. The refused rows show that MM wants two digits, that neither text nor
    // pattern may be left over, and that o wants all seven fraction digits.
    const Case cases[] = {
        {"20260305", "yyyyMMdd", true, DateTime(2026, 3, 5)},
        {"20260305_020709", "yyyyMMdd_hhmmss", true, DateTime(2026, 3, 5, 2, 7, 9)},
        {"20260305_123000", "yyyyMMdd_hhmmss", true, DateTime(2026, 3, 5, 12, 30, 0)},
        {"12:05 PM 2026-03-05", "hh:mm tt yyyy-MM-dd", true, DateTime(2026, 3, 5, 12, 5, 0)},
        {"12:05 AM 2026-03-05", "hh:mm tt yyyy-MM-dd", true, DateTime(2026, 3, 5, 0, 5, 0)},
        {"05-03-2026 14:07", "dd-MM-yyyy HH:mm", true, DateTime(2026, 3, 5, 14, 7, 0)},
        {"2026-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss", true, DateTime(2026, 3, 5, 14, 7, 9)},
        {"2026-03-05T14:07:09", "yyyy-MM-ddTHH:mm:ss", true, DateTime(2026, 3, 5, 14, 7, 9)},
        {"05/03/26", "dd/MM/yy", true, DateTime(2026, 3, 5)},
        {"05/03/75", "dd/MM/yy", true, DateTime(1975, 3, 5)},
        {"5 Mar 2026", "d MMM yyyy", true, DateTime(2026, 3, 5)},
        {"14:07:09.120", "HH:mm:ss.fff", true,
         DateTime::Today() + TimeSpan(14, 7, 9) + TimeSpan::FromMilliseconds(120)},
        {"2026-3-05", "yyyy-MM-dd", false, {}},
        {"20260305 ", "yyyyMMdd", false, {}},
        {"2026030", "yyyyMMdd", false, {}},
        {"2026-03-05", "yyyy-MM-dd HH", false, {}},
        {"2026-03-05", "Q", false, {}},
        {"2026-03-05T14:07:09.123Z", "o", false, {}},
    };
    for (const Case& c : cases) {
        DateTime t;
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.format, t), c.ok) << c.text << " / " << c.format;
        // Rows that must fail have only an empty expected date, so the value is compared just for
        // the accepted ones.
        if (c.ok) {
            EXPECT_EQ(t, c.expected) << c.text << " / " << c.format;
        }
    }
    EXPECT_THROW(DateTime::ParseExact("x", "yyyy"), base::FormatException);
}

} // namespace
