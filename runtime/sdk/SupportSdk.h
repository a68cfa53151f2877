#pragma once
// SupportSdk: the stand-in of an outside customer-support SDK (question list, conversations with
// support staff, unread count, event listener). This build has no service: installation, login,
// clearing the anonymous user, the question list, notification channel and unread-count requests
// are recorded in order; a test makes a call raise, as the real SDK may, and plays the SDK's events
// through the installed listener. Ids are kept, never journalled in full. One instance per engine
// world; main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sdk {

class SupportSdk {
public:
    struct Listener {
        std::function<void(const std::string& eventName, const std::map<std::string, std::string>& data)>
            handleEvent;
        std::function<void(const std::string& reason)> authenticationFailed;
    };

    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static SupportSdk& Current();

    // Each throws std::runtime_error when a failure was scripted for its name ("Install", "Login",
    // "ShowFAQs", ...), once.
    void RegisterNotificationChannel(const std::string& id, const std::string& name, const std::string& description,
                                     bool highImportance);
    void Install(const std::string& platformId, const std::string& domain, const std::string& configJson);
    void Login(const std::map<std::string, std::string>& userData);
    void ClearAnonymousUserOnLogin();
    void SetEventListener(Listener listener);
    void RequestUnreadMessageCount(bool fromServer);
    void ShowFAQs();

    // --- What the game asked for ---
    // "RegisterNotificationChannel(<id>)", "Install", "Login", "ClearAnonymousUserOnLogin",
    // "SetEventListener", "RequestUnreadMessageCount", "ShowFAQs", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::string& installedPlatformId() const { return platformId_; }
    const std::string& installedDomain() const { return domain_; }
    const std::string& installConfig() const { return config_; }
    const std::map<std::string, std::string>& loginData() const { return login_; }

    // --- Script ---
    void FailNext(const std::string& call, std::string error) { failures_[call] = std::move(error); }
    // The SDK's side: an event or a failed authentication reaches the listener.
    void RaiseEvent(const std::string& eventName, const std::map<std::string, std::string>& data);
    void RaiseAuthenticationFailed(const std::string& reason);

private:
    void Record(const std::string& call, const std::string& entry);

    std::vector<std::string> calls_;
    std::map<std::string, std::string> failures_;
    std::string platformId_;
    std::string domain_;
    std::string config_;
    std::map<std::string, std::string> login_;
    Listener listener_;
};

} // namespace sdk
