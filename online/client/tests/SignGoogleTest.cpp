// The games-platform signer over the sign-in manager and the games-service SDK stand-in: sign-in
// outcomes, token rules (fresh when explicit, cached when silent), and user infos.

#include "online/client/BaaSManager.h"
#include "online/client/GoogleSigner.h"
#include "online/client/tests/BaasTestSupport.h"
#include "platform/GoogleSignInManager.h"
#include "platform/SDKGoogleSignInService.h"
#include "runtime/sdk/GamesServiceSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using online::GoogleSigner;
using online::ResultStatus;
using GamesAnswer = sdk::GamesServiceSdk::Answer;

class SignGoogleTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        handler = std::make_shared<baastest::RecordingLogHandler>();
        online::BaaSManager::Instance()->Logger().set_LogHandler(handler);
        online::BaaSManager::Instance()->Logger().set_FilterLevel(online::LogLevel::Verbose);
        platform::GoogleSignInManager::Instance()->set_Service(
            std::make_shared<platform::SDKGoogleSignInService>());
        games().SetPlayer({"g-2002", "Gus", "https://icon/gus.png"});
    }

    static sdk::GamesServiceSdk& games() { return sdk::GamesServiceSdk::Current(); }

    std::shared_ptr<online::GoogleAuthInfo> SignIn(bool explicitly) {
        std::shared_ptr<online::ISignAuthInfo> result;
        signer->SignIn(explicitly, [&](auto r) { result = r; });
        StepFrames(3);
        return std::dynamic_pointer_cast<online::GoogleAuthInfo>(result);
    }

    std::shared_ptr<GoogleSigner> signer = std::make_shared<GoogleSigner>();
    std::shared_ptr<baastest::RecordingLogHandler> handler;
};

TEST_F(SignGoogleTest, SignInOutcomesBecomeSignInfos) {
    struct Case {
        GamesAnswer answer;
        bool canceled;
        ResultStatus status;
        const char* message;
    };
    const Case cases[] = {
        {GamesAnswer::Failure, true, ResultStatus::Cancelled, "sign in cancelled; empty user token"},
        {GamesAnswer::Failure, false, ResultStatus::Faulted, "sign in faulted; empty user token"},
        {GamesAnswer::Success, false, ResultStatus::Completed, ""},
    };
    for (const auto& c : cases) {
        games().SetSignInAnswer(true, c.answer);
        games().SetSignInCanceled(true, c.canceled);
        auto info = SignIn(true);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->Status(), c.status) << c.message;
        EXPECT_EQ(info->Message(), c.message);
    }
    auto info = std::dynamic_pointer_cast<online::GoogleAuthInfo>(signer->AuthInfo());
    EXPECT_EQ(info->Id(), "g-2002");
    EXPECT_EQ(info->Mode(), online::SignMode::Google);
    EXPECT_EQ(sdk::GamesServiceSdk::TokenOwner(info->Token()), "g-2002");
    EXPECT_TRUE(info->LinkId().empty()) << "the authenticator fills it";
    EXPECT_EQ(handler->AllText().find(info->Token()), std::string::npos);
    EXPECT_EQ(info->ToString().find(info->Token()), std::string::npos);

    // Without a service the manager cancels and the signer answers so.
    platform::GoogleSignInManager::Instance()->set_Service(nullptr);
    games().SetSignedIn(false);
    auto cancelled = std::make_shared<GoogleSigner>();
    std::shared_ptr<online::ISignAuthInfo> none;
    cancelled->SignIn(false, [&](auto r) { none = r; });
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Status(), ResultStatus::Cancelled);
    EXPECT_EQ(none->Message(), "sign in cancelled; empty user token");
}

TEST_F(SignGoogleTest, ExplicitSignInRenewsTheTokenSilentOneKeepsIt) {
    auto first = SignIn(true);
    ASSERT_EQ(first->Status(), ResultStatus::Completed);
    EXPECT_EQ(games().SignInCount(true), 1);
    const int tokenRequests =
        static_cast<int>(std::count(games().Calls().begin(), games().Calls().end(), "RequestAccessToken"));

    auto silent = SignIn(false);
    EXPECT_EQ(silent->Token(), first->Token());
    auto explicitAgain = SignIn(true);
    EXPECT_NE(explicitAgain->Token(), first->Token());
    EXPECT_EQ(std::count(games().Calls().begin(), games().Calls().end(), "RequestAccessToken"),
              tokenRequests + 1);
    EXPECT_EQ(games().SignInCount(true), 1) << "already signed in: only the token is asked";

    // An empty token answer replaces the cached one and faults the sign-in.
    games().SetTokenAnswer(sdk::GamesServiceSdk::TokenAnswer::Empty);
    auto empty = SignIn(true);
    EXPECT_EQ(empty->Status(), ResultStatus::Faulted);
    EXPECT_EQ(empty->Message(), "empty user token");
    games().SetTokenAnswer(sdk::GamesServiceSdk::TokenAnswer::None);
    EXPECT_EQ(SignIn(false)->Message(), "empty user token");
    EXPECT_FALSE(signer->TokenInfo);

    // After a sign-out the silent sign-in no longer tries the platform; another player signs in by
    // hand and gets their own token.
    games().SetTokenAnswer(sdk::GamesServiceSdk::TokenAnswer::Issue);
    SignIn(true);
    signer->SignOut();
    EXPECT_FALSE(signer->IsSignedIn());
    EXPECT_FALSE(signer->IsAccessTokenValid());
    games().SetPlayer({"g-4004", "Other", ""});
    EXPECT_EQ(SignIn(false)->Status(), ResultStatus::Faulted);
    auto other = SignIn(true);
    ASSERT_EQ(other->Status(), ResultStatus::Completed);
    EXPECT_EQ(other->Id(), "g-4004");
    EXPECT_EQ(sdk::GamesServiceSdk::TokenOwner(other->Token()), "g-4004");
}

TEST_F(SignGoogleTest, UserInfoRules) {
    struct Case {
        const char* playerId;
        const char* name;
        const char* image;
        ResultStatus status;
        const char* message;
    };
    const Case cases[] = {
        {"g-7", "Gia", "https://icon/gia.png", ResultStatus::Completed, ""},
        {"g-7", "Gia", "", ResultStatus::Completed, "empty user avatar url. "},
        // A player id of "0" is no player: the profile is not given at all.
        {"0", "Gia", "", ResultStatus::Faulted, "empty user id. empty user name. empty user avatar url. "},
        {"g-7", "", "", ResultStatus::Completed, "empty user name. empty user avatar url. "},
    };
    for (const auto& c : cases) {
        games().SetPlayer({c.playerId, c.name, c.image});
        auto signerOfCase = std::make_shared<GoogleSigner>();
        signerOfCase->SignIn(true, nullptr);
        StepFrames(3);
        int parts = 0;
        std::shared_ptr<online::ISignUserInfo> user;
        signerOfCase->RequestUserInfo([&](auto) { ++parts; }, [&](auto u) { user = u; });
        StepFrames(2);
        ASSERT_TRUE(user);
        EXPECT_EQ(parts, 1);
        EXPECT_EQ(user->Status(), c.status) << c.message;
        EXPECT_EQ(user->Message(), c.message);
        EXPECT_EQ(user->Id(), c.playerId);
        EXPECT_EQ(std::dynamic_pointer_cast<online::GoogleUserInfo>(user)->AvatarUrl(), c.image);
    }

    // Before any token there is no user id.
    auto fresh = std::make_shared<GoogleSigner>();
    auto task = fresh->RequestUserInfoAsync(nullptr);
    StepFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Status(), ResultStatus::Faulted);
    EXPECT_EQ(task.Result()->Message().rfind("empty user id. ", 0), 0u);
}

} // namespace
