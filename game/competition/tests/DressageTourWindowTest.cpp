/*
 * Checks the weekly tournament window twice: as plain date arithmetic through ComputeWindow, and
 * as the running manager applies it to the stored record. The table test needs no stage, since it
 * passes in the clock and the two week times itself. The fixture tests set the game clock, start
 * the manager, step frames until its periodic check has run, then read season, window and rest
 * from the record. The record carries over from one clock change to the next within a test, so the
 * order of the steps matters there.
 */
#include "game/competition/tests/DressageTourSupport.h"

#include <gtest/gtest.h>

namespace {

using base::DateTime;
using base::DayOfWeek;
using game::WeekTime;
using Manager = game::DressageCompetitionDataManager;
using dressagetourtest::DressageTourWorldTest;

// The hour sits on the calendar's first day, so the date part of the result means nothing: Tuesday
// and 10 give Tuesday with 0001-01-01 10:00.
WeekTime TourWeekAt(DayOfWeek day, int hour) {
    return WeekTime{day, DateTime::MinValue.AddHours(hour)};
}

// 2026-12-28 is a Monday.
TEST(DressageTourWindowTable, TheWindowOfTheClocksWeek) {
    // One row: the clock, the table's weekly opening and close, and the two moments expected from
    // them.
    struct Case {
        const char* name;
        DateTime now;
        WeekTime start, end;
        DateTime startTime, endTime;
    };
    // With this pair the close falls in the calendar week after the opening: six days open, then
    // 24 hours of rest from Monday 10:00 to Tuesday 10:00.
    const WeekTime tue10 = TourWeekAt(DayOfWeek::Tuesday, 10);
    const WeekTime mon10 = TourWeekAt(DayOfWeek::Monday, 10);
    // The Friday row shows the close moving alone: at 2027-01-01 11:00 that week's close, 10:00
    // the same day, has passed, so it becomes 8 January while the opening stays on 28 December.
    // The row at the close itself pins the boundary: at exactly 10:00 the next window is expected,
    // not the one just ending.
    const Case cases[] = {
        {"Monday: its own week, resting until Tuesday", DateTime(2026, 12, 28, 12, 0, 0), tue10, mon10,
         DateTime(2026, 12, 29, 10, 0, 0), DateTime(2027, 1, 4, 10, 0, 0)},
        {"Wednesday: open", DateTime(2026, 12, 30, 8, 30, 0), tue10, mon10, DateTime(2026, 12, 29, 10, 0, 0),
         DateTime(2027, 1, 4, 10, 0, 0)},
        {"Sunday: the week that began six days earlier", DateTime(2027, 1, 3, 23, 0, 0), tue10, mon10,
         DateTime(2026, 12, 29, 10, 0, 0), DateTime(2027, 1, 4, 10, 0, 0)},
        {"at the close: one week on", DateTime(2027, 1, 4, 10, 0, 0), tue10, mon10,
         DateTime(2027, 1, 5, 10, 0, 0), DateTime(2027, 1, 11, 10, 0, 0)},
        {"close after the opening in the week: the close moves on past now", DateTime(2027, 1, 1, 11, 0, 0),
         TourWeekAt(DayOfWeek::Monday, 10), TourWeekAt(DayOfWeek::Friday, 10),
         DateTime(2026, 12, 28, 10, 0, 0), DateTime(2027, 1, 8, 10, 0, 0)},
        {"same weekday, earlier close", DateTime(2026, 12, 28, 9, 0, 0), TourWeekAt(DayOfWeek::Monday, 10),
         TourWeekAt(DayOfWeek::Monday, 8), DateTime(2026, 12, 28, 10, 0, 0), DateTime(2027, 1, 4, 8, 0, 0)},
        {"Sunday close", DateTime(2027, 1, 3, 12, 0, 0), tue10, TourWeekAt(DayOfWeek::Sunday, 10),
         DateTime(2026, 12, 29, 10, 0, 0), DateTime(2027, 1, 10, 10, 0, 0)},
        // 9999-12-27 is a Monday: the week's close lies past the calendar and is held at its end.
        {"the calendar's last week", DateTime(9999, 12, 30, 0, 0, 0), tue10, mon10,
         DateTime(9999, 12, 28, 10, 0, 0), DateTime::MaxValue},
        {"the calendar's last minute", DateTime(9999, 12, 31, 23, 59, 0), tue10,
         TourWeekAt(DayOfWeek::Friday, 10), DateTime(9999, 12, 28, 10, 0, 0), DateTime::MaxValue},
        // 0001-01-01 is a Monday.
        {"the calendar's first week", DateTime(1, 1, 2, 0, 0, 0), tue10, mon10, DateTime(1, 1, 2, 10, 0, 0),
         DateTime(1, 1, 8, 10, 0, 0)},
        {"the calendar's first Sunday", DateTime(1, 1, 7, 12, 0, 0), tue10, mon10,
         DateTime(1, 1, 2, 10, 0, 0), DateTime(1, 1, 8, 10, 0, 0)},
    };
    for (const Case& c : cases) {
        const Manager::TournamentWindow w = Manager::ComputeWindow(c.now, c.start, c.end);
        EXPECT_EQ(w.StartTime, c.startTime) << c.name << ": " << w.StartTime.ToString();
        EXPECT_EQ(w.EndTime, c.endTime) << c.name << ": " << w.EndTime.ToString();
        // The end must lie strictly after the clock, or a manager checking again would find the
        // new window already closed. The last-minute row still holds, because DateTime::MaxValue
        // is later than 23:59:00.
        EXPECT_GT(w.EndTime, c.now) << c.name;
    }
}

class DressageTourWeekTest : public DressageTourWorldTest {
protected:
    // Called again after the frames have been stepped, so that the values compared are those the
    // manager's latest check left.
    game::DressageCompetiitonSaveData TourRecord() { return Tournament(); }
};

TEST_F(DressageTourWeekTest, AFreshRecordGetsSeasonOneItsWindowAndOneSignal) {
    // Wednesday noon lies inside the Tuesday to Monday window, so the new record must start open,
    // not resting.
    SetClock(DateTime(2026, 12, 30, 12, 0, 0));
    int signals = 0;
    // The listener goes on before the manager starts, because the one expected signal belongs to
    // that start.
    const auto id = Manager::TournamentStateChangeSignal().AddListener([&signals] { ++signals; });
    StartManager();
    StepFrames(12); // the periodic check ran again: nothing changes
    // The listener holds a reference to the local counter and the signal is reached through a
    // static call, so it must come off before the test returns.
    Manager::TournamentStateChangeSignal().RemoveListener(id);
    EXPECT_EQ(signals, 1);

    const json::Tree stored = StoredTournament();
    game::DressageCompetiitonSaveData next(const_cast<json::Tree&>(stored));
    EXPECT_TRUE(next.HaveInit());
    EXPECT_EQ(next.m_Season(), 1);
    EXPECT_EQ(next.LastSeason(), 1);
    EXPECT_EQ(next.lastRankMedal(), -1);
    // Season 1 is the first, so nothing may be stored under the number before it.
    EXPECT_FALSE(next.GetSeasonRecord(0).has_value());
    EXPECT_EQ(next.CurCompetitionData().size(), 3u);
    EXPECT_EQ(next.StartTime(), DateTime(2026, 12, 29, 10, 0, 0));
    EXPECT_EQ(next.EndTime(), DateTime(2027, 1, 4, 10, 0, 0));
    EXPECT_FALSE(next.IsInRest());
    // Asked of the raw tree, because contains tells an absent key from a stored one, which a value
    // read through the record would not.
    EXPECT_TRUE(stored.contains("DressageRewardCount"));
    EXPECT_TRUE(stored.contains("CurSeason"));
    EXPECT_FALSE(stored.contains("curMedalCount"));
    EXPECT_EQ(next.PlayerDataList().size(), 49u);
}

TEST_F(DressageTourWeekTest, RestCloseClockBackAndWeeksAway) {
    SetClock(DateTime(2026, 12, 28, 12, 0, 0)); // Monday: resting until Tuesday 10:00
    Manager& m = StartManager();
    EXPECT_TRUE(TourRecord().IsInRest());
    // Negative before the opening; an hour after it, further down, the value is 1.
    EXPECT_LT(m.TimeInEvent(), 0);

    SetClock(DateTime(2026, 12, 29, 11, 0, 0));
    // Enough frames for the periodic check to notice the new clock; without them the record would
    // still say it rests.
    StepFrames(10);
    EXPECT_FALSE(TourRecord().IsInRest());
    EXPECT_EQ(m.TimeInEvent(), 1);

    // What the record must hold after the clock has moved to the given moment.
    struct Step {
        const char* name;
        DateTime now;
        int season;
        DateTime start, end;
        bool rest;
    };
    // The steps build on each other. The close takes season 1 to 2; both moves back leave it at 2,
    // though the second one moves the window to 15 December. From there 20 January lies past
    // several closes, yet the season goes up by one, to 3, not by one for each week missed.
    const Step steps[] = {
        {"the close makes a new week", DateTime(2027, 1, 4, 10, 30, 0), 2, DateTime(2027, 1, 5, 10, 0, 0),
         DateTime(2027, 1, 11, 10, 0, 0), true},
        {"clock back by less than a rest keeps the window", DateTime(2027, 1, 4, 9, 0, 0), 2,
         DateTime(2027, 1, 5, 10, 0, 0), DateTime(2027, 1, 11, 10, 0, 0), true},
        {"clock back by weeks: the window of that week", DateTime(2026, 12, 16, 12, 0, 0), 2,
         DateTime(2026, 12, 15, 10, 0, 0), DateTime(2026, 12, 21, 10, 0, 0), false},
        {"five weeks away: one new week", DateTime(2027, 1, 20, 12, 0, 0), 3, DateTime(2027, 1, 19, 10, 0, 0),
         DateTime(2027, 1, 25, 10, 0, 0), false},
    };
    for (const Step& s : steps) {
        SetClock(s.now);
        StepFrames(10);
        game::DressageCompetiitonSaveData t = TourRecord();
        EXPECT_EQ(t.m_Season(), s.season) << s.name;
        EXPECT_EQ(t.StartTime(), s.start) << s.name << ": " << t.StartTime().ToString();
        EXPECT_EQ(t.EndTime(), s.end) << s.name << ": " << t.EndTime().ToString();
        EXPECT_EQ(t.IsInRest(), s.rest) << s.name;
    }
    const json::Tree stored = StoredTournament();
    // Read back from storage, so the season has been saved and not merely changed in memory.
    EXPECT_EQ(stored.at("CurSeason"), 3);
}

TEST_F(DressageTourWeekTest, ATableClosingAfterItsOpeningDoesNotCloseEveryCheck) {
    std::string table = dressagetest::kDressageTable;
    // The counts 16 and 19 are the lengths of the texts searched for. Should the shared table's
    // wording change, find returns npos and replace throws, so the test cannot run on an unaltered
    // table unnoticed.
    table.replace(table.find("End,Monday,10:00"), 16, "End,Friday,10:00");
    table.replace(table.find("Start,Tuesday,10:00"), 19, "Start,Monday,10:00");
    // Decoded before the manager starts, so that its first window already comes from the altered
    // table.
    game::DressageCompetitionGLDData::Current().Decode(comptest::Rows(table));
    SetClock(DateTime(2027, 1, 1, 11, 0, 0)); // Friday after the close
    StartManager();
    // Long enough for several checks. If the close stayed at 1 January 10:00, an hour before the
    // clock, each check would end the week again and the season would climb past 1.
    StepFrames(40);
    game::DressageCompetiitonSaveData t = TourRecord();
    EXPECT_EQ(t.m_Season(), 1);
    EXPECT_EQ(t.EndTime(), DateTime(2027, 1, 8, 10, 0, 0));
}

} // namespace
