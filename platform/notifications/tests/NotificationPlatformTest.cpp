// The two platforms: the device's service keeps the parameter form in the intent and hands the
// opening notification on once per run; the in-game simulation fires a scheduled one once, at its
// time, and a second schedule of an id replaces the first.
#include "platform/notifications/NotificationAndroidPlatform.h"
#include "platform/notifications/NotificationDefaultPlatform.h"
#include "platform/notifications/tests/NotificationTestSupport.h"
#include "runtime/base/LocalTimeZone.h"

#include <gtest/gtest.h>

namespace platformtest {

using platform::Notification;

namespace {

// Fills name, sender and an extra pair besides the visible texts, so a test can tell whether each
// of them survives the way through the intent and back.
Notification PlatformNotification(int id, base::DateTime fireTime, bool inUtc, base::TimeSpan repeat) {
    auto rule = std::make_shared<platform::NotificationTimeFireInfo>();
    rule->fireKey = "Key";
    rule->FireTime = fireTime;
    rule->FireInUtc = inUtc;
    Notification n;
    n.Id = id;
    n.Name = "crops_ready";
    n.Sender = "in_game";
    n.Title = "Farm";
    n.Text = "Crops are ready";
    n.FireInfo = rule;
    n.RepeatInterval = repeat;
    n.ExtraInfo["inGamePageKey"] = "land";
    return n;
}

} // namespace

class NotificationPlatformTest : public NotificationFixture {};

TEST_F(NotificationPlatformTest, TheDeviceRequestCarriesTheRepeatOnlyWhenSetAndTheIntentRestoresTheRule) {
    const base::DateTime at = base::DateTime::Now().AddHours(3);
    struct Case {
        const char* name;
        base::TimeSpan repeat;
        bool inUtc;
    };
    // The two cases differ in both repeat and UTC flag, so a conversion that fixed either value
    // would fail one of them.
    const Case cases[] = {
        {"daily, local", base::TimeSpan::FromDays(1), false},
        {"no repeat, UTC", base::TimeSpan::Zero, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The conversion is static and needs no started manager. The fire time is passed beside
        // the notification instead of being taken from its rule.
        const auto request = platform::NotificationAndroidPlatform::ToPlatformNotification(
            PlatformNotification(4, at, c.inUtc, c.repeat), at);
        EXPECT_EQ(request.channel, "General");
        EXPECT_EQ(request.smallIcon, "notification_icon");
        EXPECT_EQ(request.repeatInterval.has_value(), c.repeat > base::TimeSpan::Zero);
        EXPECT_TRUE(request.autoCancel);
        // Rebuilds what the device would deliver from the request's own fields. Name, sender,
        // extras and the UTC flag have no field here, so they can only come back through
        // intentData.
        const Notification back = platform::NotificationAndroidPlatform::FromPlatformNotification(
            {request.id, request.channel, request.title, request.text, request.intentData, at});
        EXPECT_EQ(back.Id, 4);
        EXPECT_EQ(back.Name, "crops_ready");
        EXPECT_EQ(back.Sender, "in_game");
        EXPECT_EQ(back.ExtraInfo["inGamePageKey"], "land");
        auto* rule = dynamic_cast<const platform::NotificationTimeFireInfo*>(back.FireInfo.get());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->FireInUtc, c.inUtc);
        // The daily case comes back with Zero as well: the repeat is carried by the request's
        // repeatInterval, which is not among the fields handed back.
        EXPECT_EQ(back.RepeatInterval, base::TimeSpan::Zero);
    }
    // One character over the limit. The other two texts fail differently: "not json" does not
    // parse, while "[1,2]" parses but is not an object.
    const std::string tooLong(platform::NotificationAndroidPlatform::MAX_INTENT_DATA + 1, ' ');
    for (const std::string& data : {std::string("not json"), std::string("[1,2]"), tooLong}) {
        const Notification bare = platform::NotificationAndroidPlatform::FromPlatformNotification(
            {9, "General", "T", "B", data, at});
        // Unusable intent data costs only what it carried: id and title come from the delivered
        // fields, and the rule and extras stay empty.
        EXPECT_EQ(bare.Id, 9);
        EXPECT_EQ(bare.Title, "T");
        EXPECT_FALSE(bare.FireInfo);
        EXPECT_TRUE(bare.ExtraInfo.empty());
    }
}

TEST_F(NotificationPlatformTest, TheNotificationThatOpenedTheAppIsReceivedOncePerRun) {
    auto& manager = StartManager(true);
    ASSERT_TRUE(manager.ScheduleNotification(
        PlatformNotification(5, base::DateTime::Now().AddMinutes(10), false, {})));
    ASSERT_EQ(Service().channels().size(), 1u);
    EXPECT_EQ(Service().channels()[0].description, "General Notification");

    // The order stands for one real use: the app is paused, the ten-minute notification falls due
    // at minute eleven, the user taps it, and the resume finds it as the one that opened the app.
    engine().SetApplicationPaused(true);
    wallClock().Advance(base::TimeSpan::FromMinutes(11));
    EXPECT_EQ(Service().FireDue(), std::vector<int>{5});
    ASSERT_TRUE(Service().TapDisplayed(5));
    engine().SetApplicationPaused(false);
    // A second pause and resume with no new tap: the same notification is found again and must be
    // logged as already received, not handed to the adapter twice.
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);

    ASSERT_EQ(adapter->received.size(), 1u);
    EXPECT_EQ(adapter->received[0].Id, 5);
    EXPECT_EQ(adapter->received[0].ExtraInfo["inGamePageKey"], "land");
    EXPECT_FALSE(adapter->receivedSimulated);
    EXPECT_TRUE(Service().displayed().empty());
    ExpectLogContains("already received last time: General_5_");
}

TEST_F(NotificationPlatformTest, TheSimulationFiresOnceAtTheLastScheduledTime) {
    // False selects a platform other than Android, so the manager schedules on the in-game
    // simulation.
    auto& manager = StartManager(false);
    auto* simulated = platform::NotificationDefaultPlatform::Instance();
    const base::DateTime now = base::DateTime::Now();
    ASSERT_TRUE(manager.ScheduleNotification(
        PlatformNotification(3, now.AddSeconds(10), false, base::TimeSpan::FromDays(1))));
    StepSeconds(5.0f);
    // The wait is worked out from the wall clock, so it is moved along with the five seconds just
    // stepped. The second schedule then waits 15 - 5 = 10 seconds.
    wallClock().Advance(base::TimeSpan::FromSeconds(5));
    ASSERT_TRUE(manager.ScheduleNotification(
        PlatformNotification(3, now.AddSeconds(15), false, base::TimeSpan::FromDays(1))));
    EXPECT_TRUE(simulated->IsWaiting(3));

    // Now 14.5 seconds in. Had the first schedule survived, it would have fired at 10; the next
    // step reaches 15.5 and passes the new time.
    StepSeconds(9.5f);
    EXPECT_TRUE(adapter->received.empty());
    StepSeconds(1.0f);
    ASSERT_EQ(adapter->received.size(), 1u);
    EXPECT_TRUE(adapter->receivedSimulated);
    // The notification had a daily repeat, yet the simulation no longer waits for it after the one
    // firing.
    EXPECT_FALSE(simulated->IsWaiting(3));
    StepSeconds(30.0f);
    EXPECT_EQ(adapter->received.size(), 1u);

    ASSERT_TRUE(manager.ScheduleNotification(
        PlatformNotification(4, base::DateTime::Now().AddSeconds(5), false, {})));
    // Cancelled before its five seconds are up, so stepping ten seconds must not add to the one
    // received above.
    manager.CancelScheduledNotification(4);
    StepSeconds(10.0f);
    EXPECT_EQ(adapter->received.size(), 1u);
}

TEST_F(NotificationPlatformTest, TheSimulationAndTheDeviceWaitRealTimeAcrossTheClocksGoingBack) {
    base::ScopedLocalTimeZone zone("Europe/Berlin");
    // 00:30 CEST; the clocks go back at 03:00 to 02:00.
    const base::DateTime start(2026, 10, 24, 22, 30, 0, base::DateTimeKind::Utc);
    wallClock().Set(start);
    auto& manager = StartManager(false);
    auto* simulated = platform::NotificationDefaultPlatform::Instance();
    // Four hours of real time: 03:30 CET, three hours on the wall clock.
    ASSERT_TRUE(manager.ScheduleNotification(
        PlatformNotification(6, start.AddHours(4).ToLocalTime(), false, {})));
    // After 3.5 real hours nothing may fire. A wait taken from the local readings, 00:30 to 03:30,
    // would be three hours and would already have ended.
    StepSeconds(3.5f * 3600.0f, 60.0f);
    EXPECT_TRUE(adapter->received.empty());
    EXPECT_TRUE(simulated->IsWaiting(6));
    // Completes the four hours, with one more 60-second step so the due moment is surely passed.
    StepSeconds(0.5f * 3600.0f + 60.0f, 60.0f);
    EXPECT_EQ(adapter->received.size(), 1u);

    // The device: a moment in the second 02:00 to 03:00 is not due during the first.
    Service().SendNotification({.id = 7, .fireTime = start.AddHours(3).AddMinutes(15).ToLocalTime()});
    // The local reading 02:50 is later than the due reading 02:45, but it is 00:50 UTC against
    // 01:45 UTC. Comparing the readings alone would fire 55 minutes early.
    wallClock().Set(start.AddHours(2).AddMinutes(20)); // 02:50 CEST
    EXPECT_TRUE(Service().FireDue().empty());
    wallClock().Set(start.AddHours(3).AddMinutes(15)); // 02:45 CET
    EXPECT_EQ(Service().FireDue(), std::vector<int>{7});
}

} // namespace platformtest
