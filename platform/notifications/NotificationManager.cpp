#include "platform/notifications/NotificationManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void NotificationManager::set_Adapter(std::shared_ptr<GameNotificationAdapter> value) {
    _Adapter = std::move(value);
    sdk::NativeSdk::Current().Call("NotificationManager", "set_Adapter", _Adapter ? GameNotificationAdapter::TypeName : "null");
}

void NotificationManager::Initialize() {
    sdk::NativeSdk::Current().Call("NotificationManager", "Initialize");
    _IsInitialized = true;
}

bool NotificationManager::ScheduleNotification(const Notification& notification) {
    if (!_IsInitialized || !notification.FireInfo) {
        return false;
    }
    const base::DateTime fireTime = notification.FireInfo->GetFireTime();
    if (fireTime == base::DateTime::MinValue ||
        (fireTime <= base::DateTime::Now() && notification.RepeatInterval <= base::TimeSpan())) {
        return false;
    }
    sdk::NativeSdk::Current().Call("NotificationManager", "ScheduleNotification", std::to_string(notification.Id));
    return true;
}

void NotificationManager::CancelScheduledNotification(int notificationId) {
    if (_IsInitialized) {
        sdk::NativeSdk::Current().Call("NotificationManager", "CancelScheduledNotification",
                                       std::to_string(notificationId));
    }
}

void NotificationManager::CancelDisplayedNotification(int notificationId) {
    if (_IsInitialized) {
        sdk::NativeSdk::Current().Call("NotificationManager", "CancelDisplayedNotification",
                                       std::to_string(notificationId));
    }
}

void NotificationManager::CorrectApplicationBadge(int maxBadge) {
    if (_IsInitialized) {
        sdk::NativeSdk::Current().Call("NotificationManager", "CorrectApplicationBadge", std::to_string(maxBadge));
    }
}

} // namespace platform
