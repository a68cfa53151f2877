// The social-network stand-in: log-ins end as scripted on the next frame and issue tokens that name
// their account; graph answers carry text, error, cancel flag and a parsed dictionary, and can be
// held to choose their order.
#include "runtime/sdk/SocialNetworkSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sdktest {

using SocialAnswer = sdk::SocialNetworkSdk::LogInAnswer;
using SocialResultPtr = std::shared_ptr<const sdk::SocialNetworkResult>;

// Fixture shared by all the tests below. They reach the SDK through Current() and let time pass
// with StepFrames, since the callbacks of an ordinary log-in, graph call or Init wait for a frame.
class SocialNetworkSdkTest : public hftest::EngineFixture {
protected:
    // Runs one scripted log-in to its end and returns what the callback got. The callback writes
    // to locals by reference, so it has to run within the single frame stepped here; an answer
    // that stays pending, such as Never, does not fit this helper.
    SocialResultPtr LogIn(SocialAnswer answer) {
        auto& social = sdk::SocialNetworkSdk::Current();
        social.SetLogInAnswer(answer);
        SocialResultPtr seen;
        // Kept apart from the pointer because a null result is a legal answer: only this flag
        // tells "answered with null" from "not answered yet".
        bool called = false;
        social.LogInWithReadPermissions({"gaming_profile", "gaming_user_picture"}, [&](SocialResultPtr r) {
            called = true;
            seen = std::move(r);
        });
        EXPECT_FALSE(called) << "a log-in answers on a later frame";
        StepFrames(1);
        EXPECT_TRUE(called);
        return seen;
    }
};

TEST_F(SocialNetworkSdkTest, LogInOutcomesAsScripted) {
    auto& social = sdk::SocialNetworkSdk::Current();
    social.SetAccount({"2002", "Bea", "https://pic/bea.png"});

    SocialResultPtr cancel = LogIn(SocialAnswer::Cancel);
    ASSERT_TRUE(cancel);
    EXPECT_TRUE(cancel->Cancelled());
    EXPECT_FALSE(social.IsLoggedIn());

    SocialResultPtr error = LogIn(SocialAnswer::Error);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->Error().empty());
    EXPECT_NE(error->ResultDictionary().count("error"), 0u);

    // LogIn has already checked that the callback ran, so a false value here means it ran and was
    // handed null.
    EXPECT_FALSE(LogIn(SocialAnswer::NullResponse));

    SocialResultPtr ok = LogIn(SocialAnswer::Success);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->Error().empty());
    EXPECT_FALSE(ok->RawResult().empty());
    // Must stop the test on failure, because the next line dereferences the token.
    ASSERT_TRUE(social.IsLoggedIn());
    const auto& token = *social.CurrentAccessToken();
    EXPECT_EQ(token.userId, "2002");
    EXPECT_EQ(token.permissions, (std::vector<std::string>{"gaming_profile", "gaming_user_picture"}));
    EXPECT_EQ(sdk::SocialNetworkSdk::TokenOwner(token.tokenString), "2002");
    // Containing the account id is not enough: a made-up token string naming the same account has
    // no owner.
    EXPECT_FALSE(sdk::SocialNetworkSdk::TokenOwner("sn-token.2002.999999"));

    social.LogOut();
    EXPECT_FALSE(social.IsLoggedIn());
    // Four calls, one each for Cancel, Error, NullResponse and Success: a request is counted
    // whatever its outcome. The permissions are part of the recorded text, in the order they were
    // asked for.
    EXPECT_EQ(social.CallCount("LogInWithReadPermissions(gaming_profile,gaming_user_picture)"), 4);
    EXPECT_EQ(social.Calls().back(), "LogOut");
}

TEST_F(SocialNetworkSdkTest, PendingLogInEndsWhenAnswered) {
    auto& social = sdk::SocialNetworkSdk::Current();
    social.SetLogInAnswer(SocialAnswer::Never);
    int calls = 0;
    social.LogInWithReadPermissions({"gaming_profile"}, [&](SocialResultPtr) { ++calls; });
    StepFrames(3);
    EXPECT_EQ(calls, 0);
    // Answers at once, inside this call: the count is 1 with no frame stepped in between. NoToken
    // still logs the player in, but with an empty token string.
    social.AnswerPendingLogIns(SocialAnswer::NoToken);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(social.IsLoggedIn());
    EXPECT_TRUE(social.CurrentAccessToken()->tokenString.empty());
}

TEST_F(SocialNetworkSdkTest, GraphAnswersParseIntoDictionariesAndCanBeHeld) {
    auto& social = sdk::SocialNetworkSdk::Current();
    social.SetAccount({"3003", "Cid", "https://pic/cid.png"});
    // Logs in directly, without a log-in request; the name and picture in the answers come from
    // the account set above.
    social.SetLoggedIn(sdk::SocialNetworkSdk::AccessToken{"3003", "t", {}});
    // Has to be on before the requests are made, so that both are kept back.
    social.HoldGraphAnswers(true);
    std::vector<std::string> order;
    std::string url;
    std::string name;
    social.API("/me?fields=name", sdk::SocialNetworkSdk::HttpMethod::GET, [&](SocialResultPtr r) {
        order.push_back("name");
        name = *r->ResultDictionary().at("name").AsString();
    });
    social.API("/me/picture?fields=url&redirect=false", sdk::SocialNetworkSdk::HttpMethod::GET,
               [&](SocialResultPtr r) {
                   order.push_back("picture");
                   const auto* data = r->ResultDictionary().at("data").AsDictionary();
                   // Leaves only the callback when it fails, not the test; url then stays empty
                   // and the comparison at the end fails too.
                   ASSERT_NE(data, nullptr);
                   url = *data->at("url").AsString();
               });
    StepFrames(2);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(social.HeldGraphRequests().size(), 2u);
    // Answered in the reverse of the order they were asked in, which the recorded order then
    // shows.
    EXPECT_TRUE(social.AnswerHeldGraphRequest("/me/picture?fields=url&redirect=false"));
    EXPECT_TRUE(social.AnswerHeldGraphRequest("/me?fields=name"));
    // A request is no longer held once it has been answered, so a second answer finds nothing.
    EXPECT_FALSE(social.AnswerHeldGraphRequest("/me?fields=name"));
    EXPECT_EQ(order, (std::vector<std::string>{"picture", "name"}));
    EXPECT_EQ(name, "Cid");
    EXPECT_EQ(url, "https://pic/cid.png");

    social.HoldGraphAnswers(false);
    // The account stays set; only the token is refused, and the same request that gave a name now
    // carries an error.
    social.RejectAccessToken(true);
    SocialResultPtr rejected;
    social.API("/me?fields=name", sdk::SocialNetworkSdk::HttpMethod::GET,
               [&](SocialResultPtr r) { rejected = r; });
    StepFrames(1);
    ASSERT_TRUE(rejected);
    EXPECT_FALSE(rejected->Error().empty());
    const auto* error = rejected->ResultDictionary().at("error").AsDictionary();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(*error->at("type").AsString(), "OAuthException");
    EXPECT_EQ(*error->at("code").AsInteger(), 190);
    // Fixes the stored type as well as the value, for callers that look at the type name before
    // reading the number.
    EXPECT_EQ(error->at("code").TypeName(), "Int64");
}

TEST_F(SocialNetworkSdkTest, InitAnswersOnTheNextFrameAndANewWorldStartsFresh) {
    auto& social = sdk::SocialNetworkSdk::Current();
    bool done = false;
    social.Init([&] { done = true; });
    EXPECT_FALSE(social.IsInitialized());
    StepFrames(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(social.IsInitialized());
    RestartEngine();
    // Current() is asked again because the reference taken at the top was obtained before the
    // restart.
    EXPECT_FALSE(sdk::SocialNetworkSdk::Current().IsInitialized());
    EXPECT_TRUE(sdk::SocialNetworkSdk::Current().Calls().empty());
}

} // namespace sdktest
