/*
 * Forwards games-service requests to the SDK of the running world, after a connection check where
 * the request needs one. Sign-in and sign-out need a connection, the two screens accept an
 * existing sign-in instead, and the remaining calls go straight through.
 */
#include "platform/LMKSocial.h"

#include "platform/LMKCore.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/sdk/GamesServiceSdk.h"

#include <utility>

namespace platform {

void LMKSocial::SignIn(bool force, std::function<void(bool)> callback) {
    if (!LMKCore::IsConnectedToTheInternet()) {
        // Offline the request goes nowhere: the player who asked hears why, the callback never runs.
        if (force) {
            InformNoInternet();
        }
        return;
    }
    sdk::GamesServiceSdk::Current().SignIn(force, std::move(callback));
}

void LMKSocial::SignOut(std::function<void()> callback) {
    // There is no force flag here, so every offline sign-out shows the notice.
    if (!LMKCore::IsConnectedToTheInternet()) {
        InformNoInternet();
        return;
    }
    sdk::GamesServiceSdk::Current().SignOut(std::move(callback));
}

bool LMKSocial::IsSignedIn() {
    return sdk::GamesServiceSdk::Current().IsSignedIn();
}

// No connection check and no result: the score is handed over as it is, online or not.
void LMKSocial::SetPlayerScore(std::int64_t score, const std::string& leaderboardId) {
    sdk::GamesServiceSdk::Current().SetPlayerScore(score, leaderboardId);
}

void LMKSocial::ReportProgress(const std::string& achievementId, double progress) {
    sdk::GamesServiceSdk::Current().ReportProgress(achievementId, progress);
}

void LMKSocial::ShowLeaderboard(const std::optional<std::string>& leaderboardId) {
    // Refused only when both fail: offline but signed in still opens the screen, and so does
    // online but signed out.
    if (!LMKCore::IsConnectedToTheInternet() && !IsSignedIn()) {
        InformNoInternet();
        return;
    }
    sdk::GamesServiceSdk::Current().ShowLeaderboard(leaderboardId);
}

void LMKSocial::ShowAchievements() {
    if (!LMKCore::IsConnectedToTheInternet() && !IsSignedIn()) {
        InformNoInternet();
        return;
    }
    sdk::GamesServiceSdk::Current().ShowAchievements();
}

void LMKSocial::InformNoInternet() {
    engine::Debug::LogError("LMKSocial::InformNoInternet:");
    // Without the resource the log line is the only trace.
    if (auto* prefab = engine::Resources::Load<engine::GameObject>(kNotConnectedCanvas)) {
        engine::Object::Instantiate(prefab);
    }
}

void LMKSocial::ResetAllAchievements() {
    sdk::GamesServiceSdk::Current().ResetAllAchievements();
}

} // namespace platform
