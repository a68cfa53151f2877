#pragma once
// NotificationManager: the one entry point of local notifications. The game sets its adapter and
// starts it once; it then schedules and cancels on its platform (the device's service on Android,
// the in-game simulation elsewhere), holds event-triggered notifications in a queue while the game
// is in the foreground, schedules them when the game goes to the background or quits and cancels
// them when it comes back. A process-wide component singleton; main thread only.

#include "platform/notifications/INotificationAdapter.h"
#include "platform/notifications/INotificationPlatform.h"
#include "platform/notifications/NotificationQueue.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"
#include "studio/core/util/JsonUtil.h"

#include <memory>

namespace platform {

class NotificationDefaultPlatform;

class NotificationManager : public studio::MonoDefaultSingleton<NotificationManager>,
                            public studio::IMonoSingletonQuitHandler {
    HF_COMPONENT(NotificationManager, "platform::NotificationManager")
public:
    NotificationManager() = default;
    NotificationManager(const NotificationManager& other)
        : studio::MonoDefaultSingleton<NotificationManager>(other) {}

    // The started manager, also while the application quits (when Instance reads null), so what is
    // planned at quit still reaches the platform; null before Initialize. Creates nothing.
    static NotificationManager* Running();

    // Set before Initialize; may be empty.
    void set_Adapter(std::shared_ptr<INotificationAdapter> value);
    const std::shared_ptr<INotificationAdapter>& Adapter() const { return _Adapter; }
    // Once: picks and sets the platform up. Later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return _IsInitialized; }
    // The platform, or null before Initialize (or once a component platform is gone).
    INotificationPlatform* Platform() const;
    const NotificationQueue& TriggerQueue() const { return _triggerQueue; }

    // True when the platform took it; the caller's record is left as it was.
    bool ScheduleNotification(const Notification& notification);
    void CancelScheduledNotification(int notificationId);
    void CancelTriggerNotification(int notificationId);
    void CancelDisplayedNotification(int notificationId);
    void CorrectApplicationBadge(int maxBadge);
    // Queues the notification of the parameter form (or cancels, for a "CANCEL" title).
    void TriggerNotification(const studio::ParamDictionary* parameters);

    void OnSingletonQuit() override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    void ScheduleTriggerNotifications();
    void CancelTriggerNotificationsOnPlatform();
    void ReceiveNotification(const Notification& notification);
    void ReceiveOtherNotification(const std::string& json);

    bool _IsInitialized = false;
    std::unique_ptr<INotificationPlatform> _ownedPlatform;
    engine::Ref<NotificationDefaultPlatform> _defaultPlatform;
    std::shared_ptr<INotificationAdapter> _Adapter;
    NotificationQueue _triggerQueue;
    base::Subscription _receivedSubscription;
    base::Subscription _otherSubscription;
};

} // namespace platform
