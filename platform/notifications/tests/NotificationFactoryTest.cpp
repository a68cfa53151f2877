// The parameter form: what a trigger's map turns into, bad values falling back to the field's
// default, and the form written back for reporting and for the platform's intent data.
#include "platform/notifications/NotificationFactory.h"
#include "platform/notifications/NotificationUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace platformtest {

using platform::NotificationFactory;
using platform::NotificationFireType;

// Adds nothing of its own to the engine fixture. The tests below compare times with the current
// moment exactly, which relies on the fixture's clock standing still.
class NotificationFactoryTest : public hftest::EngineFixture {};

// A missing, negative or unreadable id, or a missing or unknown fire type, means no notification
// at all. A bad value in another field costs just that field: an unreadable time becomes MinValue,
// and an unreadable interval or repeat becomes zero. Numbers given as text are accepted, as with
// the id "6".
TEST_F(NotificationFactoryTest, ParametersBecomeANotificationAndBadValuesKeepTheFieldDefault) {
    struct Case {
        const char* name;
        const char* json;
        bool made;
        int id;
        NotificationFireType fireType;
        const char* fireTime;   // Time rules: the rule's own time ("" = MinValue)
        double intervalSeconds; // Interval rules
        bool inUtc;
        double repeatSeconds;
    };
    // In the rows that make something, the fire type may be a name or its number, here 2 for Time,
    // and the flag text "5" counts as true because it is not zero. "1.00:00:00" is one day, or
    // 86400 seconds, and "02:00:00" is 7200.
    const Case cases[] = {
        {"no id", R"({"localNotifFireType":"Time"})", false, -1, {}, "", 0, false, 0},
        {"negative id",
         R"({"notificationId":-2,"localNotifFireType":"Time"})",
         false,
         -1,
         {},
         "",
         0,
         false,
         0},
        {"id not a number",
         R"({"notificationId":"seven","localNotifFireType":"Time"})",
         false,
         -1,
         {},
         "",
         0,
         false,
         0},
        {"no fire type", R"({"notificationId":3})", false, 3, {}, "", 0, false, 0},
        {"unknown fire type",
         R"({"notificationId":3,"localNotifFireType":"Weekly"})",
         false,
         3,
         {},
         "",
         0,
         false,
         0},
        {"fire type by number, bad time and flag as text",
         R"({"notificationId":4,"localNotifFireType":2,"localNotifFireTime":"someday","localNotifFireInUtc":"5"})",
         true, 4, NotificationFireType::Time, "", 0, true, 0},
        {"time rule",
         R"({"notificationId":5,"localNotifFireType":"Time","localNotifFireTime":"01/02/2020 10:00:00","localNotifRepeatInterval":"1.00:00:00"})",
         true, 5, NotificationFireType::Time, "01/02/2020 10:00:00", 0, false, 86400},
        {"interval rule with a bad repeat",
         R"({"notificationId":"6","localNotifFireType":"Interval","localNotifFireInterval":"02:00:00","localNotifRepeatInterval":"soon"})",
         true, 6, NotificationFireType::Interval, "", 7200, false, 0},
        {"bad interval",
         R"({"notificationId":6,"localNotifFireType":"Interval","localNotifFireInterval":"x"})", true, 6,
         NotificationFireType::Interval, "", 0, false, 0},
        {"dynamic rule",
         R"({"notificationId":8,"localNotifFireType":"Dynamic","localNotifFireKey":"EnergyReady"})", true, 8,
         NotificationFireType::Dynamic, "", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const studio::ParamDictionary params = studio::ParamDictionary::parse(c.json);
        const auto notification = NotificationFactory::FromParams(&params);
        ASSERT_EQ(notification.has_value(), c.made);
        // Rows that make nothing end here, since there is no object to read; their remaining
        // columns are not compared.
        if (!c.made) {
            continue;
        }
        EXPECT_EQ(notification->Id, c.id);
        ASSERT_TRUE(notification->FireInfo);
        EXPECT_EQ(notification->FireInfo->FireType(), c.fireType);
        EXPECT_EQ(notification->RepeatInterval.TotalSeconds(), c.repeatSeconds);
        // The cast picks the checks that fit the rule. A dynamic rule matches neither block, so
        // for it the type, id and repeat are what is tested.
        if (auto* time =
                dynamic_cast<const platform::NotificationTimeFireInfo*>(notification->FireInfo.get())) {
            EXPECT_EQ(time->FireTime,
                      *c.fireTime ? base::DateTime::Parse(c.fireTime) : base::DateTime::MinValue);
            EXPECT_EQ(time->FireInUtc, c.inUtc);
        }
        if (auto* interval =
                dynamic_cast<const platform::NotificationIntervalFireInfo*>(notification->FireInfo.get())) {
            EXPECT_EQ(interval->FireInterval.TotalSeconds(), c.intervalSeconds);
            // An interval rule takes the moment of parsing as its starting point, so a form kept
            // for later would count from when it was read.
            EXPECT_EQ(interval->FireTime, base::DateTime::Now());
        }
    }
}

// Fields the factory knows go into members of their own, and what is left becomes the extras. The
// reserved key "ddnaIsPersistent" is dropped on reading, so it appears neither in the extras nor
// in the form written back.
TEST_F(NotificationFactoryTest, ExtrasTravelButTheReservedKeyNeverDoesAndTheFormRoundTrips) {
    const studio::ParamDictionary params = studio::ParamDictionary::parse(
        R"({"notificationId":9,"notificationName":"truck","communicationSender":"ddna_event_trigger",
            "localNotifTitle":"T","localNotifText":"B","localNotifFireType":"Time",
            "localNotifFireTime":"03/04/2020 08:30:00","localNotifFireInUtc":1,"campaignId":12,
            "campaignName":"spring","cohortGroup":"B","inGamePageKey":"shop","ddnaIsPersistent":1,"localNotifRepeatInterval":"7.00:00:00"})");
    const auto notification = NotificationFactory::FromParams(&params);
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->ExtraInfo, studio::ParamDictionary::parse(R"({"inGamePageKey":"shop"})"));
    EXPECT_EQ(notification->Name, "truck");
    EXPECT_EQ(notification->Sender, "ddna_event_trigger");
    ASSERT_TRUE(notification->CampaignInfo);
    EXPECT_EQ(notification->CampaignInfo->CampaignId, 12);

    const studio::ParamDictionary back = NotificationFactory::ToParams(*notification);
    // The form written back is not the whole input: title and text are left out as well as the
    // reserved key. The flag returns as the number 1 and the repeat in its day form, "7.00:00:00".
    EXPECT_EQ(
        back,
        studio::ParamDictionary::parse(
            R"({"notificationId":9,"communicationSender":"ddna_event_trigger","notificationName":"truck",
                            "localNotifFireType":"Time","localNotifFireTime":"03/04/2020 08:30:00","localNotifFireInUtc":1,
                            "campaignId":12,"campaignName":"spring","cohortGroup":"B","inGamePageKey":"shop",
                            "localNotifRepeatInterval":"7.00:00:00"})"));

    // A cancel request is an ordinary form whose title is "CANCEL". The id is written in both
    // outcomes: 7 for the cancel, and -1 for the other form even though that one carries id 9, so
    // a caller must look at the result before using it.
    int id = 0;
    const auto cancel = studio::ParamDictionary::parse(R"({"localNotifTitle":"CANCEL","notificationId":7})");
    EXPECT_TRUE(NotificationFactory::CancelFromParams(&cancel, id));
    EXPECT_EQ(id, 7);
    EXPECT_FALSE(NotificationFactory::CancelFromParams(&params, id));
    EXPECT_EQ(id, -1);
}

// A passed moment moves on by whole periods until it lies ahead. With 630 minutes passed and a
// daily repeat, 1440 - 630 leaves 810 minutes. Moments still ahead stay as they are.
TEST_F(NotificationFactoryTest, TheNextFireTimeOfARepeatingSeriesIsCountedFromNow) {
    const base::DateTime now = base::DateTime::Now();
    struct Case {
        const char* name;
        base::TimeSpan offset; // fire time - now
        base::TimeSpan repeat;
        base::TimeSpan expected; // result - now
    };
    // Two edges are fixed here. After exactly one period the sum lands on the present moment,
    // which does not count as ahead, so the result is a full day on. A period under a second is
    // treated like no repeat, and the passed time comes back unchanged.
    const Case cases[] = {
        {"ahead, repeating", base::TimeSpan::FromHours(2), base::TimeSpan::FromDays(1),
         base::TimeSpan::FromHours(2)},
        {"passed, no repeat", base::TimeSpan::FromHours(-2), base::TimeSpan::Zero,
         base::TimeSpan::FromHours(-2)},
        {"10 h 30 passed, daily", base::TimeSpan::FromMinutes(-630), base::TimeSpan::FromDays(1),
         base::TimeSpan::FromMinutes(810)},
        {"exactly one period passed", base::TimeSpan::FromDays(-1), base::TimeSpan::FromDays(1),
         base::TimeSpan::FromDays(1)},
        {"period under a second", base::TimeSpan::FromHours(-1), base::TimeSpan::FromMilliseconds(500),
         base::TimeSpan::FromHours(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are differences from the same reading of the clock, so the rows hold whatever
        // date the fixture starts at.
        EXPECT_EQ(platform::NotificationUtil::GetNextFireTime(now + c.offset, c.repeat) - now, c.expected);
    }
}

} // namespace platformtest
