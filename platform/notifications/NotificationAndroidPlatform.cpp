/*
 * Hands notifications to Android's service and turns the intents it returns back into Notification
 * records. Outgoing, a notification becomes a request whose intent data is the JSON built by
 * NotificationFactory. Incoming, the last intent is polled at initialization and at each resume,
 * then passed through a set of record keys so that one opening raises the received event once.
 * Displayed notifications are only logged; they do not raise that event.
 */
#include "platform/notifications/NotificationAndroidPlatform.h"

#include "platform/notifications/NotificationFactory.h"
#include "platform/notifications/NotificationUtil.h"

namespace platform {

namespace {

using Level = studio::LogUtil::LogLevel;
using Sdk = sdk::MobileNotificationsSdk;

void NotificationAndroidPlatformLog(Level level, const std::string& operation, const std::string& message) {
    NotificationUtil::Log(level, "NotificationAndroidPlatform->" + operation, message);
}

std::string NotificationAndroidPlatformIntentText(const Sdk::Intent& intent) {
    return "id: " + std::to_string(intent.id) + ", channel: " + intent.channel + ", title: " + intent.title +
           ", text: " + intent.text + ", data: " + intent.intentData +
           ", shown time: " + intent.shownTime.ToString();
}

} // namespace

void NotificationAndroidPlatform::Initialize() {
    // Android 8 and later drop notifications posted to an unregistered channel, so this comes
    // before any scheduling. Its id is the one ToPlatformNotification puts in each request, and
    // the two must stay the same.
    const Sdk::Channel channel{NotificationUtil::CATEGORY_ID, "General", "General Notification",
                               Sdk::Importance::High};
    Sdk::Current().RegisterChannel(channel);
    NotificationAndroidPlatformLog(Level::Info, "Initialize", "register channel: " + channel.id);
    NotificationAndroidPlatformLog(Level::Verbose, "Initialize", "android platform");
    // The callback captures this, so the subscription is held in a member and tied to this
    // object's lifetime.
    _displayedSubscription = Sdk::Current().OnDisplayed().SubscribeScoped(
        [this](const Sdk::Intent& intent) { OnAndroidNotificationDisplayed(intent); });
    // This can raise the received event before Initialize returns. A listener that wants the
    // notification that opened the app must therefore subscribe beforehand.
    CheckLastAndroidNotification();
}

void NotificationAndroidPlatform::OnApplicationResumed() {
    NotificationAndroidPlatformLog(Level::Verbose, "OnApplicationResumed", "resume");
    CheckLastAndroidNotification();
}

// Id, title, text and repeat period travel in the request's own fields; the sender, name, fire
// rule, campaign and extras travel as JSON in the intent data. FromPlatformNotification reads the
// same split, so a field moved here has to move there too.
Sdk::Request NotificationAndroidPlatform::ToPlatformNotification(const Notification& notification,
                                                                 base::DateTime fireTime) {
    Sdk::Request request;
    request.id = notification.Id;
    request.channel = NotificationUtil::CATEGORY_ID;
    request.title = notification.Title;
    request.text = notification.Text;
    request.smallIcon = SMALL_ICON;
    request.fireTime = fireTime;
    // A zero or negative period leaves the optional unset, which makes the request a one-time one.
    if (notification.RepeatInterval > base::TimeSpan::Zero) {
        request.repeatInterval = notification.RepeatInterval;
    }
    request.style = "BigText";
    request.number = 0;
    request.autoCancel = true;
    request.usesStopwatch = false;
    request.groupAlertAll = true;
    request.showTimestamp = true;
    studio::ParamDictionary data = studio::ParamDictionary::object();
    NotificationFactory::AddBasicParams(data, notification);
    NotificationFactory::AddFireParams(data, notification.FireInfo.get());
    NotificationFactory::AddCampaignParams(data, notification.CampaignInfo);
    // Extras go in last because AddExtraParams skips keys already present; added earlier, an extra
    // could occupy a key that belongs to the notification.
    NotificationFactory::AddExtraParams(data, notification.ExtraInfo);
    request.intentData = data.dump();
    return request;
}

// Does not fail on bad data: when the intent data is empty, too long, malformed or not a filled
// object, the result still carries the id, title and text, with the other fields at their
// defaults.
Notification NotificationAndroidPlatform::FromPlatformNotification(const Sdk::Intent& intent) {
    Notification notification;
    notification.Id = intent.id;
    notification.Title = intent.title;
    notification.Text = intent.text;
    // The length is checked before parsing, which bounds the work spent on outside data. Exactly
    // 16384 bytes are still parsed, while 16385 are logged and ignored. Empty data is skipped
    // without a log line.
    if (intent.intentData.empty() || intent.intentData.size() > MAX_INTENT_DATA) {
        if (!intent.intentData.empty()) {
            NotificationAndroidPlatformLog(Level::Error, "FromPlatformNotification",
                                           "intent data too long: " +
                                               std::to_string(intent.intentData.size()));
        }
        return notification;
    }
    // With exceptions turned off, malformed JSON yields a discarded value, which the is_object
    // test below rejects.
    const studio::ParamDictionary data = studio::ParamDictionary::parse(intent.intentData, nullptr, false);
    if (!data.is_object() || data.empty()) {
        return notification;
    }
    // May be null when the data holds no known fire type. Unlike FromParams, this path keeps the
    // notification anyway, so receivers must check FireInfo before using it.
    notification.FireInfo = NotificationFactory::FromFireParams(&data);
    notification.CampaignInfo = NotificationFactory::FromCampaignParams(&data);
    notification.ExtraInfo = NotificationFactory::FromExtraParams(&data);
    NotificationFactory::FromBasicParams(&data, notification);
    return notification;
}

// The shown time separates deliveries that share an id: id 7 shown at 09:00 and again at 10:00
// gives two keys, while the same delivery reported twice gives one.
std::string NotificationAndroidPlatform::GenerateAndroidNotificationRecordKey(const Sdk::Intent& intent) {
    return intent.channel + "_" + std::to_string(intent.id) + "_" + intent.shownTime.ToString();
}

void NotificationAndroidPlatform::ScheduleAndroidNotification(const Notification& notification,
                                                              base::DateTime fireTime) {
    const Sdk::Request request = ToPlatformNotification(notification, fireTime);
    NotificationAndroidPlatformLog(
        Level::Error, "ScheduleAndroidNotification",
        "channel: " + request.channel + ", id: " + std::to_string(request.id) + ", notification: title: " +
            request.title + ", text: " + request.text + ", fire time: " + request.fireTime.ToString() +
            ", repeat: " + (request.repeatInterval ? request.repeatInterval->ToString() : std::string()) +
            ", shown time: ");
    Sdk::Current().SendNotification(request);
}

void NotificationAndroidPlatform::CancelScheduledAndroidNotification(int notificationId) {
    NotificationAndroidPlatformLog(Level::Error, "CancelScheduledAndroidNotification",
                                   "notificationId: " + std::to_string(notificationId));
    Sdk::Current().CancelScheduledNotification(notificationId);
}

void NotificationAndroidPlatform::CancelDisplayedAndroidNotification(int notificationId) {
    NotificationAndroidPlatformLog(Level::Error, "CancelDisplayedAndroidNotification",
                                   "notificationId: " + std::to_string(notificationId));
    Sdk::Current().CancelDisplayedNotification(notificationId);
}

// The service can report the same intent on successive calls, so this makes no attempt to tell old
// from new and leaves that to the record keys in ReceiveAndroidNotification.
void NotificationAndroidPlatform::CheckLastAndroidNotification() {
    const std::optional<Sdk::Intent> intent = Sdk::Current().GetLastNotificationIntent();
    if (!intent) {
        return;
    }
    NotificationAndroidPlatformLog(Level::Info, "CheckLastAndroidNotification",
                                   "receive last notification: " +
                                       NotificationAndroidPlatformIntentText(*intent));
    ReceiveAndroidNotification(*intent);
}

void NotificationAndroidPlatform::ReceiveAndroidNotification(const Sdk::Intent& intent) {
    const std::string key = GenerateAndroidNotificationRecordKey(intent);
    if (_receivedRecords.count(key) > 0) {
        NotificationAndroidPlatformLog(Level::Warning, "ReceiveAndroidNotification",
                                       "already received last time: " + key);
        return;
    }
    NotificationAndroidPlatformLog(Level::Error, "ReceiveAndroidNotification",
                                   "received: " + NotificationAndroidPlatformIntentText(intent));
    const Notification notification = FromPlatformNotification(intent);
    // Recorded before the event is raised, so a listener that leads back into this check finds the
    // key and does not receive the notification twice. The set lives in memory only and starts
    // empty with each new object.
    _receivedRecords.insert(key);
    // Uses the intent's id to clear the opened notification from the display before listeners run.
    CancelDisplayedAndroidNotification(intent.id);
    _onNotificationReceived.Invoke(notification);
}

void NotificationAndroidPlatform::OnAndroidNotificationDisplayed(const Sdk::Intent& intent) {
    NotificationAndroidPlatformLog(Level::Verbose, "OnAndroidNotificationDisplayed",
                                   NotificationAndroidPlatformIntentText(intent));
}

} // namespace platform
