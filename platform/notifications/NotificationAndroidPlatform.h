#pragma once
// NotificationAndroidPlatform: the notification platform on Android, over the device's notification
// service. A scheduled notification carries its parameter form as the intent data, so the one that
// opened the app comes back as a Notification; each opening counts once per run, however often the
// service reports it. Owned by the notification manager; main thread only.

#include "platform/notifications/INotificationPlatform.h"
#include "runtime/sdk/MobileNotificationsSdk.h"

#include <set>
#include <string>

namespace platform {

class NotificationAndroidPlatform : public INotificationPlatform {
public:
    static constexpr const char* SMALL_ICON = "notification_icon";
    // Intent data longer than this is not read (it comes back from outside the game).
    static constexpr std::size_t MAX_INTENT_DATA = 16 * 1024;

    bool IsSimulated() const override { return false; }
    void Initialize() override;
    base::Event<const Notification&>& OnNotificationReceived() override { return _onNotificationReceived; }
    void ScheduleNotification(const Notification& notification, base::DateTime fireTime) override {
        ScheduleAndroidNotification(notification, fireTime);
    }
    void CancelScheduledNotification(int notificationId) override {
        CancelScheduledAndroidNotification(notificationId);
    }
    void CancelDisplayedNotification(int notificationId) override {
        CancelDisplayedAndroidNotification(notificationId);
    }
    void OnApplicationResumed() override;

    static sdk::MobileNotificationsSdk::Request ToPlatformNotification(const Notification& notification,
                                                                       base::DateTime fireTime);
    static Notification FromPlatformNotification(const sdk::MobileNotificationsSdk::Intent& intent);
    static std::string
    GenerateAndroidNotificationRecordKey(const sdk::MobileNotificationsSdk::Intent& intent);

private:
    void ScheduleAndroidNotification(const Notification& notification, base::DateTime fireTime);
    void CancelScheduledAndroidNotification(int notificationId);
    void CancelDisplayedAndroidNotification(int notificationId);
    void CheckLastAndroidNotification();
    void ReceiveAndroidNotification(const sdk::MobileNotificationsSdk::Intent& intent);
    void OnAndroidNotificationDisplayed(const sdk::MobileNotificationsSdk::Intent& intent);

    base::Event<const Notification&> _onNotificationReceived;
    std::set<std::string> _receivedRecords;
    base::Subscription _displayedSubscription;
};

} // namespace platform
