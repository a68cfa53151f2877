/*
 * Passes games-service requests to the platform bridge and turns the bridge's sign-in and sign-out
 * answers into events. Init and Authenticate both go through SignIn and differ only in the force
 * flag and the log text. The service itself holds just the two listener lists; the signed-in state
 * is asked from the bridge each time. Without a bridge, requests end after a warning and neither
 * event fires.
 */
#include "framework/services/social/SocialService.h"

#include "framework/services/platform/PlatformBridges.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {

// The games service's bridge; without one every call is logged and reaches no service.
ISocialBridge* GamesService(const char* call) {
    // Looked up anew for each request and not kept, so callers must test the result for null every
    // time.
    ISocialBridge* bridge = base::Provided<ISocialBridge>::Get();
    if (bridge == nullptr) {
        engine::Debug::LogWarning(std::string("SocialService::") + call + ": no games-service bridge");
    }
    return bridge;
}

} // namespace

base::EventToken SocialService::add_onAuthenticateEvent(std::function<void(bool)> listener) {
    return _onAuthenticate.Subscribe(std::move(listener));
}

void SocialService::remove_onAuthenticateEvent(base::EventToken token) {
    _onAuthenticate.Unsubscribe(token);
}

base::EventToken SocialService::add_onSignOutEvent(std::function<void()> listener) {
    return _onSignOut.Subscribe(std::move(listener));
}

void SocialService::remove_onSignOutEvent(base::EventToken token) {
    _onSignOut.Unsubscribe(token);
}

// The service must be owned by a shared_ptr; otherwise weak_from_this gives an empty pointer and
// the outcome is logged but reaches no listener.
void SocialService::SignIn(bool force, const std::string& logText) {
    // The answer may arrive after the service is gone (its context was torn down).
    std::weak_ptr<SocialService> weak = weak_from_this();
    ISocialBridge* service = GamesService("SignIn");
    if (service == nullptr) {
        return;
    }
    // logText is captured by value because the caller's temporary string may be gone when the
    // answer comes. The outcome is logged even if the service no longer exists.
    service->SignIn(force, [weak, logText](bool success) {
        engine::Debug::Log(logText + (success ? "True" : "False"));
        // The locked pointer keeps the service alive while the listeners run, even if one of them
        // drops the last other reference.
        if (auto self = weak.lock()) {
            self->_onAuthenticate.Invoke(success);
        }
    });
}

void SocialService::Init() {
    SignIn(false, "SocialService:: Init:: SignIn:: success = ");
}

void SocialService::Authenticate() {
    SignIn(true, "SocialService:: Authenticate:: SignIn:: success = ");
}

void SocialService::SignOut() {
    engine::Debug::Log("SocialService::OnSignOut");
    std::weak_ptr<SocialService> weak = weak_from_this();
    ISocialBridge* service = GamesService("SignOut");
    if (service == nullptr) {
        return;
    }
    // The event follows the bridge's answer, not the call, so a caller of SignOut must not take
    // its return as the end of the session.
    service->SignOut([weak] {
        if (auto self = weak.lock()) {
            self->_onSignOut.Invoke();
        }
    });
}

void SocialService::ReportProgress(const std::string& achievementID, double progress) {
    engine::Debug::Log(base::Format("SocialService::ReportProgress: achievementID = {0}, progress = {1}",
                                    achievementID, progress));
    if (ISocialBridge* service = GamesService("ReportProgress")) {
        service->ReportProgress(achievementID, progress);
    }
}

void SocialService::ResetAllAchievements() {
    if (ISocialBridge* service = GamesService("ResetAllAchievements")) {
        service->ResetAllAchievements();
    }
}

void SocialService::SetPlayerScore(const std::string& leaderboardId, std::int64_t score) {
    engine::Debug::Log("SocialService::SetPlayerScore: leaderboardId = " + leaderboardId +
                       ", score = " + std::to_string(score));
    if (ISocialBridge* service = GamesService("SetPlayerScore")) {
        // The bridge takes the score first, the reverse of this method's own parameter order.
        service->SetPlayerScore(score, leaderboardId);
    }
}

void SocialService::ShowLeaderboard() {
    if (ISocialBridge* service = GamesService("ShowLeaderboard")) {
        // Passes no id at all, while the overload with gameId hands its text on even when it is
        // empty.
        service->ShowLeaderboard(std::nullopt);
    }
}

void SocialService::ShowLeaderboard(const std::string& gameId) {
    if (ISocialBridge* service = GamesService("ShowLeaderboard")) {
        service->ShowLeaderboard(gameId);
    }
}

void SocialService::ShowAchievements() {
    if (ISocialBridge* service = GamesService("ShowAchievements")) {
        service->ShowAchievements();
    }
}

bool SocialService::IsAuthenticated() const {
    // Asks the bridge directly and not through GamesService, so a missing bridge simply reads as
    // not signed in, without a warning for each query.
    ISocialBridge* service = base::Provided<ISocialBridge>::Get();
    return service != nullptr && service->IsSignedIn();
}

std::string SocialService::SocialId() const {
    engine::Debug::LogError("SocialService::SocialId: LMK doesn't support socialId");
    return "";
}

} // namespace fw
