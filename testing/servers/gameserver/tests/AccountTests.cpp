/*
 * Checks accounts by sending requests to a server that runs inside the test process: signing in,
 * token contents and lifetimes, logout, profile updates, linked identities and expiry. Tests on
 * the AccountTest fixture get a new server and client each, with default options but for the key.
 * Those that need a clock, a token resolver or a token listener start a server of their own.
 * Refusals are mostly judged by the HTTP status, by the gRPC code in the reply body, or by both.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

class AccountTest : public ::testing::Test {
protected:
    // Must stay declared before api, whose initializer reads the port of the running server.
    std::unique_ptr<LocalGameServer> server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    Api api{server->Port()};
};

TEST(LocalGameServerStart, RefusesToStartWithoutAServerKey) {
    EXPECT_THROW(LocalGameServer::Start(LocalGameServerOptions()), std::invalid_argument);
}

TEST_F(AccountTest, AuthenticateWithoutCreateFindsOnlyExistingAccounts) {
    // The raw call returns the reply as it came, which is needed where the sign-in is expected to
    // fail.
    Reply missing = api.AuthenticateRaw("device", {{"id", "device-unknown"}}, "create=false");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.code(), 5);
    EXPECT_FALSE(missing.body.value("message", "").empty());
    // Refusals carry the same text under two names, and clients may read either.
    EXPECT_EQ(missing.body["error"], missing.body["message"]);

    Login first = api.Device("device-0001", "alice");
    EXPECT_TRUE(first.created);
    Reply again = api.AuthenticateRaw("device", {{"id", "device-0001"}}, "create=false");
    ASSERT_EQ(again.status, 200) << again.body.dump();
    EXPECT_FALSE(again.body.contains("created")) << "false is left out";
    // The uid inside the token shows that the second sign-in reached the first account and did not
    // make another.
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
    // Comparing the two stamps with each other keeps the test independent of the time it runs at.
    EXPECT_EQ(payload["exp"].get<int64_t>() - payload["iat"].get<int64_t>(),
              server->options().sessionLifetimeSeconds);
    json refresh = JwtPayload(login.refreshToken);
    EXPECT_EQ(refresh["uid"], payload["uid"]);
    EXPECT_EQ(refresh["exp"].get<int64_t>() - refresh["iat"].get<int64_t>(),
              server->options().refreshLifetimeSeconds);
}

TEST(LocalGameServerOptions, AnAccountEmailIsAnsweredAndEveryIssuedTokenIsHeard) {
    LocalGameServerOptions options(kServerKey);
    // The address holds two-byte UTF-8 letters, so the comparison below also shows that they pass
    // through JSON unchanged.
    options.accountEmail = "j\xc3\xbcrgen@ex\xc3\xa4mple.org";
    std::mutex mutex; // guards heard (the server's threads issue)
    std::vector<std::string> heard;
    // Captures by reference, so mutex and heard are declared before the server and outlive its
    // threads.
    options.onTokenIssued = [&](TokenKind, const std::string& token) {
        std::lock_guard lock(mutex);
        heard.push_back(token);
    };
    auto server = LocalGameServer::Start(options);
    Api api{server->Port()};
    Login login = api.Device("device-0005", "erin");
    Reply account = api.Send("GET", "/v2/account", login);
    ASSERT_EQ(account.status, 200);
    EXPECT_EQ(account.body["email"], options.accountEmail);
    std::lock_guard lock(mutex);
    // One sign-in reports exactly two tokens, the session token first; an extra or swapped report
    // fails the comparison.
    EXPECT_EQ(heard, (std::vector<std::string>{login.token, login.refreshToken}));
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
    // Each row spoils one thing. Failing to prove who is asking gives 401, a body without the id
    // 400, and an identity kind the path does not know 404. The third row sends a genuine token of
    // the wrong type, so being issued by this server is not enough to refresh.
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
    // Chooses a last character unlike the present one; writing 'A' over an 'A' would leave the
    // token as it was.
    tampered.back() = tampered.back() == 'A' ? 'B' : 'A';
    // The mirror of the refresh row above: a refresh token must not open the account as a session
    // token does.
    for (const Bearer& b : {Bearer{"tampered", tampered}, Bearer{"refresh token", login.refreshToken},
                            Bearer{"garbage", "not-a-jwt"}}) {
        Reply r = api.Call("GET", "/v2/account", Api::Bearer(b.token));
        EXPECT_EQ(r.status, 401) << b.name;
        EXPECT_EQ(r.code(), 16) << b.name;
    }
    // An empty string here means no credentials at all, which is refused like bad ones.
    EXPECT_EQ(api.Call("GET", "/v2/account", "").status, 401);
}

TEST_F(AccountTest, DeviceIdsAreTenTo128BytesWithoutSpaces) {
    Login owner = api.Device("device-owner-01");
    struct Case {
        const char* name;
        std::string id;
        int status;
        const char* message; // of the refusal
    };
    // The length rows stand in pairs on either side of each limit, 9 and 10 bytes, then 128 and
    // 129. The accepted rows have no message, and the loop uses that to skip the checks of a
    // refusal.
    const Case cases[] = {
        {"9 bytes", "device-12", 400, "Device ID invalid, must be 10-128 bytes."},
        {"10 bytes", "device-123", 200, nullptr},
        {"128 bytes", std::string(128, 'd'), 200, nullptr},
        {"129 bytes", std::string(129, 'd'), 400, "Device ID invalid, must be 10-128 bytes."},
        {"a space", "device 0001", 400, "Device ID invalid, no spaces or control characters allowed."},
        {"a tab", "device\t0001", 400, "Device ID invalid, no spaces or control characters allowed."},
        {"empty", "", 400, "Device ID is required."},
    };
    for (const Case& c : cases) {
        Reply auth = api.AuthenticateRaw("device", {{"id", c.id}}, "create=true");
        EXPECT_EQ(auth.status, c.status) << c.name;
        // Every id is also tried as a link to the owner's account. The prefix keeps it apart from
        // the id that just signed in, which would belong to another account and give a conflict
        // instead. It also moves the lengths: 9 bytes become 14 and fit, 128 become 133 and do
        // not, and the empty id becomes 5 bytes, still too short.
        Reply link = api.Send("POST", "/v2/account/link/device", owner, json{{"id", "link-" + c.id}});
        if (c.message) {
            EXPECT_EQ(auth.code(), 3) << c.name;
            EXPECT_EQ(auth.body["message"], c.message) << c.name;
        }
        // Linking checks the same rules ("link-" adds 5 bytes).
        bool linkFits =
            c.id.size() + 5 >= 10 && c.id.size() + 5 <= 128 && c.id.find_first_of(" \t") == std::string::npos;
        EXPECT_EQ(link.status, linkFits ? 200 : 400) << c.name;
    }
    // Nothing refused was linked.
    json devices = api.Send("GET", "/v2/account", owner).body["devices"];
    // Looks at what the account really holds, in case a refused link had been stored all the same.
    for (const json& d : devices) {
        EXPECT_LE(d["id"].get<std::string>().size(), 128u);
        EXPECT_EQ(d["id"].get<std::string>().find_first_of(" \t"), std::string::npos);
    }
}

TEST_F(AccountTest, LogoutEndsTheTokensItNames) {
    struct Case {
        const char* name;
        bool sendSession; // name the session token in the body
        bool sendRefresh; // name the refresh token in the body
        int sessionAfter;
        int refreshAfter;
    };
    // An empty body is the widest logout, not an idle one. As soon as one token is named, only the
    // named ones end, so the other can go on being used.
    const Case cases[] = {
        {"nothing named: every token of the account", false, false, 401, 401},
        {"both named", true, true, 401, 401},
        {"the session only", true, false, 401, 200},
        {"the refresh token only", false, true, 200, 401},
    };
    for (const Case& c : cases) {
        // Each round signs the same devices in again, so the logouts of earlier rounds must not
        // reach tokens issued later.
        Login login = api.Device("device-logout-1");
        Login other = api.Device("device-logout-2"); // another account stays signed in
        // Begins as an object so that the row naming no token sends {} and not null.
        json body = json::object();
        if (c.sendSession) {
            body["token"] = login.token;
        }
        if (c.sendRefresh) {
            body["refresh_token"] = login.refreshToken;
        }
        Reply out = api.Send("POST", "/v2/session/logout", login, body);
        ASSERT_EQ(out.status, 200) << c.name;
        EXPECT_EQ(out.body, json::object()) << c.name;
        EXPECT_EQ(api.Send("GET", "/v2/account", login).status, c.sessionAfter) << c.name;
        // Refreshing is authorized by the server key, with the token in the body, so it can be
        // tried whether or not the session has ended.
        Reply refreshed =
            api.Call("POST", "/v2/account/session/refresh", api.Basic(), json{{"token", login.refreshToken}});
        EXPECT_EQ(refreshed.status, c.refreshAfter) << c.name;
        if (c.refreshAfter == 401) {
            EXPECT_EQ(refreshed.code(), 16) << c.name;
        }
        // Guards against a logout that sweeps too widely: even the row that ends every token must
        // stop at its own account.
        EXPECT_EQ(api.Send("GET", "/v2/account", other).status, 200) << c.name;
        TestSocket socket;
        // The realtime socket must follow the session token's fate too, connecting in just those
        // rows where the account request still succeeds.
        EXPECT_EQ(socket.Connect(server->Port(), login.token), c.sessionAfter == 200) << c.name;
    }
    // Signing in again after a logout gives working tokens.
    EXPECT_EQ(api.Send("GET", "/v2/account", api.Device("device-logout-1")).status, 200);
}

TEST_F(AccountTest, UsernamesAreUnique) {
    api.Device("device-0004", "carol");
    // The device id is new, so the conflict can come only from the name.
    Reply taken = api.AuthenticateRaw("device", {{"id", "device-0005"}}, "create=true&username=carol");
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.code(), 6);
    Login dave = api.Device("device-0006", "dave");
    // Renaming must meet the same check as creating, or it would be a way round the unique names.
    Reply rename = api.Send("PUT", "/v2/account", dave, json{{"username", "carol"}});
    EXPECT_EQ(rename.code(), 6);
}

TEST_F(AccountTest, UpdateChangesOnlyTheFieldsSent) {
    Login login = api.Device("device-0007", "erin");
    ASSERT_EQ(
        api.Send("PUT", "/v2/account", login, json{{"display_name", "Erin"}, {"timezone", "Europe/Paris"}})
            .status,
        200);
    // Sends one field alone; the display name and timezone from the first update must survive it,
    // as must the username given at sign-in.
    ASSERT_EQ(api.Send("PUT", "/v2/account", login, json{{"lang_tag", "fr"}}).status, 200);
    json user = api.Send("GET", "/v2/account", login).body["user"];
    EXPECT_EQ(user["username"], "erin");
    EXPECT_EQ(user["display_name"], "Erin");
    EXPECT_EQ(user["timezone"], "Europe/Paris");
    EXPECT_EQ(user["lang_tag"], "fr");
    EXPECT_FALSE(user.contains("avatar_url")) << "an empty text is left out";
}

TEST_F(AccountTest, LinkAndUnlinkGuardTheIdentities) {
    Login a = api.Device("device-a-01", "anna");
    Login b = api.Device("device-b-01", "ben");

    EXPECT_EQ(api.Send("POST", "/v2/account/link/device", a, json{{"id", "device-a-02"}}).status, 200);
    EXPECT_EQ(api.Send("POST", "/v2/account/link/device", a, json{{"id", "device-a-02"}}).status, 200)
        << "linking one's own identity again is harmless";
    // This device already signs Ben in, and linking must not move it to Anna's account.
    Reply stolen = api.Send("POST", "/v2/account/link/device", a, json{{"id", "device-b-01"}});
    EXPECT_EQ(stolen.status, 409);
    EXPECT_EQ(stolen.code(), 6);
    EXPECT_EQ(api.Send("POST", "/v2/account/link/facebook", a, json{{"token", "fb-anna"}}).status, 200);
    Reply fbStolen = api.Send("POST", "/v2/account/link/facebook", b, json{{"token", "fb-anna"}});
    EXPECT_EQ(fbStolen.code(), 6);

    json account = api.Send("GET", "/v2/account", a).body;
    // The fixture sets no resolver for social tokens, and the token text itself then serves as the
    // Facebook id.
    EXPECT_EQ(account["user"]["facebook_id"], "fb-anna");
    // Two, although device-a-02 was linked twice: the repeat adds no second entry.
    ASSERT_EQ(account["devices"].size(), 2u);

    // The linked identities log into the same account.
    Reply viaFacebook = api.AuthenticateRaw("facebook", {{"token", "fb-anna"}}, "create=false");
    ASSERT_EQ(viaFacebook.status, 200);
    EXPECT_EQ(JwtPayload(viaFacebook.body["token"])["uid"], a.userId);

    // The order matters: the first device and the Facebook identity go first, which leaves
    // device-a-02 as the only way into the account.
    EXPECT_EQ(api.Send("POST", "/v2/account/unlink/device", a, json{{"id", "device-a-01"}}).status, 200);
    EXPECT_EQ(api.Send("POST", "/v2/account/unlink/facebook", a, json{{"token", "fb-anna"}}).status, 200);
    // The last identity is refused with 403, since without it nobody could sign in to the account
    // again.
    Reply last = api.Send("POST", "/v2/account/unlink/device", a, json{{"id", "device-a-02"}});
    EXPECT_EQ(last.status, 403);
    EXPECT_EQ(last.code(), 7);
    // Another account's device gets the same code as the last identity, and Ben keeps it.
    Reply notMine = api.Send("POST", "/v2/account/unlink/device", a, json{{"id", "device-b-01"}});
    EXPECT_EQ(notMine.code(), 7);
    // The unlinked id now finds no account, so it was really released and not just dropped from
    // the list.
    EXPECT_EQ(api.AuthenticateRaw("device", {{"id", "device-a-01"}}, "create=false").code(), 5);
}

TEST_F(AccountTest, ExpiredSessionsAreRefusedAndRefreshIssuesANewOne) {
    Login login = api.Device("device-0008");
    // Ends the session tokens but leaves the refresh tokens valid, which is the state a client is
    // in after a long pause.
    server->ExpireSessions();
    Reply expired = api.Send("GET", "/v2/account", login);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.code(), 16);

    // The expired session plays no part here: the server key authorizes the call and the refresh
    // token names the account.
    Reply refreshed =
        api.Call("POST", "/v2/account/session/refresh", api.Basic(), json{{"token", login.refreshToken}});
    ASSERT_EQ(refreshed.status, 200) << refreshed.body.dump();
    std::string fresh = refreshed.body["token"];
    EXPECT_NE(fresh, login.token);
    EXPECT_EQ(JwtPayload(fresh)["uid"], login.userId);
    EXPECT_EQ(api.Call("GET", "/v2/account", Api::Bearer(fresh)).status, 200);
}

TEST(AccountClockTest, SessionsExpireWithTheServerClock) {
    // Atomic because the test moves the time while server threads read it; the clock's lambda
    // holds its own shared_ptr, so the value lives as long as the server needs it. It counts
    // milliseconds, while the token stamps are in seconds, so 1'800'000'000'000 shows up as an iat
    // of 1'800'000'000.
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
    // 59 seconds into a lifetime of 60, the session still holds.
    EXPECT_EQ(api.Send("GET", "/v2/account", login).status, 200);
    *now += 1'000;
    // At exactly 60 seconds it is refused: the moment of expiry no longer belongs to the lifetime.
    EXPECT_EQ(api.Send("GET", "/v2/account", login).code(), 16);
    // The refresh token, also 60 seconds old, has 540 of its 600 left.
    EXPECT_EQ(
        api.Call("POST", "/v2/account/session/refresh", api.Basic(), json{{"token", login.refreshToken}})
            .status,
        200);
    *now += 600'000;
    // 660 seconds after the sign-in the first refresh token has run out as well; having been used
    // once in between did not extend it.
    EXPECT_EQ(
        api.Call("POST", "/v2/account/session/refresh", api.Basic(), json{{"token", login.refreshToken}})
            .code(),
        16);
}

TEST(AccountSocialTest, SocialTokensResolveThroughTheOptions) {
    LocalGameServerOptions options(kServerKey);
    // Stands in for the provider's check: a returned id is the identity to sign in, and nullopt
    // refuses the token.
    options.resolveSocialToken = [](IdentityKind kind,
                                    const std::string& token) -> std::optional<std::string> {
        // rfind from position 0 tests for a prefix only, so "good-42" passes and yields
        // "google-id-42", while "forged" falls through.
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
    // The account carries the id the resolver returned, not the token the client sent.
    EXPECT_EQ(account.body["user"]["google_id"], "google-id-42");
    Reply bad = api.AuthenticateRaw("google", {{"token", "forged"}});
    // A refused token reads as a failed sign-in, 401, and not as a missing account, 404.
    EXPECT_EQ(bad.status, 401);
    EXPECT_EQ(bad.code(), 16);
}

} // namespace
} // namespace gameserver::local::testing
