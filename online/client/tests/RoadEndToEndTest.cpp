// The client's main road against the local game server, the way the game walks it: set-up from the
// deployment's override file, a persistent anonymous sign-in, authentication, the session sealed in
// the prefs and restored after a restart, buffered saves uploaded by the pass, a merged read, a
// remote procedure, the leaderboard and the kick-out between two devices of the account.

#include "online/client/BaaSManager.h"
#include "online/client/IServerStorageReadInfo.h"
#include "online/client/IServerStorageWriteInfo.h"
#include "online/client/Kicker.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaConnector.h"
#include "online/client/NakamaServer.h"
#include "online/client/PersistentAnonymousSigner.h"
#include "online/client/WWWRPC.h"
#include "online/client/WriteBufferedStorage.h"
#include "online/client/tests/BaasTestSupport.h"
#include "online/client/tests/KickTestSupport.h"
#include "online/client/tests/StorageServerSupport.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/gameserver/Session.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/gameserver/LocalGameServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

namespace {

using online::BaaSManager;
using online::ResultStatus;
using online::SignMode;

constexpr const char* kRoadKey = "road-deployment-key-7731";

class RoadEndToEndTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        server =
            gameserver::local::LocalGameServer::Start(gameserver::local::LocalGameServerOptions(kRoadKey));
        streaming = tempRoot() / "streaming";
        std::filesystem::create_directories(streaming / "mw_baas");
        const std::string module =
            R"({\"settings\":{\"servers\":[{\"serverName\":\"local\",\"scheme\":\"http\",)"
            R"(\"host\":\"127.0.0.1\",\"port\":)" +
            std::to_string(server->Port()) + R"(,\"serverKey\":\")" + kRoadKey +
            R"(\"}],\"autoRefreshSession\":true}})";
        const std::string buffer =
            R"({\"settings\":{\"bufferMode\":1,\"uploadInterval\":10.0,\"retryInterval\":10.0}})";
        ASSERT_TRUE(engine::File::WriteAllText((streaming / "mw_baas/baas_settings.json").string(),
                                               R"({"online::NakamaSettings": ")" + module +
                                                   R"(", "online::BufferSettings": ")" + buffer + R"("})"));
        StartGame();
    }

    void TearDown() override {
        server.reset();
        hftest::EngineFixture::TearDown();
    }

    // What the game does at each start: the paths, then the facade's set-up and its signer.
    void StartGame() {
        engine::ApplicationPaths paths;
        paths.persistentDataPath = persistentDataPath().string();
        paths.temporaryCachePath = temporaryCachePath().string();
        paths.streamingAssetsPath = streaming.string();
        engine::Application::Configure(paths);
        retryClock = std::make_shared<async::SteppedDelayClock>();
        Manager().Logger().set_LogHandler(handler);
        Manager().Logger().set_FilterLevel(online::LogLevel::Verbose);
        Manager().Server().set_DelayClock(retryClock);
        Manager().Setup("local");
        Manager().RegisterSigner(SignMode::PersistentAnonymous);
    }

    static BaaSManager& Manager() { return *BaaSManager::Instance(); }


    // Signs in as the device's persistent anonymous player and makes the session the preferred one.
    std::shared_ptr<online::IServerAuthInfo> SignInAndAuthenticate() {
        auto signInfo = Await(Manager().SignInAsync(SignMode::PersistentAnonymous, true));
        EXPECT_TRUE(signInfo && signInfo->Status() == ResultStatus::Completed);
        if (!signInfo) {
            return nullptr;
        }
        auto authInfo = Await(Manager().AuthenticateAsync(signInfo));
        EXPECT_EQ(authInfo->Status(), ResultStatus::Completed) << authInfo->Message();
        Manager().set_PreferredAuthInfo(authInfo);
        return authInfo;
    }

    // Frame time until the write buffer's loop starts a pass, then loopback time until it ended;
    // the frame time that passed before the pass started (negative: none started).
    float RoadUploadPass() {
        auto& buffered = *online::WriteBufferedStorage::Instance();
        float stepped = 0.0f;
        while (!buffered.IsBufferUploading() && stepped < 30.0f) {
            StepFrames(1, 0.5f);
            stepped += 0.5f;
        }
        if (!buffered.IsBufferUploading()) {
            return -1.0f;
        }
        EXPECT_TRUE(StepUntil([&] {
            retryClock->Advance(5.0);
            return !buffered.IsBufferUploading();
        }));
        return stepped;
    }

    // What the server itself holds for the user.
    std::string RoadServerValue(const std::string& userId, const std::string& collection, const std::string& key) {
        auto objects = server->Store().ReadObjects(userId, {{collection, key, userId, ""}}, true);
        return objects.empty() ? "<none>" : objects.front().value;
    }

    std::unique_ptr<gameserver::local::LocalGameServer> server;
    std::filesystem::path streaming;
    std::shared_ptr<async::SteppedDelayClock> retryClock;
    std::shared_ptr<baastest::RecordingLogHandler> handler = std::make_shared<baastest::RecordingLogHandler>();
};

TEST_F(RoadEndToEndTest, TheGameSignsInSavesAndPlaysOnlineAcrossARestart) {
    ASSERT_TRUE(Manager().Server().Client()) << "the override file's entry was used";
    ExpectLogContains("override by json: ");

    // --- first start: sign-in and authentication; the id and the session are sealed in the prefs.
    auto first = SignInAndAuthenticate();
    ASSERT_TRUE(first);
    const std::string userId = first->UserId();
    const std::string token = std::dynamic_pointer_cast<online::NakamaAuthInfo>(first)->Session()->AuthToken();
    Manager().SavePrefs();
    const std::string anonymousId = Manager().Prefs().GetString(online::PersistentAnonymousSigner::PrefsKey());
    ASSERT_FALSE(anonymousId.empty());
    const std::string sealedSession = engine::PlayerPrefs::GetString(online::NakamaServer::PREFS_KEY_SESSION);
    ASSERT_FALSE(sealedSession.empty());
    EXPECT_EQ(sealedSession.find(token), std::string::npos) << "the session is stored sealed";
    EXPECT_EQ(engine::PlayerPrefs::GetString(online::PersistentAnonymousSigner::PrefsKey()).find(anonymousId),
              std::string::npos);

    // --- restart: the facade's state goes, the prefs and files stay.
    RestartEngine();
    StartGame();
    auto restored = std::dynamic_pointer_cast<online::NakamaAuthInfo>(Manager().PreferredAuthInfo());
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->Status(), ResultStatus::Completed);
    EXPECT_EQ(restored->UserId(), userId);
    EXPECT_EQ(restored->Session()->AuthToken(), token);
    // Signing in again is the same player on the server.
    auto again = SignInAndAuthenticate();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->UserId(), userId);

    // --- a buffered save: answered at once, uploaded by the pass after ten seconds of frames.
    std::vector<online::IServerStorage::WriteInfo> written;
    Manager().SubscribeStorageWritten([&](const online::IServerStorage::WriteInfo& info) { written.push_back(info); });
    auto save = Manager().WriteStorageAsync(nullptr, {storagetest::Object("savedata", "main", R"({"level":7})")});
    ASSERT_TRUE(save.IsCompleted()) << "a buffered write does not wait for the network";
    EXPECT_EQ(save.Result()->Status(), ResultStatus::Completed);
    EXPECT_EQ(RoadServerValue(userId, "savedata", "main"), "<none>");
    EXPECT_GE(RoadUploadPass(), 9.5f);
    ASSERT_EQ(written.size(), 1u);
    ASSERT_EQ(written[0]->Status(), ResultStatus::Completed);
    ASSERT_TRUE(written[0]->Ids() && written[0]->Ids()->size() == 1u);
    const std::string version = (*written[0]->Ids())[0]->Version();
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(RoadServerValue(userId, "savedata", "main"), R"({"level":7})");
    EXPECT_EQ(server->Store().ReadObjects(userId, {{"savedata", "main", userId, ""}}, true).at(0).version, version);

    // --- a merged read: one object from the server, one still in the buffer.
    ASSERT_EQ(Manager().WriteStorageAsync(nullptr, {storagetest::Object("savedata", "stable", R"({"horses":3})")})
                  .Result()
                  ->Status(),
              ResultStatus::Completed);
    auto read = Await(Manager().ReadStorageAsync(
        nullptr, {storagetest::IdOf("savedata", "main"), storagetest::IdOf("savedata", "stable")}));
    ASSERT_EQ(read->Status(), ResultStatus::Completed) << read->ToString();
    ASSERT_TRUE(read->Datas());
    std::map<std::string, std::string> values;
    for (const auto& data : *read->Datas()) {
        values[data->Key()] = data->Value();
    }
    EXPECT_EQ(values["main"], R"({"level":7})");
    EXPECT_EQ(values["stable"], R"({"horses":3})");
    EXPECT_EQ(RoadServerValue(userId, "savedata", "stable"), "<none>") << "not uploaded before the next pass";

    // --- a remote procedure through the frame-stepped wait; it sees the caller's user id.
    server->RegisterRpc("daily_gift", [](const gameserver::local::RpcContext& context, const std::string&) {
        return R"({"code":0,"data":{"user":")" + context.userId + R"("}})";
    });
    auto gift = std::make_shared<online::WWWRPC>("daily_gift", "{}");
    ASSERT_TRUE(StepUntil([&] { return !gift->keepWaiting(); }));
    EXPECT_TRUE(gift->Success()) << gift->Message();
    ASSERT_TRUE(gift->syncData() && gift->syncData()->data);
    EXPECT_EQ(gift->syncData()->data->ToJson(), R"({"user":")" + userId + R"("})");

    // --- the leaderboard: the write is on the board the next read shows.
    auto score = Await(Manager().WriteLeaderboardRecordAsync("top_closet", 1250));
    ASSERT_EQ(score->Status(), ResultStatus::Completed) << score->ToString();
    auto board = Await(Manager().ListLeaderboardRecordsAsync("top_closet", std::vector<std::string>{userId}, 10));
    ASSERT_EQ(board->Status(), ResultStatus::Completed) << board->ToString();
    ASSERT_TRUE(board->Records() && board->Records()->size() == 1u);
    EXPECT_EQ(board->Records()->at(0)->OwnerId(), std::optional<std::string>(userId));
    EXPECT_EQ(board->Records()->at(0)->Score(), 1250);
    const auto stored = server->Store().ListRecords("top_closet", {userId}, std::nullopt, "").ownerRecords;
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].score, 1250);

    // --- the kick-out: a second device of the account logs in and signs this one out.
    using RoadKicker = online::Kicker<kicktest::TestKickInfo>;
    RoadKicker thisDevice(userId, kicktest::TestKickInfo("road-device-1", "Phone"));
    RoadKicker otherDevice(userId, kicktest::TestKickInfo("road-device-2", "Tablet"));
    otherDevice.set_Connector(std::make_shared<online::NakamaConnector>(Manager().Server()));
    std::mutex kickMutex;
    std::vector<std::string> kickedBy;
    thisDevice.SubscribeOtherLogin([&](const kicktest::TestKickInfo& info) {
        std::lock_guard lock(kickMutex);
        kickedBy.push_back(info.deviceId);
    });
    EXPECT_TRUE(Await(thisDevice.ListenAsync()));
    // The other device holds a session of its own: its connector connects with the preferred one
    // at the time it listens.
    auto otherSession = Await(Manager().AuthenticateAsync(Manager().GetSignInfo(SignMode::PersistentAnonymous)));
    ASSERT_EQ(otherSession->Status(), ResultStatus::Completed) << otherSession->Message();
    EXPECT_EQ(otherSession->UserId(), userId);
    EXPECT_NE(std::dynamic_pointer_cast<online::NakamaAuthInfo>(otherSession)->Session()->AuthToken(),
              std::dynamic_pointer_cast<online::NakamaAuthInfo>(again)->Session()->AuthToken());
    Manager().set_PreferredAuthInfo(otherSession);
    EXPECT_TRUE(Await(otherDevice.ListenAsync()));
    EXPECT_TRUE(Await(otherDevice.LoginSelfAsync()));
    ASSERT_TRUE(StepUntil([&] {
        std::lock_guard lock(kickMutex);
        return !kickedBy.empty();
    }));
    {
        std::lock_guard lock(kickMutex);
        EXPECT_EQ(kickedBy, std::vector<std::string>{"road-device-2"});
    }
    EXPECT_EQ(server->Presences().OnlineSessions(userId).size(), 2u);
    otherDevice.Dispose();
    thisDevice.Dispose();

    // Neither the deployment key nor the session token reached a log line.
    EXPECT_EQ(handler->AllText().find(kRoadKey), std::string::npos);
    EXPECT_EQ(handler->AllText().find(token), std::string::npos);
}

} // namespace
