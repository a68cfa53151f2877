#pragma once
// A test fixture for the client against the local game server: an engine, a server on loopback and
// BaaSManager set up with an entry "local" that points at it, with a stepped delay clock for retries.

#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaSettings.h"
#include "online/client/tests/BaasTestSupport.h"
#include "runtime/async/SteppedDelayClock.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/gameserver/LocalGameServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace baastest {

class LocalServerFixture : public hftest::EngineFixture {
protected:
    static constexpr const char* kServerKey = "local-test-key";

    void SetUp() override {
        hftest::EngineFixture::SetUp();
        StartServer(gameserver::local::LocalGameServerOptions(kServerKey));
        SetUpManager();
    }

    void StartServer(gameserver::local::LocalGameServerOptions options) {
        server = gameserver::local::LocalGameServer::Start(std::move(options));
    }

    // After a restart the manager is a new one: give it the logger, the entry and the clock again.
    void SetUpManager(const std::string& key = kServerKey) {
        handler = std::make_shared<RecordingLogHandler>();
        auto* manager = online::BaaSManager::Instance();
        manager->Logger().set_LogHandler(handler);
        manager->Logger().set_FilterLevel(online::LogLevel::Verbose);
        online::NakamaServerEntry entry;
        entry.serverName = "local";
        entry.host = server->Host();
        entry.port = server->Port();
        entry.serverKey = key;
        online::NakamaSettings::Editable()->servers = {entry};
        online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::None);
        manager->Server().set_DelayClock(retryClock);
        manager->Setup("local");
    }

    template <class T> T Await(const async::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        if (!task.IsCompletedSuccessfully()) {
            ADD_FAILURE() << "task did not succeed";
            throw std::runtime_error("task did not succeed");
        }
        return task.Result();
    }

    std::unique_ptr<gameserver::local::LocalGameServer> server;
    std::shared_ptr<async::SteppedDelayClock> retryClock = std::make_shared<async::SteppedDelayClock>();
    std::shared_ptr<RecordingLogHandler> handler;
};

} // namespace baastest
