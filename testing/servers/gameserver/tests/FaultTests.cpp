/*
 * Checks that a local game server can be told to fail, drop or delay chosen calls, and that what
 * it logs holds no session token, server key or unmasked user id. The fault tests get a fresh
 * server each, arm a fault through Faults() under a route key, and then look at what the HTTP
 * client receives and how many calls were counted. The log tests install a capturing handler, run
 * a server in an inner scope, and read the lines once that scope has ended.
 */
#include <algorithm>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

class FaultTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the server must run before api asks for its
    // port, and login needs api. The sign-in is itself a counted call to the device route.
    std::unique_ptr<LocalGameServer> server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    Api api{server->Port()};
    Login login = api.Device("device-fault-1");
};

TEST_F(FaultTest, FailsTheNextCallsOfARouteWithTheGivenStatus) {
    // Two faults are armed, so the loop uses up both and the third call gets 200. The count of 3
    // below shows that failed calls are counted too.
    server->Faults().FailNext("GET /v2/account", 503, 2);
    for (int i = 0; i < 2; ++i) {
        Reply r = api.Send("GET", "/v2/account", login);
        EXPECT_EQ(r.status, 503);
        EXPECT_EQ(r.code(), 14);
    }
    EXPECT_EQ(api.Send("GET", "/v2/account", login).status, 200);
    EXPECT_EQ(server->Faults().CallCount("GET /v2/account"), 3);
    // Other routes and methods were never affected.
    EXPECT_EQ(server->Faults().CallCount("PUT /v2/account"), 0);
}

TEST_F(FaultTest, RouteWildcardsMatchEveryPathUnderThem) {
    server->RegisterRpc("a", [](const RpcContext&, const std::string&) { return std::string(); });
    // The key names no method and ends in a wildcard, yet it hits the POST to /v2/rpc/a; the same
    // key then reads the count.
    server->Faults().FailNext("/v2/rpc/*", 500, 1);
    Reply failed = api.Send("POST", "/v2/rpc/a", login, json(""));
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.code(), 13);
    EXPECT_EQ(api.Send("POST", "/v2/rpc/a", login, json("")).status, 200);
    EXPECT_EQ(server->Faults().CallCount("/v2/rpc/*"), 2);
}

TEST_F(FaultTest, DropsTheNextConnectionsWithoutAnAnswer) {
    server->Faults().DropNext("POST /v2/account/authenticate/device", 1);
    Reply dropped = api.AuthenticateRaw("device", {{"id", "device-fault-2"}});
    EXPECT_EQ(dropped.status, -1);
    // With create=false an unknown device is refused with code 5, which proves that the dropped
    // call created no account. The last sign-in, without it, creates one.
    EXPECT_EQ(api.AuthenticateRaw("device", {{"id", "device-fault-2"}}, "create=false").code(), 5)
        << "a dropped call never reached the handlers";
    EXPECT_EQ(api.AuthenticateRaw("device", {{"id", "device-fault-2"}}).status, 200);
    // Four calls: the fixture's own sign-in, the dropped one, the refused one and the one that
    // succeeds.
    EXPECT_EQ(server->Faults().CallCount("POST /v2/account/authenticate/device"), 4);
}

TEST_F(FaultTest, DelaysARouteForItsGivenNumberOfCalls) {
    server->Faults().DelayRoute("GET /v2/account", std::chrono::seconds(3), 1);
    // 200 ms is far below the 3 s delay, so the client gives up first and Send reports -1.
    api.set_readTimeout(std::chrono::milliseconds(200));
    EXPECT_EQ(api.Send("GET", "/v2/account", login).status, -1)
        << "the answer comes after the client gave up";
    api.set_readTimeout(std::chrono::seconds(5));
    EXPECT_EQ(api.Send("GET", "/v2/account", login).status, 200);
    // Stopping the server cuts the delay short rather than waiting it out.
}

TEST_F(FaultTest, ClearRemovesPendingFaults) {
    server->Faults().FailNext("GET /v2/account", 503, 5);
    server->Faults().Clear();
    EXPECT_EQ(api.Send("GET", "/v2/account", login).status, 200);
}

// Captures every log line while alive.
class LogCapture : public engine::ILogHandler {
public:
    void LogFormat(engine::LogType, const engine::Object*, const std::string& message) override {
        // The lock lets several threads log at once. lines() returns a copy made under the same
        // lock, so a caller can walk it without holding anything.
        std::lock_guard lock(mutex_);
        lines_.push_back(message);
    }
    void LogException(const std::exception& e, const engine::Object*) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(e.what());
    }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST(LogSafetyTest, LogsNeverCarryTokensOrKeys) {
    auto capture = std::make_shared<LogCapture>();
    engine::Debug::set_logHandler(capture);
    std::vector<std::string> secrets;
    {
        auto server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
        Api api(server->Port());
        Login login = api.Device("device-log-1");
        secrets = {login.token, login.refreshToken, kServerKey};
        // Expiring the sessions turns tokens that were just issued into refused ones, so the three
        // attempts below give the server a reason to log around real secrets.
        server->ExpireSessions();
        api.Send("GET", "/v2/account", login); // refused: logged
        api.Call("POST", "/v2/account/session/refresh", api.Basic(), json{{"token", login.refreshToken}});
        TestSocket refused;
        EXPECT_FALSE(refused.Connect(server->Port(), login.token));
    }
    engine::Debug::set_logHandler(nullptr);
    std::vector<std::string> lines = capture->lines();
    // Without this check the loops below would pass on an empty capture.
    EXPECT_FALSE(lines.empty());
    // Besides the whole secrets, the text after the last dot of the session token is searched for
    // alone: for a token a.b.c that is c.
    for (const std::string& line : lines) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        // Not even the signature part of a token.
        EXPECT_EQ(line.find(secrets[0].substr(secrets[0].rfind('.') + 1)), std::string::npos) << line;
    }
}

TEST(LogSafetyTest, LogsShowAUsersIdMaskedInPathsAndSocketLines) {
    auto capture = std::make_shared<LogCapture>();
    engine::Debug::set_logHandler(capture);
    Login login;
    {
        LocalGameServerOptions options(kServerKey);
        options.leaderboards.push_back({"weekly"});
        auto server = LocalGameServer::Start(options);
        Api api(server->Port());
        login = api.Device("device-log-2");
        EXPECT_EQ(api.Send("GET", "/v2/leaderboard/weekly/owner/" + login.userId, login).status, 200);
        TestSocket socket;
        EXPECT_TRUE(socket.Connect(server->Port(), login.token));
    }
    engine::Debug::set_logHandler(nullptr);
    const std::vector<std::string> lines = capture->lines();
    const std::string masked = engine::SystemInfo::MaskSecret(login.userId);
    // Each fragment has to appear on the same line as the masked id, so a masked id elsewhere in
    // the log does not count.
    for (const char* shown : {"GET /v2/leaderboard/weekly/owner/", "Game server socket: "}) {
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) {
                                   return line.find(shown) != std::string::npos &&
                                          line.find(masked) != std::string::npos;
                               }),
                  lines.end())
            << shown;
    }
    // The guard keeps size() - 4 from wrapping round and the searched part from being trivially
    // short. For a 36-character id the loop looks for the 32 characters in the middle, so a line
    // may still show the first two and last two.
    ASSERT_GT(login.userId.size(), 8u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(login.userId.substr(2, login.userId.size() - 4)), std::string::npos) << line;
    }
}

} // namespace
} // namespace gameserver::local::testing
