// The games-platform sign-in manager forwards to its service; without one it answers Canceled and
// null. The SDK service carries the games-service SDK's answers, the editor one a fixed player.
#include "platform/GoogleSignInManager.h"
#include "platform/EditorGoogleSignInService.h"
#include "platform/SDKGoogleSignInService.h"
#include "runtime/sdk/GamesServiceSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace platformtest {

using platform::SignInStatus;

// The tests share the one manager that Instance() hands out, so a service set with set_Service
// must not outlive its test: the first test counts on finding none.
class GoogleSignInManagerTest : public hftest::EngineFixture {
protected:
    platform::GoogleSignInManager& manager() { return *platform::GoogleSignInManager::Instance(); }
};

TEST_F(GoogleSignInManagerTest, WithoutServiceNobodySignsIn) {
    std::optional<SignInStatus> status;
    int tokenCalls = 0;
    int playerCalls = 0;
    // No frame is stepped in this test, so the three answers have to arrive inside the calls
    // themselves. A status that never came would leave the optional empty and fail the comparison.
    manager().SignIn(true, [&](SignInStatus s) { status = s; });
    // The counter adds 1 for a null answer and 100 for a real one. Expecting exactly 1 therefore
    // proves both a single call and a null; two null answers would give 2.
    manager().RequestAccessToken([&](auto token) { tokenCalls += token ? 100 : 1; });
    manager().RequestPlayerInfo([&](auto player) { playerCalls += player ? 100 : 1; });
    manager().SignOut();
    EXPECT_EQ(status, SignInStatus::Canceled);
    EXPECT_EQ(tokenCalls, 1);
    EXPECT_EQ(playerCalls, 1);
    EXPECT_FALSE(manager().IsSignedIn());
    ExpectLogContains("service NOT set");
}

TEST_F(GoogleSignInManagerTest, SdkServiceCarriesTheGamesServiceAnswers) {
    manager().set_Service(std::make_shared<platform::SDKGoogleSignInService>());
    auto& games = sdk::GamesServiceSdk::Current();
    games.SetPlayer({"g-9", "Nia", "https://icon/nia.png"});
    // The first argument matches the flag later given to SignIn. For false the answer is a plain
    // failure and reads Failed; for true the failure is also marked canceled and reads Canceled.
    games.SetSignInAnswer(false, sdk::GamesServiceSdk::Answer::Failure);
    games.SetSignInCanceled(true, true);
    games.SetSignInAnswer(true, sdk::GamesServiceSdk::Answer::Failure);
    std::vector<SignInStatus> statuses;
    manager().SignIn(false, [&](SignInStatus s) { statuses.push_back(s); });
    manager().SignIn(true, [&](SignInStatus s) { statuses.push_back(s); });
    // Both calls above get their answers in this frame, before the answer for true is changed to
    // Success.
    StepFrames(1);
    games.SetSignInAnswer(true, sdk::GamesServiceSdk::Answer::Success);
    // The canceled mark for true is still set here, yet the expected status is Success, so the
    // mark matters only for a failure.
    manager().SignIn(true, [&](SignInStatus s) { statuses.push_back(s); });
    StepFrames(1);
    EXPECT_EQ(statuses, (std::vector<SignInStatus>{SignInStatus::Failed, SignInStatus::Canceled,
                                                   SignInStatus::Success}));
    EXPECT_TRUE(manager().IsSignedIn());

    std::shared_ptr<const platform::ISignInTokenInfo> token;
    std::shared_ptr<const platform::ISignInPlayerInfo> player;
    manager().RequestAccessToken([&](auto t) { token = t; });
    manager().RequestPlayerInfo([&](auto p) { player = p; });
    StepFrames(1);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->PlayerId(), "g-9");
    EXPECT_FALSE(token->AccessToken().empty());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->DisplayName(), "Nia");
    EXPECT_EQ(player->ImageUrl(), "https://icon/nia.png");

    manager().SignOut();
    EXPECT_FALSE(manager().IsSignedIn());
    // The variable still holds the token from before the sign-out. Only a callback that really
    // runs with null can empty it, so the check below also proves that an answer came.
    manager().RequestAccessToken([&](auto t) { token = t; });
    StepFrames(1);
    EXPECT_FALSE(token);
}

TEST_F(GoogleSignInManagerTest, EditorServiceSignsInItsFixedPlayer) {
    manager().set_Service(std::make_shared<platform::EditorGoogleSignInService>());
    std::shared_ptr<const platform::ISignInPlayerInfo> player;
    manager().RequestPlayerInfo([&](auto p) { player = p; });
    EXPECT_FALSE(player) << "nobody before the sign-in";
    std::optional<SignInStatus> status;
    manager().SignIn(false, [&](SignInStatus s) { status = s; });
    // Unlike the SDK service, the editor one answers within the call, so no frame is stepped
    // before this check.
    EXPECT_EQ(status, SignInStatus::Success);
    manager().RequestPlayerInfo([&](auto p) { player = p; });
    ASSERT_TRUE(player);
    EXPECT_EQ(player->PlayerId(), platform::EditorGoogleSignInService::kPlayerId);
}

} // namespace platformtest
