#include <gtest/gtest.h>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

class AccountTest : public ::testing::Test {
protected:
    std::unique_ptr<LocalGameServer> server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    Api api{server->Port()};
};

TEST(LocalGameServerStart, RefusesToStartWithoutAServerKey) {
    EXPECT_THROW(LocalGameServer::Start(LocalGameServerOptions()), std::invalid_argument);
}

TEST_F(AccountTest, AuthenticateWithoutCreateFindsOnlyExistingAccounts) {
    Reply missing = api.AuthenticateRaw("device", {{"id", "device-unknown"}}, "create=false");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.code(), 5);
    EXPECT_FALSE(missing.body.value("message", "").empty());
    EXPECT_EQ(missing.body["error"], missing.body["message"]);

    Login first = api.Device("device-0001", "alice");
    EXPECT_TRUE(first.created);
    Reply again = api.AuthenticateRaw("device", {{"id", "device-0001"}}, "create=false");
    ASSERT_EQ(again.status, 200) << again.body.dump();
    EXPECT_FALSE(again.body["created"].get<bool>());
    EXPECT_EQ(JwtPayload(again.body["token"])["uid"], first.userId);
    // Creating again is a login too.
    EXPECT_FALSE(api.Device("device-0001").created);
}

TEST_F(AccountTest, SessionTokensCarryTheAccountAndLifetime) {
    Login login = api.Device("device-0002", "bob");
    json payload = JwtPayload(login.token);
    Reply account = api.Send("GET", "/v2/account", login);
    ASSERT_EQ(account.status, 200);
    EXPECT_EQ(payload["uid"], account.body["user"]["id"]);
    EXPECT_EQ(payload["usn"], "bob");
    EXPECT_EQ(payload["exp"].get<int64_t>() - payload["iat"].get<int64_t>(),
              server->options().sessionLifetimeSeconds);
    json refresh = JwtPayload(login.refreshToken);
    EXPECT_EQ(refresh["uid"], payload["uid"]);
    EXPECT_EQ(refresh["exp"].get<int64_t>() - refresh["iat"].get<int64_t>(),
              server->options().refreshLifetimeSeconds);
}

TEST_F(AccountTest, RefusesBadCredentials) {
    struct Case {
        const char* name;
        std::string path;
        std::string auth;
        json body;
        int status;
        int code;
    };
    Login login = api.Device("device-0003");
    const Case cases[] = {
        {"wrong server key",
         "/v2/account/authenticate/device",
         api.Basic("other-key"),
         {{"id", "device-x"}},
         401,
         16},
        {"no server key", "/v2/account/authenticate/device", "", {{"id", "device-x"}}, 401, 16},
        {"session token as refresh",
         "/v2/account/session/refresh",
         api.Basic(),
         {{"token", login.token}},
         401,
         16},
        {"missing device id", "/v2/account/authenticate/device", api.Basic(), json::object(), 400, 3},
        {"unknown identity kind", "/v2/account/authenticate/email", api.Basic(), {{"id", "x"}}, 404, 5},
    };
    for (const Case& c : cases) {
        Reply r = api.Call("POST", c.path, c.auth, c.body);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.code(), c.code) << c.name;
    }
    struct Bearer {
        const char* name;
        std::string token;
    };
    std::string tampered = login.token;
    tampered.back() = tampered.back() == 'A' ? 'B' : 'A';
    for (const Bearer& b : {Bearer{"tampered", tampered}, Bearer{"refresh token", login.refreshToken},
                            Bearer{"garbage", "not-a-jwt"}}) {
        Reply r = api.Call("GET", "/v2/account", Api::Bearer(b.token));
        EXPECT_EQ(r.status, 401) << b.name;
        EXPECT_EQ(r.code(), 16) << b.name;
    }
    EXPECT_EQ(api.Call("GET", "/v2/account", "").status, 401);
}

TEST_F(AccountTest, UsernamesAreUnique) {
    api.Device("device-0004", "carol");
    Reply taken = api.AuthenticateRaw("device", {{"id", "device-0005"}}, "create=true&username=carol");
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.code(), 6);
    Login dave = api.Device("device-0006", "dave");
    Reply rename = api.Send("PUT", "/v2/account", dave, json{{"username", "carol"}});
    EXPECT_EQ(rename.code(), 6);
}

TEST_F(AccountTest, UpdateChangesOnlyTheFieldsSent) {
    Login login = api.Device("device-0007", "erin");
    ASSERT_EQ(
        api.Send("PUT", "/v2/account", login, json{{"display_name", "Erin"}, {"timezone", "Europe/Paris"}})
            .status,
        200);
    ASSERT_EQ(api.Send("PUT", "/v2/account", login, json{{"lang_tag", "fr"}}).status, 200);
    json user = api.Send("GET", "/v2/account", login).body["user"];
    EXPECT_EQ(user["username"], "erin");
    EXPECT_EQ(user["display_name"], "Erin");
    EXPECT_EQ(user["timezone"], "Europe/Paris");
    EXPECT_EQ(user["lang_tag"], "fr");
    EXPECT_EQ(user["avatar_url"], "");
}

TEST_F(AccountTest, LinkAndUnlinkGuardTheIdentities) {
    Login a = api.Device("device-a-01", "anna");
    Login b = api.Device("device-b-01", "ben");

    EXPECT_EQ(api.Send("POST", "/v2/account/link/device", a, json{{"id", "device-a-02"}}).status, 200);
    EXPECT_EQ(api.Send("POST", "/v2/account/link/device", a, json{{"id", "device-a-02"}}).status, 200)
        << "linking one's own identity again is harmless";
    Reply stolen = api.Send("POST", "/v2/account/link/device", a, json{{"id", "device-b-01"}});
    EXPECT_EQ(stolen.status, 409);
    EXPECT_EQ(stolen.code(), 6);
    EXPECT_EQ(api.Send("POST", "/v2/account/link/facebook", a, json{{"token", "fb-anna"}}).status, 200);
    Reply fbStolen = api.Send("POST", "/v2/account/link/facebook", b, json{{"token", "fb-anna"}});
    EXPECT_EQ(fbStolen.code(), 6);

    json account = api.Send("GET", "/v2/account", a).body;
    EXPECT_EQ(account["user"]["facebook_id"], "fb-anna");
    ASSERT_EQ(account["devices"].size(), 2u);

    // The linked identities log into the same account.
    Reply viaFacebook = api.AuthenticateRaw("facebook", {{"token", "fb-anna"}}, "create=false");
    ASSERT_EQ(viaFacebook.status, 200);
    EXPECT_EQ(JwtPayload(viaFacebook.body["token"])["uid"], a.userId);

    EXPECT_EQ(api.Send("POST", "/v2/account/unlink/device", a, json{{"id", "device-a-01"}}).status, 200);
    EXPECT_EQ(api.Send("POST", "/v2/account/unlink/facebook", a, json{{"token", "fb-anna"}}).status, 200);
    Reply last = api.Send("POST", "/v2/account/unlink/device", a, json{{"id", "device-a-02"}});
    EXPECT_EQ(last.status, 403);
    EXPECT_EQ(last.code(), 7);
    Reply notMine = api.Send("POST", "/v2/account/unlink/device", a, json{{"id", "device-b-01"}});
    EXPECT_EQ(notMine.code(), 7);
    EXPECT_EQ(api.AuthenticateRaw("device", {{"id", "device-a-01"}}, "create=false").code(), 5);
}

TEST_F(AccountTest, ExpiredSessionsAreRefusedAndRefreshIssuesANewOne) {
    Login login = api.Device("device-0008");
    server->ExpireSessions();
    Reply expired = api.Send("GET", "/v2/account", login);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.code(), 16);

    Reply refreshed =
        api.Call("POST", "/v2/account/session/refresh", api.Basic(), json{{"token", login.refreshToken}});
    ASSERT_EQ(refreshed.status, 200) << refreshed.body.dump();
    std::string fresh = refreshed.body["token"];
    EXPECT_NE(fresh, login.token);
    EXPECT_EQ(JwtPayload(fresh)["uid"], login.userId);
    EXPECT_EQ(api.Call("GET", "/v2/account", Api::Bearer(fresh)).status, 200);
}

TEST(AccountClockTest, SessionsExpireWithTheServerClock) {
    auto now = std::make_shared<std::atomic<int64_t>>(1'800'000'000'000);
    LocalGameServerOptions options(kServerKey);
    options.sessionLifetimeSeconds = 60;
    options.refreshLifetimeSeconds = 600;
    options.clock = [now] { return now->load(); };
    auto server = LocalGameServer::Start(options);
    Api api(server->Port());
    Login login = api.Device("device-clock-1");
    EXPECT_EQ(JwtPayload(login.token)["iat"], 1'800'000'000);
    *now += 59'000;
    EXPECT_EQ(api.Send("GET", "/v2/account", login).status, 200);
    *now += 1'000;
    EXPECT_EQ(api.Send("GET", "/v2/account", login).code(), 16);
    EXPECT_EQ(
        api.Call("POST", "/v2/account/session/refresh", api.Basic(), json{{"token", login.refreshToken}})
            .status,
        200);
    *now += 600'000;
    EXPECT_EQ(
        api.Call("POST", "/v2/account/session/refresh", api.Basic(), json{{"token", login.refreshToken}})
            .code(),
        16);
}

TEST(AccountSocialTest, SocialTokensResolveThroughTheOptions) {
    LocalGameServerOptions options(kServerKey);
    options.resolveSocialToken = [](IdentityKind kind,
                                    const std::string& token) -> std::optional<std::string> {
        if (kind == IdentityKind::Google && token.rfind("good-", 0) == 0) {
            return "google-id-" + token.substr(5);
        }
        return std::nullopt;
    };
    auto server = LocalGameServer::Start(options);
    Api api(server->Port());
    Reply good = api.AuthenticateRaw("google", {{"token", "good-42"}});
    ASSERT_EQ(good.status, 200);
    Reply account = api.Call("GET", "/v2/account", Api::Bearer(good.body["token"]));
    EXPECT_EQ(account.body["user"]["google_id"], "google-id-42");
    Reply bad = api.AuthenticateRaw("google", {{"token", "forged"}});
    EXPECT_EQ(bad.status, 401);
    EXPECT_EQ(bad.code(), 16);
}

} // namespace
} // namespace gameserver::local::testing
