// The local server accepts the social tokens the SDK stand-ins issue, as the identity they name,
// and refuses forged, revoked and wrong-kind ones.
#include <gtest/gtest.h>

#include "runtime/sdk/GamesServiceSdk.h"
#include "runtime/sdk/SocialNetworkSdk.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/StandInSocialTokens.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

std::string StandInGamesToken(const std::string& playerId) {
    // Without an engine the stand-in answers at once.
    auto& games = sdk::GamesServiceSdk::Current();
    games.SetPlayer({playerId, "Player " + playerId, ""});
    games.SetSignedIn(true);
    std::string token;
    games.RequestAccessToken([&](auto info) { token = info ? info->accessToken : ""; });
    return token;
}

std::string StandInSocialToken(const std::string& userId) {
    auto& social = sdk::SocialNetworkSdk::Current();
    social.SetAccount({userId, "User " + userId, ""});
    social.SetLogInAnswer(sdk::SocialNetworkSdk::LogInAnswer::Success);
    social.LogInWithReadPermissions({"gaming_profile"}, nullptr);
    return social.CurrentAccessToken()->tokenString;
}

TEST(StandInTokensTest, StandInTokensResolveToTheirIdentity) {
    auto tokens = std::make_shared<StandInSocialTokens>();
    LocalGameServerOptions options(kServerKey);
    options.resolveSocialToken = tokens->Resolver();
    auto server = LocalGameServer::Start(options);
    Api api(server->Port());

    const std::string games = StandInGamesToken("g-501");
    const std::string social = StandInSocialToken("fb-601");
    Reply google = api.AuthenticateRaw("google", {{"token", games}});
    ASSERT_EQ(google.status, 200);
    EXPECT_EQ(api.Call("GET", "/v2/account", Api::Bearer(google.body["token"])).body["user"]["google_id"],
              "g-501");
    Reply facebook = api.AuthenticateRaw("facebook", {{"token", social}});
    ASSERT_EQ(facebook.status, 200);
    EXPECT_EQ(api.Call("GET", "/v2/account", Api::Bearer(facebook.body["token"])).body["user"]["facebook_id"],
              "fb-601");

    struct Refused {
        const char* kind;
        std::string token;
    };
    tokens->Revoke(social);
    const Refused refused[] = {
        {"google", "gs-token.g-501.999999"}, // forged in the stand-in's form
        {"facebook", games},                 // the other provider's token
        {"facebook", social},                // revoked
        {"apple", games},                    // no stand-in for that platform
    };
    for (const auto& r : refused) {
        Reply reply = api.AuthenticateRaw(r.kind, {{"token", r.token}});
        EXPECT_EQ(reply.status, 401) << r.kind;
        EXPECT_EQ(reply.code(), 16) << r.kind;
    }
}

} // namespace
} // namespace gameserver::local::testing
