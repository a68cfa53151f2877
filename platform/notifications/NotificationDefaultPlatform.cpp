/*
 * Simulates delivery with one coroutine per scheduled notification, which sleeps until the fire
 * time and then raises the received event. The map of waits links the two sides: scheduling fills
 * it, while cancelling or firing removes the entry. Scheduling and cancelling by id both rely on
 * that map matching the coroutines that are really pending. Nothing is displayed, so cancelling a
 * displayed notification only logs.
 */
#include "platform/notifications/NotificationDefaultPlatform.h"

#include "platform/notifications/NotificationUtil.h"
#include "runtime/engine/app/Application.h"

HF_REGISTER_COMPONENT(platform::NotificationDefaultPlatform)

namespace platform {

namespace {

using Level = studio::LogUtil::LogLevel;

void NotificationDefaultPlatformLog(Level level, const std::string& operation, const std::string& message) {
    NotificationUtil::Log(level, "NotificationDefaultPlatform->" + operation, message);
}

} // namespace

bool NotificationDefaultPlatform::IsSimulated() const {
    return !engine::Application::isEditor();
}

void NotificationDefaultPlatform::Initialize() {
    NotificationDefaultPlatformLog(Level::Verbose, "Initialize", "default platform");
}

void NotificationDefaultPlatform::OnApplicationResumed() {
    NotificationDefaultPlatformLog(Level::Verbose, "OnApplicationResumed", "resume");
}

void NotificationDefaultPlatform::ScheduleDefaultNotification(const Notification& notification,
                                                              base::DateTime fireTime) {
    // Must come first: storing over the old map entry would lose its handle but leave its
    // coroutine running, and the replaced notification would still arrive.
    CancelScheduledDefaultNotification(notification.Id);
    NotificationDefaultPlatformLog(Level::Error, "ScheduleDefaultNotification",
                                   "notification: " + notification.ToString());
    engine::Coroutine wait = StartCoroutine(WaitAndReceive(notification, fireTime),
                                            "NotificationWait_" + std::to_string(notification.Id));
    // A routine that has already finished has also done its erase, so storing it now would leave
    // an entry that nothing removes and IsWaiting would keep returning true.
    if (!wait.IsFinished()) {
        _waits[notification.Id] = Wait{wait, notification.Name, notification.Title, fireTime};
    }
}

// Takes the notification by value because the coroutine outlives the scheduling call; a reference
// could dangle after the first suspension.
engine::Routine NotificationDefaultPlatform::WaitAndReceive(Notification notification,
                                                            base::DateTime fireTime) {
    // The real time until the moment: a wall-clock difference would be an hour off across a
    // daylight-saving change.
    const double seconds = (fireTime.ToUniversalTime() - base::DateTime::UtcNow()).TotalSeconds();
    NotificationDefaultPlatformLog(Level::Info, "ScheduleDefaultNotification",
                                   "fire time: " + fireTime.ToString() +
                                       ", interval secs: " + std::to_string(static_cast<long long>(seconds)) +
                                       ", repeat: " + notification.RepeatInterval.ToString());
    // A fire time already past is clamped to no wait: 90 seconds ahead waits 90, while 30 seconds
    // ago gives -30 and so waits 0.
    co_yield engine::WaitForSecondsRealtime{static_cast<float>(seconds > 0 ? seconds : 0)};
    // Erased before delivery so that a listener may schedule the same id again. Otherwise that
    // call would find this entry and stop the routine that is still running, and a later erase
    // would remove the new wait.
    _waits.erase(notification.Id);
    ReceiveDefaultNotification(notification);
}

void NotificationDefaultPlatform::ReceiveDefaultNotification(const Notification& notification) {
    NotificationDefaultPlatformLog(Level::Error, "ReceiveDefaultNotification",
                                   "notification: " + notification.ToString());
    _onNotificationReceived.Invoke(notification);
}

void NotificationDefaultPlatform::CancelScheduledDefaultNotification(int notificationId) {
    auto it = _waits.find(notificationId);
    if (it == _waits.end()) {
        return;
    }
    NotificationDefaultPlatformLog(Level::Error, "CancelScheduledDefaultNotification",
                                   "running notificationId: " + std::to_string(notificationId));
    // The handle is copied out first because erasing the entry destroys it and invalidates the
    // iterator.
    engine::Coroutine wait = it->second.routine;
    _waits.erase(it);
    StopCoroutine(wait);
}

void NotificationDefaultPlatform::CancelDisplayedDefaultNotification(int notificationId) {
    NotificationDefaultPlatformLog(Level::Error, "CancelDisplayedDefaultNotification",
                                   "displayed notificationId: " + std::to_string(notificationId));
}

} // namespace platform
