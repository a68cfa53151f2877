#pragma once
// A local game server behind the facade, for the tests of remote procedures, leaderboards, the
// socket and the kick-out: an engine, a server entry "local" pointing at the server, BaaSManager set
// up on it (plain storage), and sessions signed in straight through the library's client. Answers
// come over loopback: tests wait for tasks by stepping the engine with a bound.

#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaSettings.h"
#include "online/client/tests/BaasTestSupport.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/gameserver/LocalGameServer.h"

#include <memory>
#include <string>

namespace rpctest {

class LocalServerFixture : public hftest::EngineFixture {
protected:
    static constexpr const char* kServerKey = "facade-test-key";

    void SetUp() override {
        hftest::EngineFixture::SetUp();
        server = gameserver::local::LocalGameServer::Start(Options());
        handler = std::make_shared<baastest::RecordingLogHandler>();
        online::BaaSManager::Instance()->Logger().set_LogHandler(handler);
        online::BaaSManager::Instance()->Logger().set_FilterLevel(online::LogLevel::Verbose);
        online::NakamaServerEntry entry;
        entry.serverName = "local";
        entry.scheme = "http";
        entry.host = server->Host();
        entry.port = server->Port();
        entry.serverKey = kServerKey;
        online::NakamaSettings::Editable()->servers.push_back(entry);
        online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::None);
        online::BaaSManager::Instance()->Server().set_DelayClock(clock);
        online::BaaSManager::Instance()->Setup("local");
        ASSERT_TRUE(Manager().Server().Client());
    }

    void TearDown() override {
        server.reset();
        hftest::EngineFixture::TearDown();
    }

    virtual gameserver::local::LocalGameServerOptions Options() {
        return gameserver::local::LocalGameServerOptions(kServerKey);
    }

    static online::BaaSManager& Manager() { return *online::BaaSManager::Instance(); }


    // A session of the device's account, made through the library's client.
    std::shared_ptr<online::NakamaAuthInfo> SignIn(const std::string& deviceId) {
        auto session = Await(Manager().Server().Client()->AuthenticateDeviceAsync(deviceId));
        EXPECT_TRUE(session) << "no session for " << deviceId;
        return std::make_shared<online::NakamaAuthInfo>(session);
    }

    // Signs in and makes the session the server's preferred one.
    std::shared_ptr<online::NakamaAuthInfo> SignInPreferred(const std::string& deviceId) {
        auto authInfo = SignIn(deviceId);
        Manager().set_PreferredAuthInfo(authInfo);
        return authInfo;
    }

    std::shared_ptr<async::SteppedDelayClock> clock = std::make_shared<async::SteppedDelayClock>();
    std::unique_ptr<gameserver::local::LocalGameServer> server;
    std::shared_ptr<baastest::RecordingLogHandler> handler;
};

} // namespace rpctest
