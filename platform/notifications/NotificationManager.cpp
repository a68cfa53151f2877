/*
 * Carries local notifications between the game, an optional adapter and a single platform object.
 * Initialize picks the platform and subscribes to its events; until it has finished,
 * ScheduleNotification logs a warning and refuses. Event-triggered notifications take a longer
 * path: TriggerNotification parses and queues them, a pause or quit passes the queue through
 * ScheduleNotification, and a resume withdraws them from the platform while the queue keeps its
 * entries. Received notifications flow the other way, from the platform's events to the adapter.
 */
#include "platform/notifications/NotificationManager.h"

#include "platform/notifications/NotificationAndroidPlatform.h"
#include "platform/notifications/NotificationDefaultPlatform.h"
#include "platform/notifications/NotificationFactory.h"
#include "platform/notifications/NotificationUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(platform::NotificationManager)

namespace platform {

namespace {

using Level = studio::LogUtil::LogLevel;

// Filled as the last step of Initialize, so Running() reads null while the setup is still under
// way or when no platform was found.
struct NotificationManagerRunning {
    engine::Ref<NotificationManager> instance;
};

void NotificationManagerLog(Level level, const std::string& operation, const std::string& message) {
    NotificationUtil::Log(level, "NotificationManager->" + operation, message);
}

} // namespace

void NotificationManager::set_Adapter(std::shared_ptr<INotificationAdapter> value) {
    _Adapter = std::move(value);
    // The argument is empty after the move, so the type name is read from the member.
    sdk::NativeSdk::Current().Call("NotificationManager", "set_Adapter",
                                   _Adapter ? _Adapter->TypeName() : "null");
}

NotificationManager* NotificationManager::Running() {
    return studio::detail::World<NotificationManagerRunning>().instance.get();
}

// Initialize fills at most one of the two holders. The default platform sits behind a Ref that can
// turn null when its component goes, so callers ask again each time and test the result instead of
// keeping the pointer.
INotificationPlatform* NotificationManager::Platform() const {
    if (_ownedPlatform) {
        return _ownedPlatform.get();
    }
    return _defaultPlatform.get();
}

void NotificationManager::Initialize() {
    // A second run on Android would replace the platform object in use with a new one.
    if (_IsInitialized) {
        return;
    }
    sdk::NativeSdk::Current().Call("NotificationManager", "Initialize");
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        _ownedPlatform = std::make_unique<NotificationAndroidPlatform>();
    } else {
        NotificationManagerLog(Level::Error, "Initialize", "use default platform");
        _defaultPlatform = NotificationDefaultPlatform::Instance();
    }
    INotificationPlatform* platform = Platform();
    // The initialized flag stays false here, so a later Initialize call tries again.
    if (platform == nullptr) {
        NotificationManagerLog(Level::Error, "Initialize", "no notification platform");
        return;
    }
    // Subscribed before the platform starts, so a notification delivered during its Initialize is
    // not missed. The handlers capture a bare this, hence the subscriptions live in members; being
    // declared after the owned platform, they are destroyed before it.
    _receivedSubscription = platform->OnNotificationReceived().SubscribeScoped(
        [this](const Notification& notification) { ReceiveNotification(notification); });
    // Raw json notifications are an optional ability of a platform; without it the second
    // subscription stays empty.
    if (auto* other = dynamic_cast<IOtherNotificationReceiver*>(platform)) {
        _otherSubscription = other->OnOtherNotificationReceived().SubscribeScoped(
            [this](const std::string& json) { ReceiveOtherNotification(json); });
    }
    platform->Initialize();
    // Set only after the platform has started: an adapter that tries to schedule from a callback
    // during the startup is refused.
    _IsInitialized = true;
    studio::detail::World<NotificationManagerRunning>().instance = this;
}

// Resolves the fire rule to a time, lets the adapter change it, moves a repeating series on to its
// next moment and refuses whatever is not in the future. Each refusal is logged and returns false
// before the platform is called.
bool NotificationManager::ScheduleNotification(const Notification& notification) {
    INotificationPlatform* platform = Platform();
    if (!_IsInitialized || platform == nullptr) {
        NotificationManagerLog(Level::Warning, "ScheduleNotification", "module is NOT initialized");
        return false;
    }
    if (!notification.FireInfo) {
        NotificationManagerLog(Level::Warning, "ScheduleNotification",
                               "NO fire info for notification: " + notification.ToString());
        return false;
    }
    // A working copy of the title, text and time, which the adapter may rewrite without touching
    // the caller's notification.
    NotificationDynamicInfo dynamicInfo{notification.Title, notification.Text,
                                        notification.FireInfo->GetFireTime()};
    if (_Adapter) {
        _Adapter->OverrideDynamicInfo(dynamicInfo, notification.FireInfo->FireKey());
    }
    // Must come before GetNextFireTime: for a repeating notification MinValue would count as a
    // very old start and be rolled forward to a plausible future time.
    if (dynamicInfo.FireTime == base::DateTime::MinValue) {
        NotificationManagerLog(Level::Warning, "ScheduleNotification",
                               "fire time is invalid for notification: " + notification.ToString());
        return false;
    }
    const base::DateTime fireTime =
        NotificationUtil::GetNextFireTime(dynamicInfo.FireTime, notification.RepeatInterval);
    // MinValue now means that the series' next moment lies past the calendar.
    if (fireTime == base::DateTime::MinValue) {
        NotificationManagerLog(Level::Warning, "ScheduleNotification",
                               "fire time is invalid for notification: " + notification.ToString());
        return false;
    }
    // Catches one-shot notifications whose time has gone by, since GetNextFireTime returns those
    // unchanged: one due at 10:00 is refused at 10:05, and also at exactly 10:00. Both sides are
    // in UTC, so the local offset does not distort the comparison.
    if (fireTime.ToUniversalTime() <= base::DateTime::UtcNow()) {
        NotificationManagerLog(Level::Warning, "ScheduleNotification",
                               "fire time NOT set or earlier than now for notification: " +
                                   notification.ToString());
        return false;
    }
    // The platform and the adapter see the rewritten texts; the caller's record keeps its own.
    Notification shown = notification;
    shown.Title = dynamicInfo.Title;
    shown.Text = dynamicInfo.Text;
    // The copy still carries the original fire rule, so the resolved time is passed separately.
    platform->ScheduleNotification(shown, fireTime);
    if (_Adapter) {
        _Adapter->OnNotificationScheduled(shown, platform->IsSimulated());
    }
    return true;
}

void NotificationManager::CancelScheduledNotification(int notificationId) {
    INotificationPlatform* platform = Platform();
    if (!_IsInitialized || platform == nullptr) {
        NotificationManagerLog(Level::Warning, "CancelScheduledNotification", "module is NOT initialized");
        return;
    }
    NotificationManagerLog(Level::Warning, "CancelScheduledNotification",
                           "cancel: " + std::to_string(notificationId));
    // Without this a queued notification would be scheduled again at the next pause, undoing the
    // cancel.
    _triggerQueue.Remove(notificationId);
    platform->CancelScheduledNotification(notificationId);
}

// Touches the queue alone and so works before Initialize too; a copy already handed to the
// platform stays there.
void NotificationManager::CancelTriggerNotification(int notificationId) {
    _triggerQueue.Remove(notificationId);
}

void NotificationManager::CancelDisplayedNotification(int notificationId) {
    INotificationPlatform* platform = Platform();
    if (!_IsInitialized || platform == nullptr) {
        NotificationManagerLog(Level::Warning, "CancelDisplayedNotification", "module is NOT initialized");
        return;
    }
    NotificationManagerLog(Level::Warning, "CancelDisplayedNotification",
                           "cancel: " + std::to_string(notificationId));
    platform->CancelDisplayedNotification(notificationId);
}

void NotificationManager::CorrectApplicationBadge(int maxBadge) {
    INotificationPlatform* platform = Platform();
    if (!_IsInitialized || platform == nullptr) {
        NotificationManagerLog(Level::Warning, "CorrectApplicationBadge", "module is NOT initialized");
        return;
    }
    // A platform without badge support is passed over silently. The correction itself runs while
    // the log message is built, so dropping the log statement would drop the correction as well.
    if (auto* badge = dynamic_cast<INotificationBadgeCorrectable*>(platform)) {
        NotificationManagerLog(Level::Info, "CorrectApplicationBadge",
                               "badge: " + std::to_string(badge->CorrectApplicationBadge(maxBadge)));
    }
}

void NotificationManager::TriggerNotification(const studio::ParamDictionary* parameters) {
    if (parameters == nullptr || !parameters->is_object() || parameters->empty()) {
        return;
    }
    INotificationPlatform* platform = Platform();
    if (!_IsInitialized || platform == nullptr) {
        NotificationManagerLog(Level::Warning, "TriggerNotification", "module is NOT initialized");
        return;
    }
    int cancelId = Notification::INVALID_ID;
    // Tested before the full parse, because a cancel request needs no fire rule and FromParams
    // yields nothing without one.
    if (NotificationFactory::CancelFromParams(parameters, cancelId)) {
        NotificationManagerLog(Level::Info, "TriggerNotification",
                               "cancelled title for notification id: " + std::to_string(cancelId));
        // A cancel without an id is logged and otherwise ignored.
        if (cancelId != Notification::INVALID_ID) {
            CancelScheduledNotification(cancelId);
        }
        return;
    }
    std::optional<Notification> notification = NotificationFactory::FromParams(parameters);
    if (!notification) {
        return;
    }
    if (notification->Sender.empty()) {
        notification->Sender = NotificationUtil::SENDER_ID_EVENT_TRIGGER;
    }
    // An earlier copy with this id may still be planned on the platform and would fire alongside
    // or instead of the new one. The queue needs no such step, as Add replaces by id.
    platform->CancelScheduledNotification(notification->Id);
    _triggerQueue.Add(*notification);
}

// Pausing hands the queue to the platform. Resuming tells the platform first and then withdraws
// the queued ids, so they do not fire while the game is in front.
void NotificationManager::OnApplicationPause(bool paused) {
    NotificationManagerLog(Level::Verbose, "OnApplicationPause",
                           std::string("pause: ") + (paused ? "True" : "False"));
    if (paused) {
        ScheduleTriggerNotifications();
        return;
    }
    if (INotificationPlatform* platform = Platform()) {
        platform->OnApplicationResumed();
    }
    CancelTriggerNotificationsOnPlatform();
}

void NotificationManager::OnSingletonQuit() {
    NotificationManagerLog(Level::Verbose, "OnSingletonQuit", "quiting");
    // The queue is not emptied by a pause, so a quit that follows one hands the same ids over
    // again.
    ScheduleTriggerNotifications();
}

void NotificationManager::ScheduleTriggerNotifications() {
    if (_triggerQueue.IsEmpty()) {
        return;
    }
    NotificationManagerLog(Level::Verbose, "ScheduleTriggerNotifications",
                           "start, pending count: " + std::to_string(_triggerQueue.Items().size()));
    // Iterates over a copy because ScheduleNotification calls the adapter, which could cancel or
    // trigger a notification and change the live map during the loop.
    const std::map<int, Notification> pending = _triggerQueue.Items();
    for (const auto& [id, notification] : pending) {
        // A refused notification does not stop the others and stays queued, to be tried again at
        // the next pause.
        ScheduleNotification(notification);
    }
    NotificationManagerLog(Level::Verbose, "ScheduleTriggerNotifications", "end");
}

// Cancels on the platform only. The entries remain queued so that the next pause can schedule them
// again.
void NotificationManager::CancelTriggerNotificationsOnPlatform() {
    INotificationPlatform* platform = Platform();
    if (_triggerQueue.IsEmpty() || platform == nullptr) {
        return;
    }
    NotificationManagerLog(Level::Verbose, "CancelTriggerNotifications",
                           "start, pending count: " + std::to_string(_triggerQueue.Items().size()));
    for (const auto& [id, notification] : _triggerQueue.Items()) {
        platform->CancelScheduledNotification(id);
    }
    NotificationManagerLog(Level::Verbose, "CancelTriggerNotifications", "end");
}

void NotificationManager::ReceiveNotification(const Notification& notification) {
    NotificationManagerLog(Level::Warning, "ReceiveNotification",
                           "receive notification: " + notification.ToString());
    if (_Adapter) {
        INotificationPlatform* platform = Platform();
        // The default platform's component may already be gone, in which case the notification is
        // reported as not simulated.
        _Adapter->OnNotificationReceived(notification, platform != nullptr && platform->IsSimulated());
    }
}

// The json is passed on as received, without parsing; with no adapter set it is only logged.
void NotificationManager::ReceiveOtherNotification(const std::string& json) {
    NotificationManagerLog(Level::Info, "ReceiveOtherNotification", "receive notification json: " + json);
    if (_Adapter) {
        INotificationPlatform* platform = Platform();
        _Adapter->OnOtherNotificationReceived(json, platform != nullptr && platform->IsSimulated());
    }
}

} // namespace platform
