/*
 * Checks the notification services that stand behind the local notification and notification
 * interfaces. One test runs the same expectations over the null implementation and the engine
 * component, so both keep scheduled entries in call order. The other walks through the null
 * notification service and compares the complete log with the requests made.
 */
#include "framework/services/NullServices.h"
#include "framework/services/VexaNotifications.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class NotificationServicesTest : public hftest::EngineFixture {};

TEST_F(NotificationServicesTest, ScheduledLocalNotificationsArePendingInCallOrder) {
    const base::DateTime first(2024, 5, 1, 9, 0, 0, base::DateTimeKind::Utc);
    const base::DateTime second(2024, 5, 2, 18, 30, 0, base::DateTimeKind::Utc);
    NullNotifications plain;
    auto* go = engine::GameObject::Create("Kernel");
    VexaNotifications* component = go->AddComponent<VexaNotifications>();
    // Both objects are cast to the interface because the list needs a single element type. The
    // component is created through a GameObject, while the plain one lives on the stack.
    for (ILocalNotificationServices* service : {static_cast<ILocalNotificationServices*>(&plain),
                                                static_cast<ILocalNotificationServices*>(component)}) {
        auto made = service->Schedule("Foal", "Your foal is hungry", "foal.png", first);
        service->Schedule("Race", "", "", second);
        const auto pending = service->Pending();
        ASSERT_EQ(pending.size(), 2u);
        // Schedule hands back the same entry that Pending lists, so a caller can recognise its own
        // notification later.
        EXPECT_EQ(pending[0], made);
        EXPECT_EQ(pending[0]->Title(), "Foal");
        EXPECT_EQ(pending[0]->Body(), "Your foal is hungry");
        EXPECT_EQ(pending[0]->Image(), "foal.png");
        EXPECT_EQ(pending[0]->Time(), first);
        EXPECT_EQ(pending[1]->Title(), "Race");
        EXPECT_EQ(pending[1]->Time(), second);
    }
}

TEST_F(NotificationServicesTest, TheNullServiceLogsEachRequestAndReportsSuccess) {
    NullNotificationService service;
    // The service counts as initialised even before Initialize is called.
    EXPECT_TRUE(service.IsInitialised());
    EXPECT_TRUE(service.Initialize());
    EXPECT_TRUE(service.NotificationsEnabled());
    // The flag is remembered but does not filter anything: the requests below are still logged
    // while notifications are disabled.
    service.SetNotificationsEnabled(false);
    EXPECT_FALSE(service.NotificationsEnabled());
    const base::DateTime at(2024, 5, 1, 9, 0, 0, base::DateTimeKind::Utc);
    service.PostNotification("t", "x", 1, "p");
    service.ScheduleNotification(at, "t", "x", 2, "p");
    service.ScheduleNotificationRepeating(at, 60, "t", "x", 3, "p");
    service.CancelNotification(7);
    service.HideNotification(8);
    service.CancelAllNotifications();
    service.HideAllNotifications();
    service.SetBadge(4);
    // The badge set to 4 is not stored, so reading it gives 0.
    EXPECT_EQ(service.GetBadge(), 0);
    // The comparison covers the whole list, so an extra message fails too. Initialize and the
    // seven post, schedule, cancel and hide requests log one line each; changing the enabled flag
    // or the badge logs none.
    const std::vector<std::string> expected = {"Init Notification Service", "post Notification",
                                               "schedule Notification",     "schedule repeating Notification",
                                               "cancel Notification id: 7", "hide Notification id: 8",
                                               "cancel all Notifications",  "hide all Notifications"};
    EXPECT_EQ(LogMessages(engine::LogType::Log), expected);
}

} // namespace
} // namespace fw
