/*
 * Drives ServerTime through launches, server answers, pauses and calendar extremes with a fixed
 * wall clock and a fixed time zone. The game time is a base time plus the seconds counted in
 * engine time plus a debug skip, and the tests check which of these parts each reader includes.
 * Base and count travel between launches through two preferences, which a launch reads and the
 * pause and quit signals write. Stored texts are local time while texts for the server are UTC, so
 * in Tokyo the two differ by nine hours.
 */
#include "framework/data/LMPlayerPrefs.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/ServerTime.h"
#include "framework/net/tests/ClockTestSupport.h"
#include "framework/services/LocalServerTime.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fw::testdata {
namespace {

// Expected values are local-kind times: in the Tokyo zone ClockLocal(2024, 3, 10, 12, 0, 0) is
// 03:00 UTC.
base::DateTime ClockLocal(int y, int mo, int d, int h, int mi, int s) {
    return base::DateTime(y, mo, d, h, mi, s, base::DateTimeKind::Local);
}

// Stands in for the sync service and counts the requests for the server time without ever
// delivering one.
class ClockTimeSync : public ISyncService {
public:
    async::Promise<> TryConnectToServer() override { return {}; }
    void GetServerTime() override { ++asked; }
    int asked = 0;
};

// Holds one clock at a time together with the binder that made it. Wall time and engine time move
// separately: wallClock().Advance changes the device's time, while Play steps the frames the clock
// counts.
class ClockServerTimeTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Nine hours ahead of UTC all year, so every local/UTC conversion shows.
        zone = std::make_unique<base::ScopedLocalTimeZone>("Asia/Tokyo");
        // 03:00 UTC is 12:00 in Tokyo, the time a clock shows when it falls back to the device.
        wallClock().Set(base::DateTime(2024, 3, 10, 3, 0, 0, base::DateTimeKind::Utc));
    }
    void TearDown() override {
        clock.reset();
        binder.reset();
        EngineFixture::TearDown();
        // The zone goes last, so a time converted during the teardown still sees the test's zone.
        zone.reset();
    }
    // A new launch of the clock over what the preferences hold now.
    std::shared_ptr<ServerTime> Launch() {
        clock.reset();
        // ServerTime is a singleton within its binder, so a fresh binder is what makes a new clock
        // that reads the preferences again.
        binder = std::make_unique<inject::InjectionBinder>();
        // The binder is bound to itself without ownership; an owning pointer would have it deleted
        // twice or kept alive by its own binding.
        binder->Bind<inject::InjectionBinder>().ToValue(inject::NonOwning(binder.get()));
        binder->Bind<IRoutineRunner>().ToValue(std::make_shared<ClockHostRunner>());
        binder->Bind<GamePausedSignal>().ToSingleton();
        binder->Bind<GameQuitSignal>().ToSingleton();
        binder->Bind<ServerTime>().ToSingleton();
        clock = binder->GetInstance<ServerTime>();
        return clock;
    }
    // Writes both preferences and then launches, so no difference is left over from an earlier
    // pass of a loop. The text is local time: "03/05/2024 06:00:00" with 90 starts the clock at
    // 06:01:30.
    std::shared_ptr<ServerTime> LaunchAt(const std::string& stored, int diffSeconds = 0) {
        LMPlayerPrefs::SetValue("ServerTime", stored);
        LMPlayerPrefs::SetValue("ServerTime_TimeDiff", diffSeconds);
        return Launch();
    }
    // Engine time (what the clock counts) in quarter-second frames.
    void Play(float seconds) { StepSeconds(seconds, 0.25f); }

    std::unique_ptr<base::ScopedLocalTimeZone> zone;
    std::unique_ptr<inject::InjectionBinder> binder;
    std::shared_ptr<ServerTime> clock;
};

TEST_F(ClockServerTimeTest, FirstLaunchCountsOnFromTheDevicesLocalTime) {
    auto time = Launch();
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 10, 12, 0, 0));
    Play(3);
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 10, 12, 0, 3));
    // MinValue means that no time is stored. Counting alone writes nothing to the preferences.
    EXPECT_EQ(time->GetPersistedServerTime(), base::DateTime::MinValue);
}

TEST_F(ClockServerTimeTest, LaunchContinuesFromTheStoredTimeAndDifference) {
    auto time = LaunchAt("03/05/2024 06:00:00", 90);
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 5, 6, 1, 30));
    ExpectLogContains("Init - Set server time to: 03/05/2024 06:00:00 Set time diff to: 90");
    Play(2);
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 5, 6, 1, 32));
}

TEST_F(ClockServerTimeTest, UnreadableStoredValuesFallBackToTheDevice) {
    auto time = LaunchAt("not a time", -50);
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 10, 12, 0, 0));
    // The stored -50 is dropped along with the unreadable time, so the clock starts at exactly the
    // device's 12:00:00.
    EXPECT_EQ(time->timeDiff(), base::TimeSpan());
    ExpectLogContains("is no date-time; using the device's time");
    EXPECT_EQ(time->GetPersistedServerTime(), base::DateTime::MinValue);
}

TEST_F(ClockServerTimeTest, SetTakesTheServerTimeAndCountsOnFromIt) {
    auto time = LaunchAt("03/01/2024 10:00:00", 500);
    Play(120);
    ASSERT_TRUE(time->Set("2024-03-05T06:00:00Z"));
    // 06:00 UTC is 15:00 in Tokyo. The 500 stored seconds and the 120 played ones belonged to the
    // old base and are gone.
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 5, 15, 0, 0));
    Play(120);
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 5, 15, 2, 0));

    // The same server time again must not add the seconds counted since the first.
    ASSERT_TRUE(time->Set("2024-03-05T06:02:00Z"));
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 5, 15, 2, 0));
    Play(1);
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 5, 15, 2, 1));
}

TEST_F(ClockServerTimeTest, SetWithAnUnreadableTextKeepsTheClock) {
    auto time = LaunchAt("03/05/2024 06:00:00", 10);
    EXPECT_FALSE(time->Set("soon"));
    EXPECT_FALSE(time->Set(""));
    // A refused text leaves both the base and the difference as they were: 06:00:00 plus 10
    // seconds.
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 5, 6, 0, 10));
    ExpectLogContains("ServerTime.Set: \"soon\" is no date-time");
}

TEST_F(ClockServerTimeTest, FarOrBrokenServerTimesNeverBreakTheClock) {
    struct Case {
        const char* what;
        const char* text;
        bool taken;
        base::DateTime after; // the game's clock two seconds after the answer
    };
    // Each case starts at 15:00:10, so a refused answer leads to 15:00:12 after two seconds of
    // play. The answer an hour back is accepted, since a clock may be set backwards: 05:00:10 UTC
    // is 14:00:10 local, then 14:00:12.
    const Case cases[] = {
        {"year 1", "0001-01-01T00:00:00Z", false, ClockLocal(2024, 3, 5, 15, 0, 12)},
        {"year 9999", "9999-12-31T23:59:59Z", false, ClockLocal(2024, 3, 5, 15, 0, 12)},
        {"after year 9000", "9001-01-01T00:00:00Z", false, ClockLocal(2024, 3, 5, 15, 0, 12)},
        {"before year 2000", "1999-12-31T12:00:00Z", false, ClockLocal(2024, 3, 5, 15, 0, 12)},
        {"an hour back", "2024-03-05T05:00:10Z", true, ClockLocal(2024, 3, 5, 14, 0, 12)},
        {"garbage", "12/40/2024 99:00", false, ClockLocal(2024, 3, 5, 15, 0, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto time = LaunchAt("03/05/2024 15:00:00", 10);
        EXPECT_EQ(time->Set(c.text), c.taken);
        Play(2);
        EXPECT_EQ(time->GetLocalTime(), c.after);
        // Every reader answers, one second and one frame after another.
        EXPECT_FALSE(time->GetAsServerString().empty());
        EXPECT_FALSE(time->GetTodayStart().empty());
        EXPECT_FALSE(time->ToServerString(time->GetLocalTime()).empty());
        // The result is not compared; the call just has to return for a clock in this state.
        time->IsNewDay("03/04/2024 02:00:00");
        binder->GetInstance<GamePausedSignal>()->Dispatch();
        // The base is stored without the counted seconds, so the accepted case gives 14:00:10
        // although the clock already shows 14:00:12.
        EXPECT_EQ(LMPlayerPrefs::GetValue("ServerTime", ""),
                  c.taken ? "03/05/2024 14:00:10" : "03/05/2024 15:00:00");
    }
}

TEST_F(ClockServerTimeTest, AStoredTimeNearTheCalendarsEndStartsFromTheDevice) {
    for (const char* stored : {"12/31/9999 23:59:00", "01/01/0001 00:00:00", "06/01/1999 10:00:00"}) {
        SCOPED_TRACE(stored);
        auto time = LaunchAt(stored, 120);
        ExpectLogContains("is outside the years 2000 to 9000; using the device's time");
        // Unlike with an unreadable text, the stored difference survives here: the device's
        // 12:00:00 plus 120 seconds is 12:02:00.
        EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 10, 12, 2, 0));
        Play(2);
        EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 10, 12, 2, 2));
        EXPECT_EQ(time->GetAsServerString(), "2024-03-10T03:02:02Z");
    }
}

TEST_F(ClockServerTimeTest, ReadersHoldAtTheCalendarsEnds) {
    auto time = LaunchAt("03/05/2024 15:00:00", 90);
    // A game time at the calendar's start: taking the difference off would leave it.
    EXPECT_EQ(time->ToServerString(base::DateTime::MinValue), "0001-01-01T00:00:00Z");
    // TruncateTime sets the time of day to noon and keeps the date, so even the last calendar day
    // stays in range.
    EXPECT_EQ(ServerTime::TruncateTime(base::DateTime::MaxValue), base::DateTime(9999, 12, 31, 12, 0, 0));
    // Three million days are more than 8,200 years, enough to pass either end of the calendar from
    // 2024. The game time then stops at the last whole second instead of overflowing.
    time->set_SkipTimeForDebug(base::TimeSpan::FromDays(3000000));
    EXPECT_EQ(time->GetLocalTime(), base::DateTime(9999, 12, 31, 23, 59, 59, base::DateTimeKind::Local));
    EXPECT_EQ(time->GetAsServerString(), "9999-12-31T14:59:59Z");
    // The game day starts at 06:00 local, and 06:00 in Tokyo on December 31 is 21:00 UTC on the
    // 30th.
    EXPECT_EQ(time->GetTodayStart(), "9999-12-30T21:00:00Z");
    EXPECT_TRUE(time->IsNewDay("03/04/2024 02:00:00"));
    time->set_SkipTimeForDebug(base::TimeSpan::FromDays(-3000000));
    // The calendar's first instant in local time (the zone's offset of that era).
    EXPECT_EQ(time->GetLocalTime(),
              ServerTime::TruncateMillisecs(base::DateTime(0, base::DateTimeKind::Utc).ToLocalTime()));
    EXPECT_EQ(time->GetLocalTime().Date(), base::DateTime(1, 1, 1));
}

TEST_F(ClockServerTimeTest, CountingAcrossADaylightSavingChangeKeepsTheInstant) {
    // The old zone is released first because make_unique runs before the assignment destroys the
    // previous object. Without this line the Tokyo zone's destructor would run after the Berlin
    // zone had been set up.
    zone.reset();
    zone = std::make_unique<base::ScopedLocalTimeZone>("Europe/Berlin");
    // Saturday 23:00 local (CEST); the clocks go back at 03:00 to 02:00 in the night.
    auto time = LaunchAt("10/26/2024 23:00:00", 0);
    time->set_SkipTimeForDebug(base::TimeSpan::FromHours(5));
    // Five hours of real time later it is 03:00 standard time, not 04:00.
    EXPECT_EQ(time->GetLocalTime(), base::DateTime(2024, 10, 27, 3, 0, 0, base::DateTimeKind::Local));
    // 23:00 summer time is 21:00 UTC, and five hours on is 02:00 UTC. Adding the hours to the
    // local reading instead would give 04:00 local, which is 03:00 UTC.
    EXPECT_EQ(time->GetAsServerString(), "2024-10-27T02:00:00Z");
    EXPECT_EQ(time->ToServerString(time->GetLocalTime()), "2024-10-27T02:00:00Z");
}

TEST_F(ClockServerTimeTest, PauseStoresWhatTheNextLaunchReads) {
    auto time = Launch();
    ASSERT_TRUE(time->Set("2024-03-05T06:00:00Z"));
    // The difference is stored in whole seconds, so 30.5 played seconds are saved as 30.
    Play(30.5f);
    binder->GetInstance<GamePausedSignal>()->Dispatch();
    EXPECT_EQ(LMPlayerPrefs::GetValue("ServerTime", ""), "03/05/2024 15:00:00");
    EXPECT_EQ(LMPlayerPrefs::GetValue("ServerTime_TimeDiff", 0), 30);
    ExpectLogContains("OnGamePaused - Saving Server Time 03/05/2024 15:00:00 ,time difference: 30");

    // Time in the background does not count; the next start goes on from the stored state.
    wallClock().Advance(base::TimeSpan::FromHours(5));
    clock.reset();
    binder.reset();
    RestartEngine();
    auto next = Launch();
    // The base 15:00:00 plus the stored 30 seconds; neither the half second nor the five hours in
    // the background appear.
    EXPECT_EQ(next->GetLocalTime(), ClockLocal(2024, 3, 5, 15, 0, 30));
    // The persisted time is the base alone, without the difference, and LocalServerTime below
    // reads the same value without a running clock.
    EXPECT_EQ(next->GetPersistedServerTime(), ClockLocal(2024, 3, 5, 15, 0, 0));
    LocalServerTime local;
    EXPECT_EQ(local.GetPersistedServerTime(), base::DateTime(2024, 3, 5, 15, 0, 0));

    Play(5);
    binder->GetInstance<GameQuitSignal>()->Dispatch();
    // Quitting saves as pausing does, and the count goes on from the stored one: 30 plus 5.
    EXPECT_EQ(LMPlayerPrefs::GetValue("ServerTime_TimeDiff", 0), 35);
}

TEST_F(ClockServerTimeTest, ANewGameDayBeginsAtSix) {
    // In these rows a day is new once it is 06:00 or later and the stored time lies more than 24
    // hours before 06:00 of the current date. From 03/04 02:00 to 03/05 06:00 is 28 hours, so it
    // is new; from 03/04 07:00 it is 23 hours, so it is not. An unreadable stored day counts as
    // not new.
    const struct {
        const char* now;
        const char* storedDay;
        bool newDay;
    } cases[] = {
        // One day and a few hours before today's 06:00 start.
        {"03/05/2024 05:59:59", "03/04/2024 02:00:00", false},
        {"03/05/2024 06:00:00", "03/04/2024 02:00:00", true},
        {"03/05/2024 07:00:00", "03/04/2024 02:00:00", true},
        {"03/05/2024 10:00:00", "03/02/2024 10:00:00", true},
        {"03/05/2024 10:00:00", "03/05/2024 07:00:00", false},
        {"03/05/2024 10:00:00", "03/04/2024 07:00:00", false},
        // A UTC text is read in local time: 03/03 21:00 local.
        {"03/05/2024 06:00:00", "2024-03-03T12:00:00Z", true},
        {"03/05/2024 10:00:00", "garbage", false},
    };
    for (const auto& c : cases) {
        auto time = LaunchAt(c.now);
        EXPECT_EQ(time->IsNewDay(c.storedDay), c.newDay) << c.now << " / " << c.storedDay;
    }
}

TEST_F(ClockServerTimeTest, ServerTextsAreUtcAndKeepAFraction) {
    auto time = LaunchAt("03/05/2024 15:00:00");
    EXPECT_EQ(time->ToServerString(ClockLocal(2024, 3, 5, 15, 0, 0)), "2024-03-05T06:00:00Z");
    // A fraction is written with seven digits, and whole seconds are written with none.
    EXPECT_EQ(time->ToServerString(ClockLocal(2024, 3, 5, 15, 0, 0) + base::TimeSpan::FromMilliseconds(250)),
              "2024-03-05T06:00:00.2500000Z");
    EXPECT_EQ(time->GetAsServerString(), "2024-03-05T06:00:00Z");
    EXPECT_EQ(time->GetTodayStart(), "2024-03-04T21:00:00Z");
    // Reading goes the other way: the fraction .7 is cut off, not rounded up to the next second.
    EXPECT_EQ(time->ToLocal(std::string("2024-03-05T06:00:00.7Z")), ClockLocal(2024, 3, 5, 15, 0, 0));
    EXPECT_EQ(time->ToLocal(std::string("no")), std::nullopt);
    EXPECT_EQ(ServerTime::TruncateTime(ClockLocal(2024, 3, 5, 15, 4, 5)), ClockLocal(2024, 3, 5, 12, 0, 0));

    // A game time is the server time plus the counted difference; the server gets it without.
    Play(60);
    // The local time is now 15:01:00, and taking off the 60 counted seconds gives 06:00:00 UTC
    // again. GetAsServerString, by contrast, keeps the counted seconds in its text.
    EXPECT_EQ(time->ToServerString(time->GetLocalTime()), "2024-03-05T06:00:00Z");
}

TEST_F(ClockServerTimeTest, DebugSkipMovesTheGameClockOnly) {
    auto time = LaunchAt("03/05/2024 10:00:00");
    // From 10:00 on 03/04 to 06:00 on 03/05 is 20 hours, not yet a new day. After the skip the
    // distance is 44 hours and the same text counts as new.
    EXPECT_FALSE(time->IsNewDay("03/04/2024 10:00:00"));
    static_cast<IDebugTimeSkip&>(*time).SkipTimeForDebug(base::TimeSpan::FromDays(1));
    EXPECT_EQ(time->SkipTimeForDebug(), base::TimeSpan::FromDays(1));
    EXPECT_EQ(time->GetLocalTime(), ClockLocal(2024, 3, 6, 10, 0, 0));
    EXPECT_EQ(time->GetAsServerString(), "2024-03-06T01:00:00Z");
    EXPECT_EQ(time->GetTodayStart(), "2024-03-05T21:00:00Z");
    EXPECT_TRUE(time->IsNewDay("03/04/2024 10:00:00"));
    // ToServerString takes off the counted difference but not the skip, so the text is a day ahead
    // as well.
    EXPECT_EQ(time->ToServerString(time->GetLocalTime()), "2024-03-06T01:00:00Z");
    // The skip is no server time: it is not stored.
    binder->GetInstance<GamePausedSignal>()->Dispatch();
    EXPECT_EQ(LMPlayerPrefs::GetValue("ServerTime", ""), "03/05/2024 10:00:00");
}

TEST_F(ClockServerTimeTest, RefreshAsksTheSyncServiceWhenOneIsBound) {
    auto time = Launch();
    time->Refresh();
    ExpectLogContains("no sync service is bound");
    auto sync = std::make_shared<ClockTimeSync>();
    // The service is bound after the clock was made, and the next Refresh still finds it: the
    // lookup happens per call, not at launch.
    binder->Bind<ISyncService>().ToValue(std::static_pointer_cast<ISyncService>(sync));
    time->Refresh();
    EXPECT_EQ(sync->asked, 1);
}

} // namespace
} // namespace fw::testdata
