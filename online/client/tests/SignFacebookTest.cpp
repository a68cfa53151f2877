// The social-network signer over the SDK stand-in: log-in results (cancel, error, no token, no
// answer), silent sign-ins, a rejected token marking the player signed out, and the user info
// merged from two graph answers in either order.

#include "online/client/BaaSManager.h"
#include "online/client/FacebookSigner.h"
#include "online/client/tests/BaasTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/SocialNetworkSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using online::FacebookFaultReason;
using online::FacebookSigner;
using online::ResultStatus;
using LogInAnswer = sdk::SocialNetworkSdk::LogInAnswer;

constexpr const char* kSignFbNameQuery = "/me?fields=name";
constexpr const char* kSignFbPictureQuery = "/me/picture?fields=url&redirect=false";

class SignFacebookTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        handler = std::make_shared<baastest::RecordingLogHandler>();
        online::BaaSManager::Instance()->Logger().set_LogHandler(handler);
        online::BaaSManager::Instance()->Logger().set_FilterLevel(online::LogLevel::Verbose);
        social().SetInitialized(true);
        social().SetAccount({"fb-1001", "Fay", "https://pic/fay.png"});
    }

    static sdk::SocialNetworkSdk& social() { return sdk::SocialNetworkSdk::Current(); }

    std::shared_ptr<online::FacebookAuthInfo> SignIn(bool explicitly) {
        std::shared_ptr<online::ISignAuthInfo> result;
        signer->SignIn(explicitly, [&](auto r) { result = r; });
        StepFrames(2);
        return std::dynamic_pointer_cast<online::FacebookAuthInfo>(result);
    }

    std::shared_ptr<FacebookSigner> signer = std::make_shared<FacebookSigner>();
    std::shared_ptr<baastest::RecordingLogHandler> handler;
};

TEST_F(SignFacebookTest, LogInResultsBecomeSignInfos) {
    struct Case {
        LogInAnswer answer;
        ResultStatus status;
        FacebookFaultReason reason;
        std::optional<std::string> message; // none: the raw answer of the SDK
        bool signedIn;
    };
    const Case cases[] = {
        {LogInAnswer::Cancel, ResultStatus::Cancelled, FacebookFaultReason::Unknown, std::nullopt, false},
        {LogInAnswer::Error, ResultStatus::Faulted, FacebookFaultReason::Unknown, std::nullopt, false},
        {LogInAnswer::NullResponse, ResultStatus::Faulted, FacebookFaultReason::EmptyResponseOrResult,
         "null response", false},
        {LogInAnswer::NoToken, ResultStatus::Faulted, FacebookFaultReason::EmptyResponseOrResult,
         "empty token", true},
        {LogInAnswer::Success, ResultStatus::Completed, FacebookFaultReason::Unknown, "", true},
    };
    for (const auto& c : cases) {
        social().LogOut();
        social().SetLogInAnswer(c.answer);
        auto info = SignIn(true);
        ASSERT_TRUE(info) << int(c.answer);
        EXPECT_EQ(info->Status(), c.status) << int(c.answer);
        EXPECT_EQ(info->FaultReason, c.reason) << int(c.answer);
        if (c.message) {
            EXPECT_EQ(info->Message(), *c.message) << int(c.answer);
        } else {
            EXPECT_FALSE(info->Message().empty()) << int(c.answer);
        }
        EXPECT_EQ(social().IsLoggedIn(), c.signedIn) << int(c.answer);
    }
    // The last log-in succeeded: the sign info carries the SDK's token, which no log line shows.
    auto info = std::dynamic_pointer_cast<online::FacebookAuthInfo>(signer->AuthInfo());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Status(), ResultStatus::Completed);
    EXPECT_EQ(info->Id(), "fb-1001");
    const std::string token = social().CurrentAccessToken()->tokenString;
    EXPECT_EQ(info->Token(), token);
    EXPECT_TRUE(std::dynamic_pointer_cast<online::IFacebookAuthInfo>(signer->AuthInfo()));
    EXPECT_EQ(handler->AllText().find(token), std::string::npos);
    EXPECT_EQ(info->ToString().find(token), std::string::npos);
    EXPECT_EQ(social().CallCount("LogInWithReadPermissions(gaming_profile,gaming_user_picture)"), 5);
}

TEST_F(SignFacebookTest, SilentSignInsNeverShowTheLogIn) {
    auto silent = SignIn(false);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->Status(), ResultStatus::Faulted);
    EXPECT_EQ(silent->Message(), "can NOT sign in implicitly");
    EXPECT_EQ(social().CallCount("LogInWithReadPermissions(gaming_profile,gaming_user_picture)"), 0);

    // A token kept from an earlier run signs in silently.
    social().SetLoggedIn(
        sdk::SocialNetworkSdk::AccessToken{"fb-1001", "kept-token-000111", {"gaming_profile"}});
    auto kept = SignIn(false);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Status(), ResultStatus::Completed);
    EXPECT_EQ(kept->Token(), "kept-token-000111");

    // "me" is not a user id.
    social().SetLoggedIn(sdk::SocialNetworkSdk::AccessToken{"me", "token-of-me-00000", {}});
    EXPECT_FALSE(signer->IsSignedIn());
}

TEST_F(SignFacebookTest, FirstSignInInTheEditorIsExplicit) {
    engine::Application::set_platform(engine::RuntimePlatform::LinuxEditor);
    auto first = SignIn(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Status(), ResultStatus::Completed);
    social().LogOut();
    auto second = SignIn(false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Message(), "can NOT sign in implicitly");
    EXPECT_EQ(social().CallCount("LogInWithReadPermissions(gaming_profile,gaming_user_picture)"), 1);
}

TEST_F(SignFacebookTest, NotInitialisedSdkIsInitialisedFirst) {
    social().SetInitialized(false);
    auto silent = SignIn(false);
    ASSERT_TRUE(silent);
    EXPECT_TRUE(social().IsInitialized());
    EXPECT_EQ(social().CallCount("Init"), 1);
    EXPECT_EQ(silent->Message(), "can NOT sign in implicitly");
    EXPECT_EQ(handler->With("FacebookSigner->SignIn: initialized, try sign again").size(), 1u);
}

TEST_F(SignFacebookTest, RejectedTokenSignsOutUntilTheNextLogIn) {
    SignIn(true);
    ASSERT_TRUE(signer->IsSignedIn());
    social().RejectAccessToken(true);
    std::shared_ptr<online::ISignUserInfo> user;
    signer->RequestUserInfo(nullptr, [&](auto u) { user = u; });
    StepFrames(2);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Status(), ResultStatus::Faulted);
    EXPECT_EQ(std::dynamic_pointer_cast<online::FacebookUserInfo>(user)->FaultReason,
              FacebookFaultReason::InvalidAccessToken);
    EXPECT_FALSE(signer->IsSignedIn()) << "the SDK still holds the rejected token";
    EXPECT_TRUE(social().IsLoggedIn());

    social().RejectAccessToken(false);
    SignIn(true);
    EXPECT_TRUE(signer->IsSignedIn());

    // Code 190 of another type is no rejection.
    const sdk::SocialDictionary other{
        {"error", sdk::SocialDictionary{{"type", "GraphMethodException"}, {"code", std::int64_t(190)}}}};
    EXPECT_EQ(FacebookSigner::ParseFaultReason(other), FacebookFaultReason::Unknown);
    const sdk::SocialDictionary rejected{
        {"error", sdk::SocialDictionary{{"type", "OAuthException"}, {"code", std::int64_t(190)}}}};
    EXPECT_EQ(FacebookSigner::ParseFaultReason(rejected), FacebookFaultReason::InvalidAccessToken);
    EXPECT_EQ(FacebookSigner::ParseFaultReason({}), FacebookFaultReason::Unknown);

    // A sign-out clears the flag and logs out of the SDK.
    social().RejectAccessToken(true);
    signer->RequestUserInfo(nullptr, nullptr);
    StepFrames(2);
    ASSERT_TRUE(signer->IsAccessTokenInvalid());
    signer->SignOut();
    EXPECT_FALSE(signer->IsAccessTokenInvalid());
    EXPECT_FALSE(social().IsLoggedIn());
}

TEST_F(SignFacebookTest, UserInfoMergesTwoAnswersInEitherOrder) {
    SignIn(true);
    const std::string failure = R"({"error":{"message":"boom","type":"GraphMethodException","code":100}})";
    social().SetGraphAnswer(kSignFbNameQuery, std::make_shared<sdk::SocialNetworkResult>(failure, "boom"));
    struct Case {
        const char* first;
        const char* second;
        std::string message;
    };
    const Case cases[] = {{kSignFbNameQuery, kSignFbPictureQuery, failure + " | "},
                          {kSignFbPictureQuery, kSignFbNameQuery, failure}};
    for (const auto& c : cases) {
        social().HoldGraphAnswers(true);
        int parts = 0;
        int ends = 0;
        std::shared_ptr<online::ISignUserInfo> user;
        signer->RequestUserInfo([&](auto) { ++parts; },
                                [&](auto u) {
                                    ++ends;
                                    user = u;
                                });
        ASSERT_TRUE(social().AnswerHeldGraphRequest(c.first));
        EXPECT_EQ(parts, 1);
        EXPECT_EQ(ends, 0);
        ASSERT_TRUE(social().AnswerHeldGraphRequest(c.second));
        EXPECT_EQ(parts, 2);
        EXPECT_EQ(ends, 1);
        ASSERT_TRUE(user);
        EXPECT_EQ(user->Status(), ResultStatus::Faulted) << c.first;
        EXPECT_EQ(user->Message(), c.message) << c.first;
        EXPECT_EQ(user->Id(), "fb-1001");
        EXPECT_EQ(std::dynamic_pointer_cast<online::FacebookUserInfo>(user)->AvatarUrl(),
                  "https://pic/fay.png");
    }

    // Two requests at once each end once, with their own parts.
    social().SetGraphAnswer(kSignFbNameQuery, std::make_shared<sdk::SocialNetworkResult>(R"({"name":"Fay"})"));
    social().HoldGraphAnswers(true);
    int endsA = 0;
    int endsB = 0;
    signer->RequestUserInfo(nullptr, [&](auto) { ++endsA; });
    signer->RequestUserInfo(nullptr, [&](auto) { ++endsB; });
    while (!social().HeldGraphRequests().empty()) {
        social().AnswerHeldGraphRequest(social().HeldGraphRequests().back());
    }
    EXPECT_EQ(endsA, 1);
    EXPECT_EQ(endsB, 1);

    social().SetGraphAnswer(kSignFbNameQuery, nullptr);
    social().HoldGraphAnswers(false);
    auto nullName = signer->RequestUserInfoAsync(nullptr);
    StepFrames(2);
    ASSERT_TRUE(nullName.IsCompleted());
    EXPECT_EQ(nullName.Result()->Message(), "null response | ");
}

TEST_F(SignFacebookTest, UserInfoOfTheScriptedAccountAndWithoutToken) {
    std::shared_ptr<online::ISignUserInfo> none;
    int parts = 0;
    signer->RequestUserInfo([&](auto) { ++parts; }, [&](auto u) { none = u; });
    ASSERT_TRUE(none);
    EXPECT_EQ(parts, 0);
    EXPECT_EQ(none->Message(), "null token, please try to sign in at first");

    SignIn(true);
    auto task =
        online::BaaSManager::Instance()->RequestSignUserInfoAsync(online::SignMode::Facebook, nullptr);
    ASSERT_TRUE(task.IsCompleted()) << "no signer registered yet: unsupported at once";
    online::BaaSManager::Instance()->RegisterSigner(online::SignMode::Facebook, signer);
    auto user =
        online::BaaSManager::Instance()->RequestSignUserInfoAsync(online::SignMode::Facebook, nullptr);
    StepFrames(2);
    ASSERT_TRUE(user.IsCompleted());
    auto info = std::dynamic_pointer_cast<online::FacebookUserInfo>(user.Result());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Status(), ResultStatus::Completed);
    EXPECT_EQ(info->Name(), "Fay");
    EXPECT_EQ(info->AvatarUrl(), "https://pic/fay.png");
    EXPECT_EQ(info->Message(), "");
}

} // namespace
