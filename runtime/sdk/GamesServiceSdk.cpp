/*
 * Records the service calls as text and answers them from scripted state. Answers to sign-in,
 * sign-out, token and player-info calls pass through Deliver, except for sign-ins scripted as
 * Never, which wait in pending_. SignInForOutcome wraps SignIn, and both end in Finish, which
 * updates signedIn_ before the caller hears of it. Issued tokens are not kept per instance: they
 * go into one process-wide map under a mutex, where TokenOwner looks them up.
 */
#include "runtime/sdk/GamesServiceSdk.h"

#include "runtime/engine/core/Engine.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

namespace sdk {

GamesServiceSdk& GamesServiceSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<GamesServiceSdk>();
    }
    static GamesServiceSdk fallback;
    return fallback;
}

void GamesServiceSdk::Deliver(std::function<void()> action) {
    // Without an engine there is no later frame: answer at once.
    if (engine::Engine* e = engine::Engine::Current()) {
        e->MainThread()->Post(std::move(action));
    } else if (action) {
        action();
    }
}

void GamesServiceSdk::Finish(bool success, const std::function<void(bool)>& callback) {
    // Only success changes the state: a failed sign-in leaves a player who was already signed in
    // as he was.
    if (success) {
        signedIn_ = true;
    }
    if (callback) {
        callback(success);
    }
}

void GamesServiceSdk::SignIn(bool force, std::function<void(bool)> callback) {
    calls_.push_back(force ? "SignIn(force=true)" : "SignIn(force=false)");
    // The script is read now and not at delivery, so changing it afterwards affects later sign-ins
    // only.
    const Answer answer = force ? forced_ : unforced_;
    if (answer == Answer::Never) {
        // An empty callback is kept too: Finish tolerates it, and the sign-in still counts once it
        // is answered.
        pending_.push_back(std::move(callback));
        return;
    }
    const bool success = answer == Answer::Success;
    // The answer is delivered through the world's stand-in, which lives as long as the engine.
    Deliver([this, success, callback = std::move(callback)] { Finish(success, callback); });
}

void GamesServiceSdk::SignOut(std::function<void()> done) {
    calls_.push_back("SignOut");
    // The state changes at once, so IsSignedIn is already false when done runs.
    signedIn_ = false;
    Deliver([done = std::move(done)] {
        if (done) {
            done();
        }
    });
}

void GamesServiceSdk::SetPlayerScore(std::int64_t score, const std::string& leaderboardId) {
    calls_.push_back("SetPlayerScore(" + std::to_string(score) + ", " + leaderboardId + ")");
    scores_.push_back(Score{leaderboardId, score});
}

void GamesServiceSdk::ReportProgress(const std::string& achievementId, double progress) {
    std::ostringstream text;
    // The stream writes six significant digits by default, so 50.0 is recorded as 50 and
    // 33.33333333 as 33.3333; progress_ keeps the exact value.
    text << "ReportProgress(" << achievementId << ", " << progress << ")";
    calls_.push_back(text.str());
    progress_.push_back(Progress{achievementId, progress});
}

void GamesServiceSdk::ShowLeaderboard(const std::optional<std::string>& leaderboardId) {
    const std::string which = leaderboardId ? *leaderboardId : "all";
    calls_.push_back("ShowLeaderboard(" + which + ")");
    screens_.push_back("leaderboard:" + which);
}

void GamesServiceSdk::ShowAchievements() {
    calls_.push_back("ShowAchievements");
    screens_.push_back("achievements");
}

void GamesServiceSdk::ResetAllAchievements() {
    calls_.push_back("ResetAllAchievements");
    ++resets_;
}

void GamesServiceSdk::SetSignInAnswer(bool force, Answer answer) {
    (force ? forced_ : unforced_) = answer;
}

void GamesServiceSdk::AnswerPendingSignIns(bool success) {
    // Emptying the list first lets a callback sign in again: a new Never answer goes into the
    // fresh list, waits for the next call and does not disturb the loop.
    auto pending = std::exchange(pending_, {});
    for (const auto& callback : pending) {
        Finish(success, callback);
    }
}

void GamesServiceSdk::InitializePlatform(bool requestIdToken) {
    calls_.push_back(std::string("InitializePlatform(idToken=") + (requestIdToken ? "true" : "false") + ")");
    platformActive_ = true;
}

int GamesServiceSdk::SignInCount(bool force) const {
    // These texts must match the ones SignIn records letter for letter, since the count is taken
    // from calls_. Sign-ins made through SignInForOutcome are counted as well.
    const std::string call = force ? "SignIn(force=true)" : "SignIn(force=false)";
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

namespace {

// Tokens issued by every stand-in of the process, for TokenOwner; guarded by issuedTokensMutex.
std::mutex issuedTokensMutex;
// Built on first use. The returned reference is to be used only while issuedTokensMutex is held.
std::map<std::string, std::string>& IssuedGamesTokens() {
    static std::map<std::string, std::string> issued;
    return issued;
}

} // namespace

void GamesServiceSdk::SignInForOutcome(bool force, std::function<void(SignInOutcome)> callback) {
    // Read when the sign-in starts and consulted only if it fails, so a cancel flag beside a
    // scripted Success still gives Success.
    const bool canceled = force ? canceledForced_ : canceledUnforced_;
    SignIn(force, [canceled, callback = std::move(callback)](bool success) {
        if (callback) {
            callback(success    ? SignInOutcome::Success
                     : canceled ? SignInOutcome::Canceled
                                : SignInOutcome::Failed);
        }
    });
}

void GamesServiceSdk::SetSignInCanceled(bool force, bool canceled) {
    (force ? canceledForced_ : canceledUnforced_) = canceled;
}

void GamesServiceSdk::RequestAccessToken(std::function<void(std::optional<TokenInfo>)> callback) {
    calls_.push_back("RequestAccessToken");
    std::optional<TokenInfo> answer;
    // The answer is settled here, before delivery, so a later sign-out does not withdraw it. Empty
    // gives a TokenInfo with the player's id and no token text; None or a signed-out player gives
    // no TokenInfo at all.
    if (signedIn_ && tokenAnswer_ != TokenAnswer::None) {
        answer = TokenInfo{player_.playerId, ""};
        if (tokenAnswer_ == TokenAnswer::Issue) {
            std::lock_guard lock(issuedTokensMutex);
            auto& issued = IssuedGamesTokens();
            // The suffix is one more than the number of tokens in the map: the first in the
            // process ends in .1 and the next in .2, whichever instance issues it. Nothing is
            // erased from the map, so a suffix does not come twice. The size must be read under
            // the same lock as the insertion.
            answer->accessToken = "gs-token." + player_.playerId + "." + std::to_string(issued.size() + 1);
            issued.emplace(answer->accessToken, player_.playerId);
        }
    }
    Deliver([answer = std::move(answer), callback = std::move(callback)] {
        if (callback) {
            callback(answer);
        }
    });
}

void GamesServiceSdk::RequestPlayerInfo(std::function<void(std::optional<PlayerInfo>)> callback) {
    calls_.push_back("RequestPlayerInfo");
    std::optional<PlayerInfo> answer;
    if (signedIn_ && playerInfoAvailable_) {
        // A copy of the player as set now; a later SetPlayer does not change this answer.
        answer = player_;
    }
    Deliver([answer = std::move(answer), callback = std::move(callback)] {
        if (callback) {
            callback(answer);
        }
    });
}

std::optional<std::string> GamesServiceSdk::TokenOwner(const std::string& token) {
    std::lock_guard lock(issuedTokensMutex);
    const auto& issued = IssuedGamesTokens();
    auto it = issued.find(token);
    if (it == issued.end()) {
        return std::nullopt;
    }
    // The owner is copied into the result before the lock is released.
    return it->second;
}

} // namespace sdk
