#pragma once
// GameNotificationUtil: the analytics events of scheduled and received local notifications, sent
// with the notification's parameter form. Static; main thread.

#include "platform/notifications/Notification.h"

namespace platform {

class GameNotificationUtil {
public:
    static constexpr const char* EVENT_NAME_NOTIFICATION_SCHEDULED = "localNotifScheduled";
    static constexpr const char* EVENT_NAME_NOTIFICATION_RECEIVED = "localNotifReceived";

    static void RecordNotificationScheduledEvent(const Notification& notification);
    static void RecordNotificationReceivedEvent(const Notification& notification);
};

} // namespace platform
