#include "runtime/sdk/GamesServiceSdk.h"

#include "runtime/engine/core/Engine.h"

#include <algorithm>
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
    if (success) {
        signedIn_ = true;
    }
    if (callback) {
        callback(success);
    }
}

void GamesServiceSdk::SignIn(bool force, std::function<void(bool)> callback) {
    calls_.push_back(force ? "SignIn(force=true)" : "SignIn(force=false)");
    const Answer answer = force ? forced_ : unforced_;
    if (answer == Answer::Never) {
        pending_.push_back(std::move(callback));
        return;
    }
    const bool success = answer == Answer::Success;
    // The answer is delivered through the world's stand-in, which lives as long as the engine.
    Deliver([this, success, callback = std::move(callback)] { Finish(success, callback); });
}

void GamesServiceSdk::SignOut(std::function<void()> done) {
    calls_.push_back("SignOut");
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
    auto pending = std::exchange(pending_, {});
    for (const auto& callback : pending) {
        Finish(success, callback);
    }
}

int GamesServiceSdk::SignInCount(bool force) const {
    const std::string call = force ? "SignIn(force=true)" : "SignIn(force=false)";
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

} // namespace sdk
