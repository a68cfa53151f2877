/*
 * Runs the contest bridges against a real server process on loopback, with every test starting
 * from the same signed-in player. SetUp starts the server, enters its address in the client
 * settings, builds the client, installs the module adapter, renews the bridge's cache and only
 * then signs the player in, because each step needs the ones before it. The helpers sign in
 * further players and write or read their records through the same manager that the bridges use.
 * Manager, bridge and settings are shared instances that outlive a test, so TearDown takes back
 * the user id and the adapter before the server goes.
 */
#pragma once
// The contest world of the game (models, save, contest module, multiplayer bridge) in front of a
// local game server: the player signs in as the server's preferred session and is the contest's
// own user; other players are plain sessions that write their own leaderboard records and profile
// objects. Answers come over loopback: tests wait for tasks by stepping the engine with a bound.

#include "game/dress/tests/FCContestSupport.h"
#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaSettings.h"
#include "online/client/NakamaStorageData.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPLeaderboardAdapter.h"
#include "online/contest/game/MPProfileAdapter.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/contest/module/IBaaSMPAdapter.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"
#include "testing/servers/gameserver/LocalGameServer.h"

#include <memory>
#include <optional>
#include <string>

namespace mpleaderboardtest {

// The module's adapter as far as leaderboards and profiles need it.
class BoardsAdapter : public online::IBaaSMPAdapter {
public:
    // The prefix makes names predictable for tests that register an RPC themselves:
    // GetContestsRewards becomes "t_GetContestsRewards", which the reward test registers on the
    // server.
    std::string GetRpcName(online::MPRpcId rpcId) override { return "t_" + online::MPRpcIdName(rpcId); }
    std::shared_ptr<online::IContestAdapter> ContestAdapter() override { return nullptr; }
    std::shared_ptr<online::ILeaderboardAdapter> LeaderboardAdapter() override { return leaderboard; }
    std::shared_ptr<online::IProfileAdapter> ProfileAdapter() override { return profile; }
    std::shared_ptr<online::IVotingWorkPair> ParseVotingWorkPair(const std::string&) override {
        return nullptr;
    }
    std::string GenerateVotingResultPayload(const std::shared_ptr<online::IVotingWorkPair>&,
                                            const std::string&) override {
        return {};
    }
    std::shared_ptr<online::IVotingWorkData>
    ParseVotingWorkStorageData(const std::shared_ptr<online::IServerStorageData>&) override {
        return nullptr;
    }
    online::ServerStorageIds
    GenerateVotingWorkPairStorageIds(const std::shared_ptr<online::IVotingWorkPair>&) override {
        return {};
    }
    std::shared_ptr<online::IServerStorageData>
    GenerateVotingLikedWorkStorageData(const std::shared_ptr<online::IVotingWorkPair>&,
                                       const std::string&) override {
        return nullptr;
    }
    // Gives a finished task rather than an empty one, so a caller that awaits it goes on at once
    // with false.
    async::Task<bool> OverwriteVotingLikedHistory(std::string, std::string) override {
        return async::Task<bool>::FromResult(false);
    }
    // Answers immediately with a null texture, so a caller waiting for the callback is not left
    // hanging; the error callback is never used.
    void GetTexture(const std::string&, TextureAction onSuccess, ErrorAction) override {
        if (onSuccess) {
            onSuccess(nullptr);
        }
    }
    void SaveTexture(const std::string&, const std::vector<std::uint8_t>&) override {}

    // Both adapters are created once with this object and shared by pointer, so repeated calls
    // hand out the same instances.
    std::shared_ptr<online::MPLeaderboardAdapter> leaderboard =
        std::make_shared<online::MPLeaderboardAdapter>();
    std::shared_ptr<online::MPProfileAdapter> profile = std::make_shared<online::MPProfileAdapter>();
};

class ContestServerTest : public fctest::FCContestWorldTest {
protected:
    // Used for both the server's options and the client's settings entry; the two have to agree
    // for the client to be let in.
    static constexpr const char* kServerKey = "contest-boards-key";

    void SetUp() override {
        FCContestWorldTest::SetUp();
        // Started before the settings entry is filled in, since host and port are read from the
        // running server.
        server =
            gameserver::local::LocalGameServer::Start(gameserver::local::LocalGameServerOptions(kServerKey));
        online::NakamaServerEntry entry;
        entry.serverName = "local";
        entry.scheme = "http";
        entry.host = server->Host();
        entry.port = server->Port();
        entry.serverKey = kServerKey;
        online::NakamaSettings::Editable()->servers.push_back(entry);
        online::BufferSettings::set_StorageBufferMode(online::StorageBufferMode::None);
        Manager().Server().set_DelayClock(clock);
        Manager().Setup("local");
        // A fatal failure here ends this SetUp before SignIn, which dereferences the client.
        ASSERT_TRUE(Manager().Server().Client());
        online::BaaSMPManager::Instance()->set_Adapter(adapter);
        online::BaaSMPBridge::Instance()->InitDataCache();
        own = SignIn("contest-own-device-0001");
        // The preferred session and the stored user id must name the same player. A test that
        // changes the player has to change both, as the wardrobe test does.
        Manager().set_PreferredAuthInfo(own);
        online::FCNakamaKey::set_UserID(own->UserId());
    }

    void TearDown() override {
        // The user id and the adapter are static state, so they are cleared by hand; otherwise the
        // next test would begin with this player's id.
        online::FCNakamaKey::set_UserID("");
        online::BaaSMPManager::Instance()->set_Adapter(nullptr);
        server.reset();
        FCContestWorldTest::TearDown();
    }

    static online::BaaSManager& Manager() { return *online::BaaSManager::Instance(); }
    static online::BaaSMPBridge& Bridge() { return *online::BaaSMPBridge::Instance(); }


    // The device id decides the player: signing in again with the same one gives the same user,
    // which tests use to reach a seeded player a second time. The check is an EXPECT because
    // gtest's ASSERT needs a function that returns void.
    std::shared_ptr<online::NakamaAuthInfo> SignIn(const std::string& deviceId) {
        auto session = Await(Manager().Server().Client()->AuthenticateDeviceAsync(deviceId));
        EXPECT_TRUE(session) << "no session for " << deviceId;
        return std::make_shared<online::NakamaAuthInfo>(session);
    }

    // A record of the player on a board, with its metadata JSON.
    void WriteScore(const std::shared_ptr<online::NakamaAuthInfo>& player, const std::string& board,
                    std::int64_t score, std::optional<std::string> metadata = std::nullopt) {
        // An ASSERT that fails here leaves only this helper; the calling test carries on with the
        // failure recorded.
        auto written = Await(Manager().WriteLeaderboardRecordAsync(board, score, metadata, player));
        ASSERT_TRUE(written);
        ASSERT_EQ(written->Status(), online::ResultStatus::Completed) << written->Message();
    }

    // A profile object of the player, readable by anyone.
    void WriteProfile(const std::shared_ptr<online::NakamaAuthInfo>& player, const std::string& key,
                      const std::string& value, int permissionRead = 2) {
        auto data = std::make_shared<online::NakamaStorageData>("user_profile", key, value);
        // In Nakama's permissions 2 lets anyone read and 1 only the owner; a test passes 1 to hide
        // a record from other players.
        data->permissionRead = permissionRead;
        auto written = Await(Manager().WriteStorageAsync(player, {data}));
        ASSERT_TRUE(written);
        ASSERT_EQ(written->Status(), online::ResultStatus::Completed) << written->Message();
    }

    // The stored value of a player's profile object as another player reads it; none when absent.
    std::optional<std::string> ReadProfile(const std::shared_ptr<online::NakamaAuthInfo>& reader,
                                           const std::string& ownerId, const std::string& key) {
        auto read = Await(Manager().ReadStorageAsync(
            reader, {std::make_shared<online::NakamaStorageId>("user_profile", key, ownerId)}));
        // A failed read is reported as a test failure, while an absent object is a completed read
        // with an empty list, so only the latter gives a quiet nullopt.
        EXPECT_TRUE(read && read->Status() == online::ResultStatus::Completed);
        if (!read || !read->Datas() || read->Datas()->empty()) {
            return std::nullopt;
        }
        // One id was asked for, so the first object is the whole answer.
        return read->Datas()->front()->Value();
    }

    std::shared_ptr<async::SteppedDelayClock> clock = std::make_shared<async::SteppedDelayClock>();
    std::unique_ptr<gameserver::local::LocalGameServer> server;
    std::shared_ptr<BoardsAdapter> adapter = std::make_shared<BoardsAdapter>();
    std::shared_ptr<online::NakamaAuthInfo> own;
};

} // namespace mpleaderboardtest
