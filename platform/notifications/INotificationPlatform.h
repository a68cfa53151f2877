#pragma once
// INotificationPlatform: what delivers the notifications the manager schedules (the device's
// notification service, or a simulation inside the running game), and the two optional abilities a
// platform may add. Owned by (or, for a component platform, reached by) the notification manager.

#include "platform/notifications/Notification.h"
#include "runtime/base/Event.h"

#include <string>

namespace platform {

class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;
    virtual bool IsSimulated() const = 0;
    virtual void Initialize() = 0;
    virtual base::Event<const Notification&>& OnNotificationReceived() = 0;
    virtual void ScheduleNotification(const Notification& notification, base::DateTime fireTime) = 0;
    virtual void CancelScheduledNotification(int notificationId) = 0;
    virtual void CancelDisplayedNotification(int notificationId) = 0;
    virtual void OnApplicationResumed() = 0;
};

class INotificationBadgeCorrectable {
public:
    virtual ~INotificationBadgeCorrectable() = default;
    virtual int CorrectApplicationBadge(int maxBadge) = 0;
};

class IOtherNotificationReceiver {
public:
    virtual ~IOtherNotificationReceiver() = default;
    virtual base::Event<const std::string&>& OnOtherNotificationReceived() = 0;
};

} // namespace platform
