// Games-platform sign-in: the manager without a service; the SDK service's silent and prompted
// sign-ins against the stored flag "google_sign_in_last_signed" across a restart, its failures,
// tokens logged by length only and ids masked; the editor, default and publisher-bridge services.
#include "online/client/GoogleAuthInfo.h"
#include "online/client/GoogleSigner.h"
#include "platform/DefaultGoogleSignInService.h"
#include "platform/EditorGoogleSignInService.h"
#include "platform/GoogleSignInManager.h"
#include "platform/SDKGoogleSignInService.h"
#include "platform/services/LMKGoogleSignInService.h"
#include "platform/services/SignInRecord.h"
#include "platform/services/SimulationSignInResponse.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/GamesServiceSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace signintest {
namespace {

using platform::SignInStatus;
using GamesAnswer = sdk::GamesServiceSdk::Answer;

class SignInTest : public hftest::EngineFixture {
protected:
    static platform::GoogleSignInManager& manager() { return *platform::GoogleSignInManager::Instance(); }
    static sdk::GamesServiceSdk& games() { return sdk::GamesServiceSdk::Current(); }

    // Has to be called again after every RestartEngine, since neither the service nor the player
    // is expected to survive one.
    void InstallSdkService() {
        manager().set_Service(std::make_shared<platform::SDKGoogleSignInService>());
        games().SetPlayer({"g-90817263", "Nia", "https://icon/nia.png"});
    }
    // Returns an empty optional if no answer came within two frames, so a lost callback fails the
    // comparison in the test. A second answer fails the expectation inside the callback.
    std::optional<SignInStatus> SignIn(bool manually) {
        std::optional<SignInStatus> status;
        manager().SignIn(manually, [&](SignInStatus s) {
            EXPECT_FALSE(status) << "one answer per sign-in";
            status = s;
        });
        StepFrames(2);
        return status;
    }
    // Keeps a missing key apart from a stored 0: the first means no sign-in was ever recorded, the
    // second that the last one failed or was ended.
    static std::optional<int> StoredFlag() {
        if (!engine::PlayerPrefs::HasKey(platform::SignInRecord::PREFS_KEY_LAST_SIGNED)) {
            return std::nullopt;
        }
        return engine::PlayerPrefs::GetInt(platform::SignInRecord::PREFS_KEY_LAST_SIGNED);
    }
    static int SdkSignIns(bool prompted) { return games().SignInCount(prompted); }
};

TEST_F(SignInTest, WithoutAServiceASignInIsCanceledAndNothingIsGiven) {
    int tokenCalls = 0;
    int playerCalls = 0;
    EXPECT_EQ(SignIn(true), SignInStatus::Canceled);
    // A record would add 100 and a null answer adds 1, so a total of 1 proves exactly one call
    // with null. Two null answers would give 2.
    manager().RequestAccessToken([&](auto token) { tokenCalls += token ? 100 : 1; });
    manager().RequestPlayerInfo([&](auto player) { playerCalls += player ? 100 : 1; });
    manager().SignOut();
    EXPECT_EQ(tokenCalls, 1);
    EXPECT_EQ(playerCalls, 1);
    EXPECT_FALSE(manager().IsSignedIn());
    ExpectLogContains("GoogleSignInManager->SignOut");
    ExpectLogContains("service NOT set");
}

TEST_F(SignInTest, SilentSignInTriesThePlatformOnlyAfterASuccessfulSignInEvenAcrossARestart) {
    InstallSdkService();
    // Installing the service is enough to initialise the platform, before any sign-in is asked
    // for.
    EXPECT_EQ(games().Calls().front(), "InitializePlatform(idToken=true)");
    EXPECT_TRUE(games().IsPlatformActive());

    EXPECT_EQ(SignIn(false), SignInStatus::Failed) << "first start: no prompt, no SDK call";
    EXPECT_EQ(SdkSignIns(false) + SdkSignIns(true), 0);
    EXPECT_EQ(StoredFlag(), std::nullopt);
    ExpectLogContains("never signed in, don't auto sign in");

    EXPECT_EQ(SignIn(true), SignInStatus::Success) << "the player's button prompts";
    EXPECT_EQ(SdkSignIns(true), 1);
    EXPECT_EQ(StoredFlag(), 1);

    RestartEngine();
    InstallSdkService();
    EXPECT_EQ(SignIn(false), SignInStatus::Success) << "the next start signs in silently";
    EXPECT_EQ(SdkSignIns(false), 1);
    EXPECT_EQ(SdkSignIns(true), 0);

    manager().SignOut();
    // Signing out writes 0 and does not remove the key.
    EXPECT_EQ(StoredFlag(), 0);
    EXPECT_FALSE(manager().IsSignedIn());
    EXPECT_EQ(SignIn(false), SignInStatus::Failed);
    // The count is still the 1 from the sign-in after the restart, so this attempt ended at the
    // flag.
    EXPECT_EQ(SdkSignIns(false), 1) << "after a sign-out the silent sign-in leaves the SDK alone";
}

TEST_F(SignInTest, AFailedOrCanceledSignInClearsTheFlagSoSilentAttemptsStop) {
    struct Case {
        const char* label;
        GamesAnswer answer;
        bool canceled;
        SignInStatus status;
        int flag;
    };
    // The SDK gives the same Failure for the first two cases; the separate canceled mark decides
    // which status the player's side sees. Both clear the flag.
    const Case cases[] = {
        {"canceled by the player", GamesAnswer::Failure, true, SignInStatus::Canceled, 0},
        {"failed", GamesAnswer::Failure, false, SignInStatus::Failed, 0},
        {"succeeded", GamesAnswer::Success, false, SignInStatus::Success, 1},
    };
    InstallSdkService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set again for each case, because a cleared flag from the case before would stop the
        // silent sign-in before it reached the SDK's answer.
        platform::SignInRecord::MarkSignedIn(true);
        games().SetSignInAnswer(false, c.answer);
        games().SetSignInCanceled(false, c.canceled);
        EXPECT_EQ(SignIn(false), c.status);
        EXPECT_EQ(StoredFlag(), c.flag);
    }
}

TEST_F(SignInTest, TokensAreLoggedByLengthAndIdsMasked) {
    InstallSdkService();
    ASSERT_EQ(SignIn(true), SignInStatus::Success);
    std::shared_ptr<const platform::ISignInTokenInfo> token;
    std::shared_ptr<const platform::ISignInPlayerInfo> player;
    manager().RequestAccessToken([&](auto t) { token = t; });
    manager().RequestPlayerInfo([&](auto p) { player = p; });
    StepFrames(1);
    ASSERT_TRUE(token);
    ASSERT_TRUE(player);
    EXPECT_EQ(token->PlayerId(), "g-90817263");
    EXPECT_EQ(player->DisplayName(), "Nia");
    EXPECT_EQ(player->ImageUrl(), "https://icon/nia.png");
    ExpectLogContains("token info: token length: " + std::to_string(token->AccessToken().size()));
    // Masking keeps four characters at each end: of "g-90817263" the log shows "g-90" and "7263"
    // and leaves out "81".
    ExpectLogContains("token info: id: g-90...7263");
    ExpectLogContains("player info: {PlayerId: g-90...7263, DisplayName: Nia");
    EXPECT_FALSE(LogContains(token->AccessToken()));
    EXPECT_FALSE(LogContains("g-90817263"));

    // Both variables still hold the records from above, so finding them empty afterwards proves
    // that the callbacks ran and delivered null.
    games().SetPlayer({"0", "Nobody", ""});
    manager().RequestPlayerInfo([&](auto p) { player = p; });
    games().SetTokenAnswer(sdk::GamesServiceSdk::TokenAnswer::None);
    manager().RequestAccessToken([&](auto t) { token = t; });
    StepFrames(1);
    EXPECT_FALSE(player) << "a player id of 0 is no player";
    EXPECT_FALSE(token);
    ExpectLogContains("invalid player id: 0");
    ExpectLogContains("invalid local user");
}

TEST_F(SignInTest, TheEditorServicePlaysTheSimulatedResponseAndKeepsTheFlag) {
    // Taken by reference, so that the changes below reach the object the editor service answers
    // from.
    auto& response = platform::SimulationSignInResponse::Current();
    EXPECT_EQ(response.idToken.size(), 933u);
    manager().set_Service(std::make_shared<platform::EditorGoogleSignInService>());
    EXPECT_EQ(SignIn(false), SignInStatus::Failed);
    response.status = SignInStatus::Canceled;
    EXPECT_EQ(SignIn(true), SignInStatus::Canceled);
    response.status = SignInStatus::Success;
    EXPECT_EQ(SignIn(true), SignInStatus::Success);
    // The editor service succeeds without writing the flag or counting as signed in, so playing in
    // the editor can't change what a later silent sign-in does.
    EXPECT_EQ(StoredFlag(), std::nullopt) << "an editor sign-in leaves the flag";
    EXPECT_FALSE(manager().IsSignedIn());

    std::shared_ptr<const platform::ISignInTokenInfo> token;
    manager().RequestAccessToken([&](auto t) { token = t; });
    // No frame is stepped before this check, as the editor service answers inside the call.
    ASSERT_TRUE(token);
    EXPECT_EQ(token->AccessToken(), response.idToken);
    ExpectLogContains("token info: token length: 933");
    // Looking for the first 40 characters also catches a token that was logged only in part.
    EXPECT_FALSE(LogContains(response.idToken.substr(0, 40)));

    response.idToken.clear();
    manager().RequestAccessToken([&](auto t) { token = t; });
    // An empty token still gives a record, unlike the SDK service above, which answers null. A
    // receiver therefore has to check the text as well as the pointer.
    ASSERT_TRUE(token) << "the record comes even for an empty token";
    ExpectLogContains("invalid player token: id: ");
    ExpectLogContains("token info: token is empty");
}

TEST_F(SignInTest, ASilentSignInHandsThePlayerIdAndTokenToTheGameServerSigner) {
    InstallSdkService();
    // Stands in for a successful sign-in on an earlier start; without the flag the silent attempt
    // would fail before it asked the SDK.
    platform::SignInRecord::MarkSignedIn(true);
    auto signer = std::make_shared<online::GoogleSigner>();
    std::shared_ptr<online::ISignAuthInfo> auth;
    signer->SignIn(false, [&](auto info) { auth = info; });
    // Three frames leave time for the silent sign-in and for the token request that can only
    // follow it.
    StepFrames(3);
    // The cast gives null both when no answer came and when the answer has another type, so the
    // one assertion below covers the two.
    const auto google = std::dynamic_pointer_cast<online::GoogleAuthInfo>(auth);
    ASSERT_TRUE(google);
    EXPECT_EQ(google->Status(), online::ResultStatus::Completed);
    EXPECT_EQ(google->Id(), "g-90817263");
    EXPECT_EQ(sdk::GamesServiceSdk::TokenOwner(google->Token()), "g-90817263");
    EXPECT_EQ(SdkSignIns(true), 0) << "no prompt";
}

TEST_F(SignInTest, TheDefaultServiceSignsNobodyIn) {
    manager().set_Service(std::make_shared<platform::DefaultGoogleSignInService>());
    // Null answers add nothing, so a total of 0 means that neither request produced a record.
    int records = 0;
    EXPECT_EQ(SignIn(true), SignInStatus::Failed);
    manager().RequestAccessToken([&](auto t) { records += t ? 1 : 0; });
    manager().RequestPlayerInfo([&](auto p) { records += p ? 1 : 0; });
    EXPECT_EQ(records, 0);
    EXPECT_FALSE(manager().IsSignedIn());
    ExpectLogContains("manually True, un-supported");
}

TEST_F(SignInTest, ThePublisherBridgeServiceNeedsTheInternetAndGivesNoToken) {
    manager().set_Service(std::make_shared<platform::LMKGoogleSignInService>());
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(SignIn(true), SignInStatus::Failed);
    ExpectLogContains("no internet");
    EXPECT_EQ(SdkSignIns(true), 0);

    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Silent attempts fail until the prompted one below has succeeded, after which the same silent
    // call succeeds.
    EXPECT_EQ(SignIn(false), SignInStatus::Failed) << "silent: not signed in on the device";
    EXPECT_EQ(SignIn(true), SignInStatus::Success);
    EXPECT_EQ(SignIn(false), SignInStatus::Success);
    // Starts as true, so that a false afterwards can only come from a callback that ran with a
    // null token.
    bool gotToken = true;
    manager().RequestAccessToken([&](auto t) { gotToken = t != nullptr; });
    EXPECT_FALSE(gotToken);
    ExpectLogContains("not implemented");
}

} // namespace
} // namespace signintest
