#pragma once
// LMKSocial: the publisher SDK's games-service bridge (sign-in, scores, achievement progress and
// the service's own screens). Static; the calls reach the SDK stand-in of the running engine's
// world (runtime/sdk), whose callbacks arrive on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class LMKSocial {
public:
    // Starts a sign-in; force is true when the player asked for it. The callback gets whether the
    // player is signed in.
    static void SignIn(bool force, std::function<void(bool)> callback);
    // The callback runs once signed out.
    static void SignOut(std::function<void()> callback);
    static bool IsSignedIn();
    static void SetPlayerScore(std::int64_t score, const std::string& leaderboardId);
    static void ReportProgress(const std::string& achievementId, double progress);
    // No id: every leaderboard.
    static void ShowLeaderboard(const std::optional<std::string>& leaderboardId = std::nullopt);
    static void ShowAchievements();
    static void ResetAllAchievements();
};

} // namespace platform
