/*
 * Records the game's support calls in the current engine's service, or in a process-wide fallback
 * when there is no engine. Each request passes through Record first, which either throws a
 * scripted failure or journals the call; after that the method stores its arguments. Events go the
 * other way, straight to the installed listener.
 */
#include "runtime/sdk/SupportSdk.h"

#include "runtime/engine/core/Engine.h"

#include <stdexcept>

namespace sdk {

SupportSdk& SupportSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<SupportSdk>();
    }
    static SupportSdk fallback;
    return fallback;
}

void SupportSdk::Record(const std::string& call, const std::string& entry) {
    // After FailNext("Login", "down") the first Login throws "down" and is not journalled, and the
    // second one succeeds. The text is copied before the erase, which destroys the stored string.
    auto it = failures_.find(call);
    if (it != failures_.end()) {
        std::string error = it->second;
        failures_.erase(it);
        throw std::runtime_error(error);
    }
    calls_.push_back(entry);
}

void SupportSdk::RegisterNotificationChannel(const std::string& id, const std::string&, const std::string&, bool) {
    Record("RegisterNotificationChannel", "RegisterNotificationChannel(" + id + ")");
}

void SupportSdk::Install(const std::string& platformId, const std::string& domain, const std::string& configJson) {
    // Recording comes first, so a scripted failure leaves the earlier installation data unchanged.
    Record("Install", "Install");
    platformId_ = platformId;
    domain_ = domain;
    config_ = configJson;
}

void SupportSdk::Login(const std::map<std::string, std::string>& userData) {
    Record("Login", "Login");
    login_ = userData;
}

void SupportSdk::ClearAnonymousUserOnLogin() {
    Record("ClearAnonymousUserOnLogin", "ClearAnonymousUserOnLogin");
}

void SupportSdk::SetEventListener(Listener listener) {
    Record("SetEventListener", "SetEventListener");
    listener_ = std::move(listener);
}

void SupportSdk::RequestUnreadMessageCount(bool) {
    Record("RequestUnreadMessageCount", "RequestUnreadMessageCount");
}

void SupportSdk::ShowFAQs() {
    Record("ShowFAQs", "ShowFAQs");
}

void SupportSdk::RaiseEvent(const std::string& eventName, const std::map<std::string, std::string>& data) {
    if (listener_.handleEvent) {
        listener_.handleEvent(eventName, data);
    }
}

void SupportSdk::RaiseAuthenticationFailed(const std::string& reason) {
    if (listener_.authenticationFailed) {
        listener_.authenticationFailed(reason);
    }
}

} // namespace sdk
