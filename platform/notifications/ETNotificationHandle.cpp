/*
 * Translates analytics events into notification entry ids and passes them to the factory's Send,
 * which decides whether anything goes out. OnSendEvent first gives each named event to
 * SendEnergyReady and then follows one branch by event name. The helpers read loosely typed
 * parameters and turn missing or unsuitable values into empty text or 0, so an incomplete event
 * simply fails its conditions. The handle keeps no state of its own, and ids ending in _Cancel
 * take the same path as the others.
 */
#include "platform/notifications/ETNotificationHandle.h"

#include "analytics/IGameAnalyticsEvents.h"
#include "platform/IGameValues.h"
#include "platform/notifications/ETNotificationFactory.h"
#include "platform/notifications/ETNotificationKey.h"
#include "runtime/base/Provided.h"

namespace platform {

namespace {

std::string ETNotificationHandleText(const analytics::MirraFlurry::Parameters& parameters,
                                     const std::string& key) {
    auto it = parameters.find(key);
    if (it == parameters.end()) {
        return {};
    }
    // A cast from std::any succeeds only for the exact type held, so text stored as std::string
    // and text stored as a literal are tried separately.
    if (const auto* s = std::any_cast<std::string>(&it->second)) {
        return *s;
    }
    if (const auto* c = std::any_cast<const char*>(&it->second)) {
        // A null pointer reads as empty text, because building a std::string from null is
        // undefined.
        return *c ? *c : "";
    }
    return {};
}

// The number under the key (a whole number or numeric text); 0 when there is none.
long long ETNotificationHandleNumber(const analytics::MirraFlurry::Parameters& parameters,
                                     const std::string& key) {
    auto it = parameters.find(key);
    if (it == parameters.end()) {
        return 0;
    }
    const std::any& v = it->second;
    // Each number type needs its own attempt, even where int, long and long long could hold the
    // same value. A type not tried here, such as bool, ends up as empty text and so as 0.
    if (const auto* i = std::any_cast<int>(&v)) {
        return *i;
    }
    if (const auto* l = std::any_cast<long long>(&v)) {
        return *l;
    }
    if (const auto* l = std::any_cast<long>(&v)) {
        return *l;
    }
    if (const auto* d = std::any_cast<double>(&v)) {
        // The cast drops the fraction, so 7.9 reads as 7.
        return static_cast<long long>(*d);
    }
    if (const auto* f = std::any_cast<float>(&v)) {
        return static_cast<long long>(*f);
    }
    const std::string text = ETNotificationHandleText(parameters, key);
    try {
        // Leading digits are enough: "12abc" gives 12. Text without a number, or one too large,
        // makes stoll throw and yields 0.
        return text.empty() ? 0 : std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

int ETNotificationHandlePlayerLevel() {
    analytics::IGameAnalyticsEvents* events = base::Provided<analytics::IGameAnalyticsEvents>::Get();
    IGameValues* values = base::Provided<IGameValues>::Get();
    // The level counts only once there is a game record; otherwise 0 is returned, which keeps the
    // caller below its minimum level.
    if (events != nullptr && values != nullptr && events->HasGameRecord()) {
        return values->UserLevel();
    }
    return 0;
}

// Without the game's values no account counts as linked; the level is 0 then anyway.
bool ETNotificationHandleFacebookLinked() {
    IGameValues* values = base::Provided<IGameValues>::Get();
    // True when no values are provided, so the caller then sends no login reminder.
    return values == nullptr || values->IsFacebookLinkedToSelf();
}

} // namespace

void ETNotificationHandle::OnSendEvent(const std::string& eventName,
                                       const analytics::MirraFlurry::Parameters& parameters) {
    if (eventName.empty()) {
        return;
    }
    // Runs ahead of the branches and does not replace them: a sessionStart with userLevel 5 asks
    // for EnergyFull and then for FashionContestReward_Ready.
    SendEnergyReady(eventName, parameters);
    if (eventName == "missionCompleted") {
        if (ETNotificationHandleText(parameters, "missionType") == "multiplayer_contest") {
            ETNotificationFactory::Send(ETNotificationKey::FashionContestReward_Ready);
        }
        // Checked for every completed mission, whatever its type, so one multiplayer_contest event
        // can ask for both notifications. The level comes from the game's values, not from the
        // event.
        if (ETNotificationHandlePlayerLevel() >= 4 && !ETNotificationHandleFacebookLinked()) {
            ETNotificationFactory::Send(ETNotificationKey::FacebookLogin);
        }
    } else if (eventName == "sessionStart") {
        ETNotificationFactory::Send(ETNotificationKey::FashionContestReward_Ready);
    } else if (eventName == "popUp") {
        if (ETNotificationHandleText(parameters, "popUpName") == "Truck_delivery" &&
            ETNotificationHandleText(parameters, "popupResult") == "Send") {
            ETNotificationFactory::Send(ETNotificationKey::TruckBack);
        }
    } else if (eventName == "transaction") {
        const std::string button = ETNotificationHandleText(parameters, "buttonID");
        if (button == "Boost" && ETNotificationHandleText(parameters, "missionName") == "Truck") {
            ETNotificationFactory::Send(ETNotificationKey::TruckBack_Cancel);
        } else if (button == "DailyMission_gift_box") {
            ETNotificationFactory::Send(ETNotificationKey::DailyMissionReady);
        } else if (button == "speedupDailyMission") {
            ETNotificationFactory::Send(ETNotificationKey::DailyMissionReady_Cancel);
        }
    } else if (eventName == "serverAction") {
        if (ETNotificationHandleText(parameters, "authenticationResult") == "log_in" &&
            ETNotificationHandleText(parameters, "authenticationType") == "FB") {
            ETNotificationFactory::Send(ETNotificationKey::FacebookLogin_Cancel);
        }
    }
}

void ETNotificationHandle::SendEnergyReady(const std::string& eventName,
                                           const analytics::MirraFlurry::Parameters& parameters) {
    if (parameters.find("userLevel") == parameters.end()) {
        return;
    }
    const std::string popUpName = ETNotificationHandleText(parameters, "popUpName");
    // The popup names are matched as substrings, so a name with text before or after still counts,
    // unlike the exact comparisons in OnSendEvent.
    const bool watched = eventName == "levelUp" || eventName == "sessionStart" ||
                         (eventName == "popUp" && (popUpName.find("iCloudSyncPopup") != std::string::npos ||
                                                   popUpName.find("SyncSelectPopup") != std::string::npos));
    // Level 1 is left out, and so is an unreadable level, which reads as 0; a level sent as the
    // text "2" passes.
    if (watched && ETNotificationHandleNumber(parameters, "userLevel") > 1) {
        ETNotificationFactory::Send(ETNotificationKey::EnergyFull);
    }
}

} // namespace platform
