#pragma once
// GameBaaSAnalytics: what the cloud save reports to analytics: log-ins, log-outs and sync choices
// ("serverAction"), social sign-ins ("socialLogin"), the start-up result ("nakamaStartupResult"),
// the link-reward transaction, and the cloud-save parameters added to the events it follows. One per
// cloud-save bridge; main thread only.
//
// Ids: "clientUserId" carries the installation's public id (a one-way hash of the anonymous device
// id, which signs the account in and so never leaves the device in an event).

#include "analytics/IDDNALaunch.h"
#include "online/client/IResultInfo.h"
#include "online/client/IServerAuthInfo.h"
#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace online {

class ILinkRewardContent;

// The parameter rule: a value is added only when it is set, not an empty text, and its key is not
// there yet; an existing value is never replaced.
void AddEventParam(std::map<std::string, std::any>& eventParams, const std::string& key, const std::any& value);

class ServerActionEventData : public analytics::IDDNALaunch {
public:
    analytics::GameDDNAServerData GetServerData() const override { return {"serverAction", _eventParams}; }
    void AddOriginData(const std::string& key, std::any value) override { AddEventParam(_eventParams, key, value); }

private:
    std::map<std::string, std::any> _eventParams;
};

class SocialLoginEventData : public analytics::IDDNALaunch {
public:
    analytics::GameDDNAServerData GetServerData() const override { return {"socialLogin", _eventParams}; }
    void AddOriginData(const std::string& key, std::any value) override { AddEventParam(_eventParams, key, value); }

private:
    std::map<std::string, std::any> _eventParams;
};

class GameBaaSAnalytics {
public:
    static constexpr const char* EVENT_NAME_SERVER_ACTION = "serverAction";
    static constexpr const char* EVENT_NAME_SOCIAL_LOGIN = "socialLogin";
    static constexpr const char* EVENT_NAME_STARTUP_RESULT = "nakamaStartupResult";
    static constexpr const char* EVENT_PARAM_AUTH_TYPE = "authenticationType";
    static constexpr const char* EVENT_PARAM_AUTH_RESULT = "authenticationResult";
    static constexpr const char* EVENT_PARAM_KEY_AUTH_LOCATION = "authenticationLocation";
    static constexpr const char* EVENT_PARAM_IS_INITIATOR = "isInitiator";
    static constexpr const char* EVENT_PARAM_KEY_CLIENT_USER_ID = "clientUserId";
    static constexpr const char* EVENT_PARAM_KEY_NAKAMA_USER_ID = "nakamaUserID";
    static constexpr const char* EVENT_PARAM_KEY_CLOUD_USER_ID = "cloudUserId";
    static constexpr const char* EVENT_PARAM_KEY_SOCIAL_TYPE = "socialType";
    static constexpr const char* EVENT_PARAM_KEY_LOGIN_RESULT = "loginResult";
    static constexpr const char* EVENT_PARAM_KEY_LOGIN_MESSAGE = "loginMessage";
    static constexpr const char* EVENT_PARAM_KEY_LOGIN_LOCATION = "loginLocation";
    static constexpr const char* EVENT_PARAM_KEY_STARTUP_RESULT = "nakamaStartupResult";
    static constexpr const char* EVENT_PARAM_KEY_STARTUP_DATA_STATUS = "nakamaStartupDataStatus";
    static constexpr const char* EVENT_PARAM_KEY_STARTUP_TIME = "nakamaStartupTime";
    static constexpr const char* EVENT_PARAM_KEY_STARTUP_TIMEOUT = "nakamaStartupTimeout";

    GameBaaSAnalytics();

    void SendServerActionEvent(SignMode signMode, const std::shared_ptr<IServerAuthInfo>& authInfo, bool login,
                               bool isInitiator);
    void SendServerActionEvent(const std::string& authType, const std::string& authResult, bool isInitiator,
                               std::string nakamaId);
    // "sync_cloud" or "sync_local" with the last authentication type.
    void SendServerActionSyncEvent(bool syncCloud);
    void SendSocialLoginEvent(SignMode signMode, ResultStatus resultStatus, const std::string& resultMessage,
                              LinkFromSource source);
    // Nothing for a content that is not the game's link reward.
    void SendRewardTransactionEvent(SignMode signMode, const std::shared_ptr<ILinkRewardContent>& rewardContent);
    // Logs only.
    void SendSocialAuthenticateEvent(SignMode signMode, bool explicitly, LinkFromSource source,
                                     const std::shared_ptr<IResultInfo>& resultInfo);
    void SendStartupResultEvent(StartUpStatus resultStatus, SummaryStatus dataStatus, float startupTime);
    void MarkStartupTimeout() { _isStartupTimeout = true; }
    bool IsStartupTimeout() const { return _isStartupTimeout; }
    // Adds the cloud-save parameters to a followed event once a log-in succeeded.
    void AddEventParams(const std::string& eventName, std::map<std::string, std::any>& eventParams);
    std::string GetEventAuthType(SignMode signMode) const;
    // The current scene's name ("Map", "StartPage"), or the empty text without global data.
    std::string CurrAuthLocation() const;
    void Reset();

    bool IsLoggedIn() const { return _isLoggedIn; }
    const std::optional<std::string>& LastAuthType() const { return _lastAuthType; }

private:
    std::optional<std::string> _lastAuthType;
    std::set<std::string> _addableEventNames;
    bool _isLoggedIn = false;
    bool _isStartupTimeout = false;
};

} // namespace online
