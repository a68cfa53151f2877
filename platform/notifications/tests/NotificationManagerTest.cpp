// The manager: scheduling with the adapter's rewrite, refusals, the trigger queue scheduled at pause
// and cancelled at resume, on the device's notification service.
#include "platform/notifications/NotificationFactory.h"
#include "platform/notifications/tests/NotificationTestSupport.h"

#include <gtest/gtest.h>

namespace platformtest {

using platform::Notification;

namespace {

// Builds a valid one-shot notification unless a repeat is given, so each test spoils just the part
// it is about. The rule sits behind a shared pointer, so copies of the result refer to one rule
// object.
Notification TimeNotification(int id, base::DateTime fireTime, base::TimeSpan repeat = base::TimeSpan::Zero,
                              const std::string& fireKey = "") {
    auto rule = std::make_shared<platform::NotificationTimeFireInfo>();
    rule->fireKey = fireKey;
    rule->FireTime = fireTime;
    Notification n;
    n.Id = id;
    n.Title = "title";
    n.Text = "text";
    n.FireInfo = rule;
    n.RepeatInterval = repeat;
    return n;
}

studio::ParamDictionary Trigger(const std::string& json) {
    return studio::ParamDictionary::parse(json);
}

} // namespace

class NotificationManagerTest : public NotificationFixture {};

TEST_F(NotificationManagerTest, ScheduleRefusesWhatCannotFireAndLeavesTheCallersRecordAsItWas) {
    // Asked before StartManager has called Initialize: even a notification an hour ahead is
    // refused, and the log says why.
    auto* idle = platform::NotificationManager::Instance();
    EXPECT_FALSE(idle->ScheduleNotification(TimeNotification(1, base::DateTime::Now().AddHours(1))));
    ExpectLogContains("module is NOT initialized");

    auto& manager = StartManager(true);
    // Read once, because the fire times of the cases and the differences checked below must count
    // from the same moment.
    const base::DateTime now = base::DateTime::Now();
    // Starts from a complete notification and takes only the rule away, so nothing else can be the
    // cause of the refusal.
    Notification noRule = TimeNotification(2, now);
    noRule.FireInfo.reset();
    // The recording adapter supplies a time only for the key "Later"; with "Other" the dynamic
    // rule reaches the check with no time set.
    auto dynamic = std::make_shared<platform::NotificationDynamicFireInfo>();
    dynamic->fireKey = "Other";
    Notification noTime = TimeNotification(3, now);
    noTime.FireInfo = dynamic;
    struct Case {
        const char* name;
        Notification notification;
        bool scheduled;
        const char* message;
        double secondsAhead;
    };
    // secondsAhead is read only for scheduled cases and message only for refused ones. The daily
    // case moves on to its next turn: 630 minutes past plus 1440 for the day leaves 810 minutes
    // ahead, which is 48600 seconds.
    const Case cases[] = {
        {"no fire rule", noRule, false, "NO fire info for notification: ", 0},
        {"dynamic rule left without time", noTime, false, "fire time is invalid for notification: ", 0},
        {"passed, no repeat", TimeNotification(4, now.AddMinutes(-1)), false,
         "fire time NOT set or earlier than now for notification: ", 0},
        {"10 h 30 passed, daily", TimeNotification(5, now.AddMinutes(-630), base::TimeSpan::FromDays(1)),
         true, "", 810 * 60},
        {"ahead", TimeNotification(6, now.AddSeconds(90)), true, "", 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a refusal logged by an earlier case could satisfy the check of a later
        // one.
        ClearLog();
        EXPECT_EQ(manager.ScheduleNotification(c.notification), c.scheduled);
        const auto& scheduled = Service().scheduled();
        // Checks the service as well as the return value, so a refusal that still left an entry
        // behind would show.
        EXPECT_EQ(scheduled.count(c.notification.Id) > 0, c.scheduled);
        if (c.scheduled) {
            EXPECT_EQ((scheduled.at(c.notification.Id).fireTime - now).TotalSeconds(), c.secondsAhead);
        } else {
            ExpectLogContains(c.message);
        }
    }

    // From here the adapter rewrites titles. The new title must reach both the service and the
    // adapter's scheduled callback, while the caller's own record keeps the old one.
    adapter->newTitle = "Hello Ann";
    const Notification mine = TimeNotification(7, now.AddHours(1));
    ASSERT_TRUE(manager.ScheduleNotification(mine));
    EXPECT_EQ(Service().scheduled().at(7).title, "Hello Ann");
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(adapter->scheduled.empty());
    EXPECT_EQ(adapter->scheduled.back().Title, "Hello Ann");
    EXPECT_FALSE(adapter->scheduledSimulated);
    EXPECT_EQ(mine.Title, "title");
}

TEST_F(NotificationManagerTest, QueuedTriggersAreScheduledAtEveryPauseAndCancelledAtEveryResume) {
    auto& manager = StartManager(true);
    // Read at 10:00 with a 2-hour interval, paused at 11:00: due at 12:00.
    const base::DateTime readAt = base::DateTime::Now();
    // The interval counts from the moment the trigger is read, not from the pause that hands it to
    // the service.
    auto truck = Trigger(
        R"({"notificationId":1001,"localNotifTitle":"Truck","localNotifFireType":"Interval","localNotifFireInterval":"02:00:00","inGamePageKey":"truck"})");
    manager.TriggerNotification(&truck);
    auto first = Trigger(
        R"({"notificationId":1002,"localNotifTitle":"Old","localNotifFireType":"Interval","localNotifFireInterval":"05:00:00"})");
    auto second = Trigger(
        R"({"notificationId":1002,"localNotifTitle":"New","localNotifFireType":"Interval","localNotifFireInterval":"05:00:00"})");
    // Both triggers carry id 1002. The queue holds one entry per id and the later one wins, so
    // three triggers leave two entries.
    manager.TriggerNotification(&first);
    manager.TriggerNotification(&second);
    ASSERT_EQ(manager.TriggerQueue().Items().size(), 2u);
    EXPECT_EQ(manager.TriggerQueue().Items().at(1002).Title, "New");
    EXPECT_EQ(manager.TriggerQueue().Items().at(1001).Sender, "ddna_event_trigger");
    // Reading a trigger only queues it; nothing goes to the service until the application pauses.
    EXPECT_TRUE(Service().scheduled().empty());

    wallClock().Advance(base::TimeSpan::FromHours(1));
    engine().SetApplicationPaused(true);
    ASSERT_EQ(Service().scheduled().size(), 2u);
    EXPECT_EQ(Service().scheduled().at(1001).fireTime, readAt.AddHours(2));
    EXPECT_EQ(Service().scheduled().at(1002).title, "New");

    engine().SetApplicationPaused(false);
    EXPECT_TRUE(Service().scheduled().empty());
    // The resume empties the service but keeps the queue, which is what lets the next pause
    // schedule the same entries again.
    EXPECT_EQ(manager.TriggerQueue().Items().size(), 2u);

    // Paused again at 12:30: the 2-hour one has passed and is refused; the other fires again.
    wallClock().Advance(base::TimeSpan::FromMinutes(90));
    engine().SetApplicationPaused(true);
    // Entry 1002 was read at 10:00 with five hours, so it is due at 15:00 and still ahead at
    // 12:30.
    EXPECT_EQ(Service().scheduled().count(1001), 0u);
    EXPECT_EQ(Service().scheduled().count(1002), 1u);
    ExpectLogContains("fire time NOT set or earlier than now");
    engine().SetApplicationPaused(false);

    struct Case {
        const char* name;
        const char* json;
        bool stillQueued;
    };
    // The order matters: the first case must leave 1002 in the queue for the second to remove.
    const Case cancels[] = {
        {"cancel without id does nothing", R"({"localNotifTitle":"CANCEL"})", true},
        {"cancel with the id", R"({"localNotifTitle":"CANCEL","notificationId":1002})", false},
    };
    for (const Case& c : cancels) {
        SCOPED_TRACE(c.name);
        auto params = Trigger(c.json);
        manager.TriggerNotification(&params);
        EXPECT_EQ(manager.TriggerQueue().Items().count(1002) > 0, c.stillQueued);
    }
    // The cancel goes on to the service too, although the resume above had already emptied it.
    EXPECT_EQ(Service().calls().back(), "CancelScheduledNotification(1002)");
}

// A trigger whose interval or repeat interval reads but passes the calendar cannot be named a fire
// time: that one is refused, logged, and the queue's others are scheduled at the pause.
TEST_F(NotificationManagerTest, ATriggerWhoseFireTimePassesTheCalendarIsRefusedAndTheOthersAreScheduled) {
    auto& manager = StartManager(true);
    const base::DateTime readAt = base::DateTime::Now();
    // The first interval alone, some 29,000 years, goes past the last date. The second trigger is
    // due an hour before it was read, so its next turn has to come from the repeat, and that step
    // goes past the last date. The third is ordinary and is queued last.
    for (const char* json :
         {R"({"notificationId":1001,"localNotifTitle":"Far","localNotifFireType":"Interval","localNotifFireInterval":"10675199.02:48:05"})",
          R"({"notificationId":1002,"localNotifTitle":"Repeating","localNotifFireType":"Interval","localNotifFireInterval":"-01:00:00","localNotifRepeatInterval":"10675199.00:00:00"})",
          R"({"notificationId":1003,"localNotifTitle":"Near","localNotifFireType":"Interval","localNotifFireInterval":"02:00:00"})"}) {
        auto params = Trigger(json);
        manager.TriggerNotification(&params);
    }
    // All three are accepted into the queue; the refusal comes only when the pause works out the
    // fire times.
    ASSERT_EQ(manager.TriggerQueue().Items().size(), 3u);
    // An overflow that escaped as an exception would end the pause handling and could take the
    // valid entry with it.
    EXPECT_NO_THROW(engine().SetApplicationPaused(true));
    EXPECT_EQ(Service().scheduled().count(1001), 0u);
    EXPECT_EQ(Service().scheduled().count(1002), 0u);
    ASSERT_EQ(Service().scheduled().count(1003), 1u);
    EXPECT_EQ(Service().scheduled().at(1003).fireTime, readAt.AddHours(2));
    ExpectLogContains("fire time is invalid for notification: ");
    engine().SetApplicationPaused(false);
}

} // namespace platformtest
