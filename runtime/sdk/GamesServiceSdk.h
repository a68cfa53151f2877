#pragma once
// GamesServiceSdk: the stand-in of the publisher SDK's games-service side (sign-in, scores,
// achievement progress and the service's own screens). There is no native side in this build:
// tests and the program script how a sign-in ends (forced and unforced sign-ins separately) and
// read back every call in order. A sign-in's answer arrives through the engine's main-thread queue
// at the start of the next frame, as a native callback would; an answer scripted as Never stays
// pending until AnswerPendingSignIns. One instance per engine world; main thread only.
//
//     auto& games = sdk::GamesServiceSdk::Current();
//     games.SetSignInAnswer(false, sdk::GamesServiceSdk::Answer::Failure); // the silent sign-in fails
//     games.SetSignedIn(true);                                              // or: already signed in

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class GamesServiceSdk {
public:
    enum class Answer { Success, Failure, Never };

    struct Score {
        std::string leaderboardId;
        std::int64_t score = 0;
    };
    struct Progress {
        std::string achievementId;
        double progress = 0;
    };

    static GamesServiceSdk& Current();

    // --- What the bridge calls ---
    // Sets the platform instance up (asking for identity tokens or not) with the SDK's own debug
    // log on, and makes it the engine's social platform. Recorded as "InitializePlatform(idToken=true)".
    void InitializePlatform(bool requestIdToken);
    bool IsPlatformActive() const { return platformActive_; }
    void SignIn(bool force, std::function<void(bool)> callback);
    void SignOut(std::function<void()> done);
    bool IsSignedIn() const { return signedIn_; }
    void SetPlayerScore(std::int64_t score, const std::string& leaderboardId);
    void ReportProgress(const std::string& achievementId, double progress);
    // None: every leaderboard.
    void ShowLeaderboard(const std::optional<std::string>& leaderboardId);
    void ShowAchievements();
    void ResetAllAchievements();

    // --- Script ---
    // How the next sign-ins of that kind end; Success for both until scripted.
    void SetSignInAnswer(bool force, Answer answer);
    // The player is (or is not) signed in on the device from now on.
    void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
    // Ends every sign-in left pending (scripted Never) with the outcome, at once.
    void AnswerPendingSignIns(bool success);

    // --- Record ---
    // Every call in order, e.g. "SignIn(force=false)", "SetPlayerScore(120, lb_farm)",
    // "ShowLeaderboard(all)".
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<Score>& Scores() const { return scores_; }
    const std::vector<Progress>& ProgressReports() const { return progress_; }
    // The screens opened, in order: "leaderboard:<id>", "leaderboard:all", "achievements".
    const std::vector<std::string>& Screens() const { return screens_; }
    int SignInCount(bool force) const;
    int ResetCount() const { return resets_; }

    // --- Sign-in outcome, access token and player info ---
    enum class SignInOutcome { Success, Failed, Canceled };
    enum class TokenAnswer { Issue, Empty, None };
    struct PlayerInfo {
        std::string playerId;
        std::string displayName;
        std::string imageUrl;
    };
    struct TokenInfo {
        std::string playerId;
        std::string accessToken;
    };
    // A sign-in as SignIn makes it (same script, same record), answering why it did not succeed: a
    // failure the player caused (SetSignInCanceled) is Canceled, any other Failed.
    void SignInForOutcome(bool force, std::function<void(SignInOutcome)> callback);
    // Failed sign-ins of that kind are ones the player closed from now on.
    void SetSignInCanceled(bool force, bool canceled);
    // A new access token of the signed-in player on the next frame; none when signed out or scripted
    // so. Recorded as "RequestAccessToken".
    void RequestAccessToken(std::function<void(std::optional<TokenInfo>)> callback);
    // The signed-in player's profile on the next frame; none when signed out or scripted so.
    // Recorded as "RequestPlayerInfo".
    void RequestPlayerInfo(std::function<void(std::optional<PlayerInfo>)> callback);
    // The player the device signs in; "g-1001" named "Games Player" until set.
    void SetPlayer(PlayerInfo player) { player_ = std::move(player); }
    const PlayerInfo& Player() const { return player_; }
    // How later token requests end: a new token (the default), an empty token text, or no answer.
    void SetTokenAnswer(TokenAnswer answer) { tokenAnswer_ = answer; }
    // Later player-info requests answer none (false) or the player (true, the default).
    void SetPlayerInfoAvailable(bool available) { playerInfoAvailable_ = available; }
    // The player a token issued by any stand-in of this process names, or none for a token it
    // never issued. Safe from any thread (a local game server asks on its own).
    static std::optional<std::string> TokenOwner(const std::string& token);

private:
    void Deliver(std::function<void()> action);
    void Finish(bool success, const std::function<void(bool)>& callback);

    bool signedIn_ = false;
    bool platformActive_ = false;
    Answer unforced_ = Answer::Success;
    Answer forced_ = Answer::Success;
    std::vector<std::function<void(bool)>> pending_;
    std::vector<std::string> calls_;
    std::vector<Score> scores_;
    std::vector<Progress> progress_;
    std::vector<std::string> screens_;
    int resets_ = 0;
    bool canceledUnforced_ = false;
    bool canceledForced_ = false;
    PlayerInfo player_{"g-1001", "Games Player", "https://games.example/g-1001/icon.png"};
    TokenAnswer tokenAnswer_ = TokenAnswer::Issue;
    bool playerInfoAvailable_ = true;
};

} // namespace sdk
