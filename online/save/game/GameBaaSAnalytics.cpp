/*
 * Reports sign-in, sync, reward and startup results to analytics, and stamps account ids onto
 * other game events. The login form of SendServerActionEvent records the last auth type and
 * whether a login has succeeded; AddEventParams later reads both to decide whether and how to
 * stamp an event, and Reset clears them. Server action and social login records go out through the
 * launch signal, the startup result goes to the DeltaDNA log call, and the reward goes through the
 * game's own transaction sender.
 */
#include "online/save/game/GameBaaSAnalytics.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/MirraDDNASignals.h"
#include "analytics/MirraFlurry.h"
#include "analytics/Products.h"
#include "online/client/BaaSManager.h"
#include "online/save/game/BaaSSaveBridgeUtil.h"
#include "online/save/game/LinkRewardContent.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "runtime/base/Format.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneID.h"

namespace online {

namespace {

// Decides which parameters are left out: an any without a value, an empty string, and an optional
// string that is absent or empty. Other types count as filled, so a number 0 is still sent.
bool IsEmptyValue(const std::any& value) {
    if (!value.has_value()) {
        return true;
    }
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return text->empty();
    }
    if (const auto* optionalText = std::any_cast<std::optional<std::string>>(&value)) {
        return !optionalText->has_value() || optionalText->value().empty();
    }
    return false;
}

// Turns an optional string into a plain one, so the event map holds std::string in both cases. The
// caller must have ruled out an absent optional with IsEmptyValue first, since value() throws on
// one.
std::any Unwrapped(const std::any& value) {
    if (const auto* optionalText = std::any_cast<std::optional<std::string>>(&value)) {
        return optionalText->value();
    }
    return value;
}

std::string PreferredUserId() {
    auto authInfo = BaaSManager::Instance()->PreferredAuthInfo();
    // Empty when there is no preferred account; AddEventParam then leaves the id out, while a
    // server action record still carries it as empty.
    return authInfo != nullptr ? authInfo->UserId() : std::string();
}

// Events carry the installation's public id; the anonymous id itself signs the account in.
std::string ClientUserId() {
    return BaaSSaveUtil::PublicInstallationId(BaaSManager::Instance()->AnonymousDeviceId());
}

std::string LinkFromSourceText(LinkFromSource source) {
    switch (source) {
    case LinkFromSource::RefreshStatus:
        return "RefreshStatus";
    case LinkFromSource::SettingPopup:
        return "SettingPopup";
    case LinkFromSource::ConnectPopup:
        return "ConnectPopup";
    case LinkFromSource::StartPage:
        return "StartPage";
    }
    // A value outside the cases above is reported as its number in text.
    return std::to_string(static_cast<int>(source));
}

} // namespace

// The first value for a key wins: a parameter the event already carries is kept, and an empty
// value adds no key at all.
void AddEventParam(std::map<std::string, std::any>& eventParams, const std::string& key, const std::any& value) {
    if (IsEmptyValue(value) || eventParams.count(key) != 0) {
        return;
    }
    eventParams.emplace(key, Unwrapped(value));
}

// Only events named in this set get account ids from AddEventParams; a new event that should carry
// them must be added here under its exact name.
GameBaaSAnalytics::GameBaaSAnalytics()
    : _addableEventNames{"achievement",      "beTrack",         "competition",      "dialogSkip",
                         "levelUp",          "missionAbandoned", "missionAvailable", "missionCompleted",
                         "missionFailed",    "missionStarted",  "popUp",            "rvImpression",
                         "rvWatched",        "shopClicked",     "shopEntered",      "transaction",
                         "tutorialSkip",     "tutorialStep",    "uiInteraction",    "socialLogin",
                         "sessionStart"} {}

std::string GameBaaSAnalytics::GetEventAuthType(SignMode signMode) const {
    return BaaSSaveBridgeUtil::GetSignEventAuthType(signMode);
}

std::string GameBaaSAnalytics::CurrAuthLocation() const {
    auto global = studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>();
    // Empty while no scene data is registered.
    return global != nullptr ? studio::SceneName(global->CurSceneID()) : std::string();
}

// Derives the auth type and result, remembers the auth type for later events, then hands over to
// the overload below. A login counts as "log_in" only with auth info whose status is Completed;
// otherwise it is "log_in_fail", which still changes the remembered type but leaves _isLoggedIn as
// it was.
void GameBaaSAnalytics::SendServerActionEvent(SignMode signMode, const std::shared_ptr<IServerAuthInfo>& authInfo,
                                              bool login, bool isInitiator) {
    std::string authType = GetEventAuthType(signMode);
    std::string authResult;
    if (login) {
        _lastAuthType = authType;
        authResult = "log_in_fail";
        if (authInfo != nullptr && authInfo->Status() == ResultStatus::Completed) {
            authResult = "log_in";
            _isLoggedIn = true;
        }
    } else {
        // The event itself names the mode being left, while later events are stamped with the
        // persistent anonymous type.
        _lastAuthType = GetEventAuthType(SignMode::PersistentAnonymous);
        authResult = "log_out";
    }
    SendServerActionEvent(authType, authResult, isInitiator, authInfo != nullptr ? authInfo->UserId() : std::string());
}

void GameBaaSAnalytics::SendServerActionEvent(const std::string& authType, const std::string& authResult,
                                              bool isInitiator, std::string nakamaId) {
    auto record = std::make_shared<ServerActionEventData>();
    record->AddOriginData(EVENT_PARAM_AUTH_TYPE, authType);
    record->AddOriginData(EVENT_PARAM_AUTH_RESULT, authResult);
    record->AddOriginData(EVENT_PARAM_KEY_AUTH_LOCATION, CurrAuthLocation());
    record->AddOriginData(EVENT_PARAM_IS_INITIATOR, isInitiator);
    // With no id from the caller, as after a login that returned no auth info, the preferred
    // account's id is used. The same id then fills both the Nakama and the cloud user fields.
    if (nakamaId.empty()) {
        nakamaId = PreferredUserId();
    }
    record->AddOriginData(EVENT_PARAM_KEY_CLIENT_USER_ID, ClientUserId());
    record->AddOriginData(EVENT_PARAM_KEY_NAKAMA_USER_ID, nakamaId);
    record->AddOriginData(EVENT_PARAM_KEY_CLOUD_USER_ID, nakamaId);
    analytics::MirraDDNASignals::LaunchSignal().Dispatch(record);
}

void GameBaaSAnalytics::SendServerActionSyncEvent(bool syncCloud) {
    // The sync result goes out under the auth type of the last login or logout, or "" before the
    // first. The empty id makes the overload look up the preferred account.
    SendServerActionEvent(_lastAuthType.value_or(""), syncCloud ? "sync_cloud" : "sync_local", false, "");
}

void GameBaaSAnalytics::SendSocialLoginEvent(SignMode signMode, ResultStatus resultStatus,
                                             const std::string& resultMessage, LinkFromSource source) {
    auto record = std::make_shared<SocialLoginEventData>();
    record->AddOriginData(EVENT_PARAM_KEY_SOCIAL_TYPE, SignModeName(signMode));
    record->AddOriginData(EVENT_PARAM_KEY_LOGIN_RESULT, ResultStatusName(resultStatus));
    record->AddOriginData(EVENT_PARAM_KEY_LOGIN_MESSAGE, resultMessage);
    record->AddOriginData(EVENT_PARAM_KEY_LOGIN_LOCATION, LinkFromSourceText(source));
    analytics::MirraDDNASignals::LaunchSignal().Dispatch(record);
}

void GameBaaSAnalytics::SendRewardTransactionEvent(SignMode signMode,
                                                   const std::shared_ptr<ILinkRewardContent>& rewardContent) {
    // A null reward, or one of another kind than LinkRewardContent, sends nothing.
    auto reward = std::dynamic_pointer_cast<LinkRewardContent>(rewardContent);
    if (reward == nullptr) {
        return;
    }
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    // The button id is shared by the game's transaction events and button is a reference to it, so
    // the old text must be copied before it is overwritten. It is put back after sending, so that
    // later transactions do not carry the reward's id.
    const std::string kept = button;
    button = "connect_reward_" + SignModeName(signMode);
    analytics::Products received;
    received.AddVirtualCurrency("Gem", reward->gems);
    if (auto* manager = game::GameDDNAManager::Instance()) {
        // The current task and the free-play mission fields are shared too, but unlike the button
        // id they are not restored afterwards.
        manager->set_curTask(nullptr);
    }
    game::GameDDNATransactionData::freePlayMissionId() = "NA";
    game::GameDDNATransactionData::freePlayMissionName() = "NA";
    game::GameDDNATransactionData::LunchDDNA(&received, nullptr, false, nullptr, nullptr);
    game::GameDDNATransactionData::shopButtonID() = kept;
}

void GameBaaSAnalytics::SendSocialAuthenticateEvent(SignMode signMode, bool explicitly, LinkFromSource source,
                                                    const std::shared_ptr<IResultInfo>& resultInfo) {
    // Writes a verbose log line only; no analytics event is sent from here.
    BaaSManager::Instance()->Logger().LogVerbose(base::Format(
        "{0}->{1}: mode: {2}({3}), source: {4}, result: {5}", "GameBaaSAnalytics", "SendSocialAuthenticateEvent",
        SignModeName(signMode), explicitly ? "explicitly" : "implicitly", LinkFromSourceText(source),
        resultInfo != nullptr ? ResultStatusName(resultInfo->Status()) : std::string("none")));
}

void GameBaaSAnalytics::SendStartupResultEvent(StartUpStatus resultStatus, SummaryStatus dataStatus,
                                               float startupTime) {
    std::map<std::string, std::any> params;
    AddEventParam(params, EVENT_PARAM_KEY_STARTUP_RESULT, StartUpStatusName(resultStatus));
    AddEventParam(params, EVENT_PARAM_KEY_STARTUP_DATA_STATUS, SummaryStatusName(dataStatus));
    AddEventParam(params, EVENT_PARAM_KEY_STARTUP_TIME, startupTime);
    // Sent as 1 or 0; the 0 is kept because IsEmptyValue does not treat numbers as empty.
    AddEventParam(params, EVENT_PARAM_KEY_STARTUP_TIMEOUT, _isStartupTimeout ? 1 : 0);
    analytics::MirraFlurry::LogEventDeltaDNA(EVENT_NAME_STARTUP_RESULT, params);
    // The timeout mark counts for one startup report, so the next one starts from 0.
    _isStartupTimeout = false;
}

void GameBaaSAnalytics::AddEventParams(const std::string& eventName, std::map<std::string, std::any>& eventParams) {
    // Events are left untouched until a login has succeeded, and after Reset until the next
    // success.
    if (!_isLoggedIn || _addableEventNames.count(eventName) == 0) {
        return;
    }
    const std::string userId = PreferredUserId();
    AddEventParam(eventParams, EVENT_PARAM_KEY_CLIENT_USER_ID, ClientUserId());
    AddEventParam(eventParams, EVENT_PARAM_KEY_NAKAMA_USER_ID, userId);
    AddEventParam(eventParams, EVENT_PARAM_KEY_CLOUD_USER_ID, userId);
    // _lastAuthType is optional: when absent the key is left out, otherwise its plain text is
    // stored.
    AddEventParam(eventParams, EVENT_PARAM_AUTH_TYPE, _lastAuthType);
}

void GameBaaSAnalytics::Reset() {
    _isLoggedIn = false;
    _lastAuthType.reset();
}

} // namespace online
