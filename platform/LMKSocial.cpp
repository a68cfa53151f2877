#include "platform/LMKSocial.h"

#include "runtime/sdk/GamesServiceSdk.h"

#include <utility>

namespace platform {

void LMKSocial::SignIn(bool force, std::function<void(bool)> callback) {
    sdk::GamesServiceSdk::Current().SignIn(force, std::move(callback));
}

void LMKSocial::SignOut(std::function<void()> callback) {
    sdk::GamesServiceSdk::Current().SignOut(std::move(callback));
}

bool LMKSocial::IsSignedIn() {
    return sdk::GamesServiceSdk::Current().IsSignedIn();
}

void LMKSocial::SetPlayerScore(std::int64_t score, const std::string& leaderboardId) {
    sdk::GamesServiceSdk::Current().SetPlayerScore(score, leaderboardId);
}

void LMKSocial::ReportProgress(const std::string& achievementId, double progress) {
    sdk::GamesServiceSdk::Current().ReportProgress(achievementId, progress);
}

void LMKSocial::ShowLeaderboard(const std::optional<std::string>& leaderboardId) {
    sdk::GamesServiceSdk::Current().ShowLeaderboard(leaderboardId);
}

void LMKSocial::ShowAchievements() {
    sdk::GamesServiceSdk::Current().ShowAchievements();
}

void LMKSocial::ResetAllAchievements() {
    sdk::GamesServiceSdk::Current().ResetAllAchievements();
}

} // namespace platform
