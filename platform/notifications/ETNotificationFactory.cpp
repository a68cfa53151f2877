/*
 * Decides whether an event-triggered notification may go out and hands it to the notification
 * manager. Init subscribes to the analytics events, the handle maps an event to an entry id, and
 * Send looks up that entry, checks its id range and its interval, triggers it and then stores the
 * time. The configuration, the handle and the subscription share one state object per world. The
 * stored time lives in the player preferences, so the interval also holds across runs.
 */
#include "platform/notifications/ETNotificationFactory.h"

#include "platform/notifications/NotificationManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace platform {

namespace {

// Keeping the subscription next to the handle ties the listening to the life of this state.
struct ETNotificationFactoryState {
    ETNotificationHandle m_SendHandle;
    const ETNotificationConfigFile* _configFile = nullptr;
    base::Subscription sendEventSubscription;
};

ETNotificationFactoryState& ETNotificationFactoryWorld() {
    return studio::detail::World<ETNotificationFactoryState>();
}

const ETNotificationConfigFile* ETNotificationFactoryLoad(const std::string& path) {
    // Registration comes before every load, since the loader must know how to build this type;
    // repeated calls return early.
    ETNotificationConfigFile::RegisterAssetType();
    return engine::Resources::Load<ETNotificationConfigFile>(path);
}

} // namespace

void ETNotificationFactory::Init() {
    ETNotificationFactoryState& state = ETNotificationFactoryWorld();
    state._configFile = ETNotificationFactoryLoad("LocalNotificationConfigFile");
    state.sendEventSubscription = analytics::MirraFlurry::OnSendEventAction().SubscribeScoped(
        [](const std::string& eventName, const analytics::MirraFlurry::Parameters& parameters) {
            // The state is fetched anew for each event instead of being captured, so the callback
            // holds no reference that could go stale.
            ETNotificationFactoryWorld().m_SendHandle.OnSendEvent(eventName, parameters);
        });
}

const ETNotificationConfigFile* ETNotificationFactory::ConfigFile() {
    ETNotificationFactoryState& state = ETNotificationFactoryWorld();
    // Loads on first use when Init has not run or found nothing. A failed load leaves null, so the
    // next call tries again.
    if (state._configFile == nullptr) {
        state._configFile = ETNotificationFactoryLoad("ETNotificationConfigFile");
    }
    return state._configFile;
}

std::string ETNotificationFactory::SendTimeKey(const ETNotificationItemData& item) {
    // The key is built from the numeric notification id, not the text id, so entries with the same
    // number share one send time: number 1001 gives "EventTrigger_Notification_1001".
    return base::Format(PREFS_KEY_SEND_TIME, item.notificationId);
}

void ETNotificationFactory::Send(const std::string& id) {
    try {
        const ETNotificationConfigFile* config = ConfigFile();
        const ETNotificationItemData* item = config ? config->GetItemData(id) : nullptr;
        if (item == nullptr) {
            engine::Debug::LogError("LocalNotificationFactory - TriggerNotification : can not find id - " +
                                    id);
            return;
        }
        // The limit itself is allowed: 1000 passes and 999 is refused.
        if (item->notificationId < FIRST_TRIGGER_ID) {
            // Below the range the game's planned notifications use: it would cancel or replace one.
            engine::Debug::LogError("LocalNotificationFactory - TriggerNotification : notificationId " +
                                    std::to_string(item->notificationId) + " of id - " + id + " is below " +
                                    std::to_string(FIRST_TRIGGER_ID) + "; not sent");
            return;
        }
        if (!GetSendEnable(item)) {
            engine::Debug::LogError(
                "LocalNotificationFactory - TriggerNotification : SendEnable false, id - " + id);
            return;
        }
        // The entry is turned into JSON and parsed back to get a tree whose keys are the field
        // names. The two keys removed next serve only this class, while the log line at the end
        // still shows the full text.
        const std::string text = json::ToJson(*item);
        json::Tree parameters = json::Tree::parse(text);
        parameters.erase("id");
        parameters.erase("showInterval");
        if (NotificationManager* manager = NotificationManager::Instance()) {
            manager->TriggerNotification(&parameters);
        }
        // Stored only after the trigger call, so if that call throws, the catch below is reached
        // and the interval does not start.
        SaveSendTime(item);
        engine::Debug::LogError("LocalNotificationFactory - TriggerNotification Json : " + text);
    } catch (const std::exception& e) {
        engine::Debug::LogError("LocalNotificationFactory - TriggerNotification Error : id - " + id + ", " +
                                e.what());
    }
}

bool ETNotificationFactory::GetSendEnable(const ETNotificationItemData* item) {
    if (item == nullptr) {
        return false;
    }
    // Entries without a limit pass before the stored time is read. A "CANCEL" entry relies on
    // this: with an interval of its own it could be held back by the very time it is meant to
    // clear.
    if (item->showInterval <= 0) {
        return true;
    }
    const std::string key = SendTimeKey(*item);
    if (!engine::PlayerPrefs::HasKey(key)) {
        return true;
    }
    const std::string stored = engine::PlayerPrefs::GetString(key);
    base::DateTime last;
    if (!base::DateTime::TryParseExact(stored, SEND_TIME_FORMAT, last) &&
        !base::DateTime::TryParseExact(stored, LEGACY_SEND_TIME_FORMAT, last)) {
        engine::Debug::LogError("GetTimeShowEnable Exception - unreadable send time \"" + stored + "\"");
        // The unreadable value is removed, so this call is refused but the next one finds no key
        // and is allowed.
        engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::Save();
        return false;
    }
    // Whole days since the last send; a same-day resend is refused too.
    const double days = (base::DateTime::Now() - last).TotalDays();
    // With an interval of 3, a difference of 2 days is refused and one of 3 is allowed.
    if (days < item->showInterval) {
        engine::Debug::LogError("LocalNotificationFactory - showInterval - false - " + item->id);
        return false;
    }
    return true;
}

void ETNotificationFactory::SaveSendTime(const ETNotificationItemData* item) {
    if (item == nullptr) {
        return;
    }
    const std::string key = SendTimeKey(*item);
    // A cancel forgets the send time under the shared number, so the notification it cancels can
    // be sent again without waiting out its interval.
    if (item->localNotifText == "CANCEL") {
        if (engine::PlayerPrefs::HasKey(key)) {
            engine::PlayerPrefs::DeleteKey(key);
            engine::PlayerPrefs::Save();
            engine::Debug::LogError("LocalNotificationFactory - delete trigger time Json : " + key);
        }
        return;
    }
    // Without an interval nothing is stored, as GetSendEnable would never read it.
    if (item->showInterval >= 1) {
        const std::string now = base::DateTime::Now().ToString(SEND_TIME_FORMAT);
        engine::PlayerPrefs::SetString(key, now);
        engine::PlayerPrefs::Save();
        engine::Debug::LogError("LocalNotificationFactory - Save trigger time Json : " + key + " - " + now);
    }
}

} // namespace platform
