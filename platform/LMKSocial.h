#pragma once
// LMKSocial: the publisher SDK's games-service bridge (sign-in, scores, achievement progress and
// the service's own screens). Static; the calls reach the SDK stand-in of the running engine's
// world (runtime/sdk), whose callbacks arrive on the main thread. Offline, sign-in and sign-out
// reach no service (a player-asked sign-in and every sign-out show the not-connected notice, and
// their callbacks never run); the service's screens open when online or signed in, else the
// notice shows.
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

    // The resource of the not-connected notice.
    static constexpr const char* kNotConnectedCanvas = "SocialNotConnectedCanvas";
    // Logs the error and shows the not-connected notice (the resource above, when it exists).
    static void InformNoInternet();
};

} // namespace platform
