#pragma once
// NotificationManager: the local-notification service. It takes the game's adapter and is then
// started; the native side is the SDK stand-in, which journals the calls. One instance per engine
// world; main thread only.

#include "platform/notifications/GameNotificationAdapter.h"
#include "platform/notifications/Notification.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class NotificationManager : public studio::GeneralDefaultSingleton<NotificationManager> {
public:
    // The started manager, also while the application quits; null before Initialize.
    static NotificationManager* Running() {
        NotificationManager* manager = Instance();
        return manager != nullptr && manager->IsInitialized() ? manager : nullptr;
    }

    void set_Adapter(std::shared_ptr<GameNotificationAdapter> value);
    const std::shared_ptr<GameNotificationAdapter>& Adapter() const { return _Adapter; }
    void Initialize();
    bool IsInitialized() const { return _IsInitialized; }

    // True when it was scheduled: the module is started, the notification has a fire rule and its
    // next fire time is ahead. The native side journals each call.
    bool ScheduleNotification(const Notification& notification);
    void CancelScheduledNotification(int notificationId);
    void CancelDisplayedNotification(int notificationId);
    void CorrectApplicationBadge(int maxBadge);

private:
    bool _IsInitialized = false;
    std::shared_ptr<GameNotificationAdapter> _Adapter;
};

} // namespace platform
