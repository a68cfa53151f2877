#pragma once
// INotificationAdapter: the game's hook into the local-notification module. It may rewrite the text
// and fire time of each notification just before scheduling, and hears of every scheduled and
// received one. Set on the manager by the game before it starts the module.

#include "platform/notifications/Notification.h"

#include <string>

namespace platform {

class INotificationAdapter {
public:
    virtual ~INotificationAdapter() = default;
    virtual std::string TypeName() const = 0;
    virtual void OverrideDynamicInfo(NotificationDynamicInfo& dynamicInfo, const std::string& fireKey) = 0;
    virtual void OnNotificationScheduled(const Notification& notification, bool simulated) = 0;
    virtual void OnNotificationReceived(const Notification& notification, bool simulated) = 0;
    virtual void OnOtherNotificationReceived(const std::string& notificationJson, bool simulated) = 0;
};

} // namespace platform
