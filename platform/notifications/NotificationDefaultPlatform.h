#pragma once
// NotificationDefaultPlatform: the notification platform off Android (the editor above all). It
// simulates a scheduled notification by waiting, in real time inside the running game, until its
// fire time and then reporting it as received; it fires once (the repeat is not honoured), and a
// second schedule of one id replaces the first. A component singleton; main thread only.

#include "platform/notifications/INotificationPlatform.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <map>
#include <string>

namespace platform {

class NotificationDefaultPlatform : public studio::MonoDefaultSingleton<NotificationDefaultPlatform>,
                                    public INotificationPlatform {
    HF_COMPONENT(NotificationDefaultPlatform, "platform::NotificationDefaultPlatform")
public:
    NotificationDefaultPlatform() = default;
    NotificationDefaultPlatform(const NotificationDefaultPlatform& other)
        : studio::MonoDefaultSingleton<NotificationDefaultPlatform>(other) {}

    // Only the editor's deliveries count as real ones.
    bool IsSimulated() const override;
    void Initialize() override;
    base::Event<const Notification&>& OnNotificationReceived() override { return _onNotificationReceived; }
    void ScheduleNotification(const Notification& notification, base::DateTime fireTime) override {
        ScheduleDefaultNotification(notification, fireTime);
    }
    void CancelScheduledNotification(int notificationId) override {
        CancelScheduledDefaultNotification(notificationId);
    }
    void CancelDisplayedNotification(int notificationId) override {
        CancelDisplayedDefaultNotification(notificationId);
    }
    void OnApplicationResumed() override;

    struct Wait {
        engine::Coroutine routine;
        std::string name;
        std::string title;
        base::DateTime fireTime;
    };
    // The simulated waits running, by notification id.
    const std::map<int, Wait>& Waits() const { return _waits; }
    bool IsWaiting(int notificationId) const { return _waits.count(notificationId) > 0; }

private:
    void ScheduleDefaultNotification(const Notification& notification, base::DateTime fireTime);
    void CancelScheduledDefaultNotification(int notificationId);
    void CancelDisplayedDefaultNotification(int notificationId);
    engine::Routine WaitAndReceive(Notification notification, base::DateTime fireTime);
    void ReceiveDefaultNotification(const Notification& notification);

    base::Event<const Notification&> _onNotificationReceived;
    std::map<int, Wait> _waits;
};

} // namespace platform
