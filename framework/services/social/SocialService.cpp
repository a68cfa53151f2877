#include "framework/services/social/SocialService.h"

#include "platform/LMKSocial.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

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

void SocialService::SignIn(bool force, const std::string& logText) {
    // The answer may arrive after the service is gone (its context was torn down).
    std::weak_ptr<SocialService> weak = weak_from_this();
    platform::LMKSocial::SignIn(force, [weak, logText](bool success) {
        engine::Debug::Log(logText + (success ? "True" : "False"));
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
    platform::LMKSocial::SignOut([weak] {
        if (auto self = weak.lock()) {
            self->_onSignOut.Invoke();
        }
    });
}

void SocialService::ReportProgress(const std::string& achievementID, double progress) {
    engine::Debug::Log(base::Format("SocialService::ReportProgress: achievementID = {0}, progress = {1}",
                                    achievementID, progress));
    platform::LMKSocial::ReportProgress(achievementID, progress);
}

void SocialService::ResetAllAchievements() {
    platform::LMKSocial::ResetAllAchievements();
}

void SocialService::SetPlayerScore(const std::string& leaderboardId, std::int64_t score) {
    engine::Debug::Log("SocialService::SetPlayerScore: leaderboardId = " + leaderboardId +
                       ", score = " + std::to_string(score));
    platform::LMKSocial::SetPlayerScore(score, leaderboardId);
}

void SocialService::ShowLeaderboard() {
    platform::LMKSocial::ShowLeaderboard();
}

void SocialService::ShowLeaderboard(const std::string& gameId) {
    platform::LMKSocial::ShowLeaderboard(gameId);
}

void SocialService::ShowAchievements() {
    platform::LMKSocial::ShowAchievements();
}

bool SocialService::IsAuthenticated() const {
    return platform::LMKSocial::IsSignedIn();
}

std::string SocialService::SocialId() const {
    engine::Debug::LogError("SocialService::SocialId: LMK doesn't support socialId");
    return "";
}

} // namespace fw
