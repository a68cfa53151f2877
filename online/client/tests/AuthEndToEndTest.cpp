// The road the cloud save takes at start-up, against the local game server: set-up from the
// deployment's override file, authentication, and the preferred session kept across a restart.

#include "online/client/BaaSManager.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/tests/BaasTestSupport.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/io/File.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/gameserver/LocalGameServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using online::BaaSManager;

// Follows one player's session from a fresh set-up through sign-in and saving to a restarted
// engine that takes it up again. The fixture starts a local game server and writes an override
// file with its port and this key, so the client finds the server through the file alone. The
// streaming folder has to be configured before the client starts, both at first and after the
// restart. One log handler serves both runs, and at the end its text and the engine's log are
// searched for the key and the session token.
constexpr const char* kE2eKey = "e2e-deployment-key-0042";

class AuthEndToEndTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // Started before the file is written, since the file needs the port the server got.
        server =
            gameserver::local::LocalGameServer::Start(gameserver::local::LocalGameServerOptions(kE2eKey));
        streaming = tempRoot() / "streaming";
        std::filesystem::create_directories(streaming / "mw_baas");
        // Each settings module is a JSON text held as a string inside the outer JSON object, so
        // its quotes need backslashes. The raw literals keep those backslashes: with port 5000 the
        // file holds \"port\":5000, which reads as "port":5000 once the outer string is decoded.
        const std::string module =
            R"({\"settings\":{\"servers\":[{\"serverName\":\"local\",\"scheme\":\"http\",)"
            R"(\"host\":\"127.0.0.1\",\"port\":)" +
            std::to_string(server->Port()) + R"(,\"serverKey\":\")" + kE2eKey +
            R"(\"}],\"autoRefreshSession\":true}})";
        const std::string buffer = R"({\"settings\":{\"bufferMode\":0}})";
        ASSERT_TRUE(engine::File::WriteAllText((streaming / "mw_baas/baas_settings.json").string(),
                                               R"({"online::NakamaSettings": ")" + module +
                                                   R"(", "online::BufferSettings": ")" + buffer + R"("})"));
        UseStreamingFolder();
    }

    // Passes all three paths in one object, keeping the fixture's persistent and cache folders and
    // changing only the streaming one.
    void UseStreamingFolder() {
        engine::ApplicationPaths paths;
        paths.persistentDataPath = persistentDataPath().string();
        paths.temporaryCachePath = temporaryCachePath().string();
        paths.streamingAssetsPath = streaming.string();
        engine::Application::Configure(paths);
    }

    // The log handler and delay clock go in before Setup, so set-up itself is already recorded.
    // The name "local" has to match the serverName in the override file. Nothing here keeps hold
    // of the stepped clock to advance it, so a request that fell back to a delayed retry would
    // stay waiting.
    void StartClient() {
        BaaSManager::Instance()->Logger().set_LogHandler(handler);
        BaaSManager::Instance()->Server().set_DelayClock(std::make_shared<async::SteppedDelayClock>());
        BaaSManager::Instance()->Setup("local");
    }

    // Returns a value, so it cannot use ASSERT, which needs a void function. A task that is
    // unfinished or failed has no result to hand out, and the exception ends the test there.
    template <class T> T Await(const async::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        if (!task.IsCompletedSuccessfully()) {
            throw std::runtime_error("task did not succeed");
        }
        return task.Result();
    }

    std::unique_ptr<gameserver::local::LocalGameServer> server;
    std::filesystem::path streaming;
    std::shared_ptr<baastest::RecordingLogHandler> handler =
        std::make_shared<baastest::RecordingLogHandler>();
};

TEST_F(AuthEndToEndTest, SignedInSessionIsRestoredAfterARestartAndTheServerTakesIt) {
    StartClient();
    ASSERT_TRUE(BaaSManager::Instance()->Server().Client());
    EXPECT_TRUE(BaaSManager::Instance()->Server().Client()->AutoRefreshSession());
    ExpectLogContains("override by json: ");

    auto info =
        Await(BaaSManager::Instance()->AuthenticateAsync(baastest::AnonymousSignInfo("device-e2e-00042")));
    ASSERT_EQ(info->Status(), online::ResultStatus::Completed) << info->Message();
    // Kept as a plain string to compare with after the restart.
    const std::string userId = info->UserId();
    // The signed-in session has to be made the preferred one before saving, as that is what the
    // second run reads back.
    BaaSManager::Instance()->set_PreferredAuthInfo(info);
    BaaSManager::Instance()->SavePrefs();

    RestartEngine();
    UseStreamingFolder();
    StartClient();
    // No sign-in is made in this run, so a session found here can only come from what was saved.
    // The manager is fetched anew after the restart.
    auto restored =
        std::dynamic_pointer_cast<online::NakamaAuthInfo>(BaaSManager::Instance()->PreferredAuthInfo());
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->Status(), online::ResultStatus::Completed);
    EXPECT_EQ(restored->UserId(), userId);
    // The restored token is the server's: an account call with it is answered.
    auto account = Await(BaaSManager::Instance()->Server().Client()->GetAccountAsync(restored->Session()));
    EXPECT_EQ(account.user.id, userId);

    // Neither the deployment key nor the session token reached a log line.
    const std::string token = restored->Session()->AuthToken();
    // Both records are searched, the engine's log here and the client's own handler below, which
    // has collected lines since before the restart.
    for (const auto& line : log().Lines()) {
        EXPECT_EQ(line.message.find(kE2eKey), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(token), std::string::npos) << line.message;
    }
    EXPECT_EQ(handler->AllText().find(kE2eKey), std::string::npos);
    EXPECT_EQ(handler->AllText().find(token), std::string::npos);
}

} // namespace
