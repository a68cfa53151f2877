// The games-service and rate-us stand-ins: scripted sign-in answers arrive on the next frame, calls
// are recorded in order, and each engine world starts fresh.
#include "runtime/sdk/GamesServiceSdk.h"
#include "runtime/sdk/RateUsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sdktest {

using Answer = sdk::GamesServiceSdk::Answer;

class GamesServiceSdkTest : public hftest::EngineFixture {};

TEST_F(GamesServiceSdkTest, SignInsEndAsScriptedPerKindOnTheNextFrame) {
    auto& games = sdk::GamesServiceSdk::Current();
    // The first argument picks the kind of sign-in, false for silent and true for forced, so each
    // kind has its own script.
    games.SetSignInAnswer(false, Answer::Failure);
    games.SetSignInAnswer(true, Answer::Never);
    std::vector<std::string> outcomes;
    games.SignIn(false, [&](bool ok) { outcomes.push_back(ok ? "silent:in" : "silent:out"); });
    games.SignIn(true, [&](bool ok) { outcomes.push_back(ok ? "forced:in" : "forced:out"); });
    EXPECT_TRUE(outcomes.empty()) << "answers come as a native callback would, later";
    // Two frames pass, yet only the silent request is answered; the forced one, scripted as Never,
    // stays pending.
    StepFrames(2);
    EXPECT_EQ(outcomes, std::vector<std::string>{"silent:out"});
    EXPECT_FALSE(games.IsSignedIn());
    // Answers the waiting forced request at once, with no frame stepped, and the success also
    // changes the signed-in state.
    games.AnswerPendingSignIns(true);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"silent:out", "forced:in"}));
    EXPECT_TRUE(games.IsSignedIn());
    EXPECT_EQ(games.SignInCount(false), 1);
    EXPECT_EQ(games.SignInCount(true), 1);
}

TEST_F(GamesServiceSdkTest, CallsAreRecordedInOrderAndANewWorldStartsFresh) {
    auto& games = sdk::GamesServiceSdk::Current();
    // Sets the state directly and leaves no entry in the journal, as the expected list below
    // shows.
    games.SetSignedIn(true);
    games.SetPlayerScore(42, "lb");
    games.ReportProgress("ach", 12.5);
    // Without a leaderboard id the call is recorded as "all", in both the calls and the screens.
    games.ShowLeaderboard(std::nullopt);
    games.ShowAchievements();
    int signedOut = 0;
    games.SignOut([&] { ++signedOut; });
    // The state changes as soon as SignOut is called; the callback is checked only after a frame.
    EXPECT_FALSE(games.IsSignedIn());
    StepFrames(1);
    EXPECT_EQ(signedOut, 1);
    EXPECT_EQ(games.Calls(),
              (std::vector<std::string>{"SetPlayerScore(42, lb)", "ReportProgress(ach, 12.5)",
                                        "ShowLeaderboard(all)", "ShowAchievements", "SignOut"}));
    EXPECT_EQ(games.Screens(), (std::vector<std::string>{"leaderboard:all", "achievements"}));
    sdk::RateUsSdk::Current().OpenRatingFlow();
    EXPECT_EQ(sdk::RateUsSdk::Current().RatingFlowOpens(), 1);
    RestartEngine();
    // The service is fetched again because the reference taken above belongs to the world before
    // the restart.
    EXPECT_TRUE(sdk::GamesServiceSdk::Current().Calls().empty());
    EXPECT_EQ(sdk::RateUsSdk::Current().RatingFlowOpens(), 0);
}

} // namespace sdktest

namespace sdktest {

TEST_F(GamesServiceSdkTest, TokensAndPlayerInfoFollowTheSignedInPlayer) {
    auto& games = sdk::GamesServiceSdk::Current();
    games.SetPlayer({"g-77", "Gil", "https://icon/gil.png"});
    std::vector<std::optional<sdk::GamesServiceSdk::TokenInfo>> tokens;
    std::vector<std::optional<sdk::GamesServiceSdk::PlayerInfo>> players;
    // Each round makes both requests and steps a frame, so every round adds one entry to each list
    // and the index equals the round: 0 signed out, 1 signed in, 2 with an empty token and no
    // player info.
    auto requestBoth = [&] {
        games.RequestAccessToken([&](auto t) { tokens.push_back(t); });
        games.RequestPlayerInfo([&](auto p) { players.push_back(p); });
        StepFrames(1);
    };
    requestBoth(); // signed out: no answers
    games.SetSignedIn(true);
    requestBoth();
    games.SetTokenAnswer(sdk::GamesServiceSdk::TokenAnswer::Empty);
    games.SetPlayerInfoAvailable(false);
    requestBoth();
    ASSERT_EQ(tokens.size(), 3u);
    ASSERT_EQ(players.size(), 3u);
    // Signed out, the callbacks still run, but with an empty optional.
    EXPECT_FALSE(tokens[0]);
    EXPECT_FALSE(players[0]);
    ASSERT_TRUE(tokens[1]);
    EXPECT_EQ(tokens[1]->playerId, "g-77");
    // An issued token leads back to its player.
    EXPECT_EQ(sdk::GamesServiceSdk::TokenOwner(tokens[1]->accessToken), "g-77");
    ASSERT_TRUE(players[1]);
    EXPECT_EQ(players[1]->displayName, "Gil");
    ASSERT_TRUE(tokens[2]);
    // The Empty answer still delivers a token record, only with no text in its access token,
    // unlike the signed-out round.
    EXPECT_TRUE(tokens[2]->accessToken.empty());
    EXPECT_FALSE(players[2]);
    // Text that merely looks like a token and names the player has no owner.
    EXPECT_FALSE(sdk::GamesServiceSdk::TokenOwner("gs-token.g-77.0"));
}

TEST_F(GamesServiceSdkTest, SignInOutcomeTellsCancelFromFailure) {
    auto& games = sdk::GamesServiceSdk::Current();
    using Outcome = sdk::GamesServiceSdk::SignInOutcome;
    std::vector<Outcome> outcomes;
    games.SetSignInAnswer(true, Answer::Failure);
    // All three requests are made before a frame passes. The first still ends as Failed although
    // cancelling is scripted after it, so the outcome is settled when the request is made. The
    // silent request has no script and succeeds.
    games.SignInForOutcome(true, [&](Outcome o) { outcomes.push_back(o); });
    games.SetSignInCanceled(true, true);
    games.SignInForOutcome(true, [&](Outcome o) { outcomes.push_back(o); });
    games.SignInForOutcome(false, [&](Outcome o) { outcomes.push_back(o); });
    StepFrames(1);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::Failed, Outcome::Canceled, Outcome::Success}));
    // Only the two forced requests count here, whatever their outcome.
    EXPECT_EQ(games.SignInCount(true), 2);
}

} // namespace sdktest
