// Friends and their scores over the real database: the friend to beat next, the friend queries,
// the picture warm-up after a sync that brings friends, and the remote image cache against the
// local server's image storage.
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/net/tests/SocialTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"
#include "runtime/engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fw::socialnettest {
namespace {

using SocialRelationshipsTest = SocialModelsTest;

// Seeds friend, score and picture rows, then checks what the relationship, score and image classes
// answer from them. The friend tests write rows first and fetch the models afterwards, or dispatch
// a sync signal that names the changed table. The image tests share a fixture with a local HTTP
// server whose request counts tell a download from a load out of the cache file. Requests and
// downloads finish over stepped frames, so results are checked after stepping until a condition
// holds.
TEST_F(SocialRelationshipsTest, TheNextFriendIsTheLowestScoreStillReachingThePlayersElseTheBestBelow) {
    const struct {
        const char* name;
        int own;
        std::vector<std::pair<std::string, int>> friends; // in table order
        const char* expected;
    } cases[] = {
        {"lowest reaching, last among equals", 100, {{"A", 150}, {"B", 120}, {"C", 120}, {"D", 90}}, "C"},
        {"best below, first among equals", 100, {{"D", 90}, {"E", 90}, {"F", 50}}, "D"},
        {"an equal score reaches", 100, {{"G", 130}, {"H", 100}, {"I", 99}}, "H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the friends of the previous case have to go first.
        // Otherwise friend C with 120 would still be a candidate in the third case, where H with
        // 100 is expected.
        db->ClearSharedStateTable(RelationshipStateData::TABLE_NAME);
        for (const auto& [id, score] : c.friends) {
            SeedFriend(id, score);
        }
        SetTopScore(c.own);
        // Rebinding makes the next Get build new models, so the answer comes from the rows and the
        // top score set above and not from an instance kept from the previous case.
        binder.Unbind<RelationshipStateModel>();
        binder.Unbind<ProgressStateModel>();
        binder.Bind<ProgressStateModel>().ToSingleton();
        binder.Bind<RelationshipStateModel>().ToSingleton();
        auto next = Get<RelationshipStateModel>()->GetNextFriendByScore();
        ASSERT_TRUE(next.has_value());
        // In the first case 150, 120 and 120 reach the player's 100; 120 is the lowest of them and
        // C is the later of its two holders. In the second nobody reaches 100, so the best score
        // below it, 90, decides and the earlier holder D wins.
        EXPECT_EQ(next->id, c.expected);
    }
    // With no friends at all the answer is an empty optional and a log line, not a default friend.
    // The progress model stays bound, as its score plays no part here.
    db->ClearSharedStateTable(RelationshipStateData::TABLE_NAME);
    binder.Unbind<RelationshipStateModel>();
    binder.Bind<RelationshipStateModel>().ToSingleton();
    EXPECT_FALSE(Get<RelationshipStateModel>()->GetNextFriendByScore().has_value());
    ExpectLogContains("RelationshipStateModel.GetNextFriendByScore - Could not find any friends");
}

// Covers the plain getters. Unknown friends and absent values read as empty strings, while the
// score model separates a level without a row (no value) from a level whose stored list is empty
// (a value holding no scores).
TEST_F(SocialRelationshipsTest, FriendQueriesReadTheStoredRowsAndScoresTellAMissingLevelFromAnEmptyOne) {
    SeedFriend("7", 300, 12, "https://cdn.example/7.png", "gc-7");
    SeedFriend("8", 10, 0);
    // Level 5 has a row with an empty list, level 6 a row with one score, and level 4 is left
    // without a row. These are the three states told apart below.
    db->SaveSharedState(RelationshipScoreStateData::TABLE_NAME, "5", R"({"id":"5","scores":[]})");
    db->SaveSharedState(RelationshipScoreStateData::TABLE_NAME, "6",
                        R"({"id":"6","scores":[{"playerId":"7","score":55}]})");
    auto friends = Get<RelationshipStateModel>();
    EXPECT_EQ(friends->GetFriendCount(), 2);
    EXPECT_EQ(friends->GetFriendName("7"), "Friend 7");
    EXPECT_EQ(friends->GetFriendMaxLevel("7"), 12);
    EXPECT_EQ(friends->GetFriendTopScore("7"), 300);
    EXPECT_EQ(friends->GetFriendImage("7"), "https://cdn.example/7.png");
    EXPECT_EQ(friends->GetFriendImage("8"), "");
    // The first listed identity, though it is not the social network's.
    EXPECT_EQ(friends->GetFriendFBNetworkId("7"), "gc-7");
    // Friend 8 was seeded without a picture or a network id, so both read as empty. An id that is
    // not in the table gives an empty name in the same way.
    EXPECT_EQ(friends->GetFriendFBNetworkId("8"), "");
    EXPECT_EQ(friends->GetFriendName("missing"), "");

    auto scores = Get<RelationshipScoreStateModel>();
    EXPECT_FALSE(scores->GetScores("4").has_value());
    ASSERT_TRUE(scores->GetScores("5").has_value());
    EXPECT_TRUE(scores->GetScores("5")->empty());
    ASSERT_EQ(scores->GetScores("6")->size(), 1u);
    EXPECT_EQ(scores->GetScores("6")->front().ToString(), "[ScoreData: playerId=7, score=55]");
}

// The load lines of the friends and their scores name the rows, not the friends' ids.
TEST_F(SocialRelationshipsTest, TheLoadLinesShowNoFriendsId) {
    SeedFriend("fr-9Kd3Lm7Qp2Xs5Vb8", 300, 12, "https://cdn.example/7.png", "gc-Zr4Tn8Wq1Yh6Je3");
    db->SaveSharedState(RelationshipScoreStateData::TABLE_NAME, "lv-1",
                        R"({"id":"lv-1","scores":[{"playerId":"fr-9Kd3Lm7Qp2Xs5Vb8","score":55}]})");
    // Drops what the seeding logged, so the lines checked below come from the two models being
    // fetched and read.
    ClearLog();
    ASSERT_EQ(Get<RelationshipStateModel>()->GetFriendCount(), 1);
    ASSERT_TRUE(Get<RelationshipScoreStateModel>()->GetScores("lv-1").has_value());
    // Proves that load lines were written. Without it the search below would also pass on an empty
    // log.
    ExpectLogContains("LOAD SHAREDSTATE (");
    // The seeded friend's display name is "Friend <id>": a name is no secret, so it is left out here.
    const std::string name = "name=Friend fr-9Kd3Lm7Qp2Xs5Vb8";
    // These are inner parts of the two seeded ids. Searching for them and not for the whole id
    // also catches a line that cuts off the ends, yet allows a masked form that keeps a few
    // characters at each end.
    for (const char* middle : {"9Kd3Lm7Qp2Xs", "Zr4Tn8Wq1Yh6"}) {
        for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error}) {
            for (std::string line : LogMessages(type)) {
                // The display name contains the friend's id, so each occurrence is cut out before
                // the search. The loop variable is a copy, which leaves the recorded log
                // unchanged.
                for (auto at = line.find(name); at != std::string::npos; at = line.find(name)) {
                    line.erase(at, name.size());
                }
                EXPECT_EQ(line.find(middle), std::string::npos) << line;
            }
        }
    }
}

TEST_F(SocialRelationshipsTest, ASyncThatBringsFriendsWarmsTheirPicturesOnceAndOtherTablesRaiseNothing) {
    hftest::FrameworkServer server;
    hftest::FrameworkSocialRoutes routes(server);
    const std::string picture = SocialPictureBytes();
    ASSERT_FALSE(picture.empty());
    routes.PutImage("pics", "a.png", picture);
    routes.PutImage("pics", "b.png", picture);
    // Fetched before any friend is seeded, so the same instance has to show the three new friends
    // once the sync signal has been dispatched.
    auto friends = Get<RelationshipStateModel>();
    int updates = 0;
    Get<RelationshipsUpdateSignal>()->AddListener([&] { ++updates; });

    // A sync that names another table must leave the friends' signal silent, hence a count of 0
    // before the real one.
    Get<SyncSharedStateSignal>()->Dispatch(std::vector<std::string>{"level_state"});
    EXPECT_EQ(updates, 0);

    SeedFriend("1", 10, 1, routes.StorageUrl() + "/pics/a.png");
    // A friend without a picture sits between two that have one, so the empty address must not
    // stop the warm-up before it reaches b.png.
    SeedFriend("2", 10, 1, "");
    SeedFriend("3", 10, 1, routes.StorageUrl() + "/pics/b.png");
    Get<SyncSharedStateSignal>()->Dispatch(std::vector<std::string>{RelationshipStateData::TABLE_NAME});
    // One signal for the whole sync, not one for each of the three friends.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(friends->GetFriendCount(), 3);
    const std::string cacheA = RemoteImageService::CachePath(routes.StorageUrl() + "/pics/a.png");
    const std::string cacheB = RemoteImageService::CachePath(routes.StorageUrl() + "/pics/b.png");
    // The downloads run on after the dispatch returns, so the test steps until both cache files
    // are there before it counts requests.
    ASSERT_TRUE(
        StepUntil([&] { return std::filesystem::exists(cacheA) && std::filesystem::exists(cacheB); }));
    EXPECT_EQ(routes.ImageRequests("pics", "a.png"), 1);
    EXPECT_EQ(routes.ImageRequests("pics", "b.png"), 1);
    // Read in binary mode, because a text mode stream may translate line ends on some platforms
    // and the comparison is byte for byte.
    std::ifstream in(cacheA, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), picture);
}

// Fixture for remote image loads. The server is declared before the routes because members are
// built in that order and the routes take the server in their initializer; they are destroyed in
// the reverse order.
class SocialImageTest : public SocialModelsTest {
protected:
    // Loads and steps until the request is done.
    std::shared_ptr<engine::WebRequest> Load(const AssetData& asset) {
        auto request = Get<RemoteImageService>()->LoadRemoteImage(asset);
        // An EXPECT and not an ASSERT, since the fatal form needs a function that returns void.
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
        // One more frame gives the service time to act on the finished request, as callers look at
        // cache files and log lines right after this returns.
        StepFrames(1);
        return request;
    }
    void TearDown() override {
        // The development flag is global state that the address test changes, so it is put back
        // before the next test runs.
        BuildSettings::Reset();
        SocialModelsTest::TearDown();
    }
    hftest::FrameworkServer server;
    hftest::FrameworkSocialRoutes routes{server};
};

TEST_F(SocialImageTest, AStorageImageIsDownloadedOnceAndThenServedFromItsCacheFile) {
    const std::string picture = SocialPictureBytes();
    routes.PutImage("b1", "banner_1.png", picture);
    auto images = Get<RemoteImageService>();
    images->bucketId = "b1";
    images->set_StorageServer(routes.StorageUrl());
    // The bucket id is appended to the server address as a path segment, and the asset's value
    // then follows as the file name.
    EXPECT_EQ(images->StorageUrl(), routes.StorageUrl() + "/b1");
    const std::string address = routes.StorageUrl() + "/b1/banner_1.png";
    const std::string path = RemoteImageService::CachePath(address);
    // A plain name whatever the address holds: the hex SHA-256 of it.
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), persistentDataPath());
    // SHA-256 gives 256 bits, and at four bits for each hex digit that makes 64 characters.
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);

    auto first = Load({"banner", AssetType::ServerImage, "banner_1.png"});
    EXPECT_EQ(first->url(), address);
    EXPECT_EQ(first->result(), engine::WebRequest::Result::Success);
    ExpectLogContains("RemoteImageService - SAVING DONE  " + address + " to " + path);
    ASSERT_TRUE(std::filesystem::exists(path));

    ClearLog();
    auto second = Load({"banner", AssetType::ServerImage, "banner_1.png"});
    // The second load of the same asset reads the file, which shows in the address of its request.
    // The content must still decode as a texture.
    EXPECT_EQ(second->url(), "file://" + path);
    EXPECT_EQ(second->downloadHandler()->data().size(), picture.size());
    EXPECT_TRUE(engine::DownloadHandlerTexture::GetContent(*second));
    ExpectLogContains("RemoteImageService - TRYING FROM CACHE " + address + "  file file://" + path);
    ExpectLogContains("RemoteImageService - SUCCESS CACHE LOAD OF file://" + path);
    EXPECT_EQ(routes.ImageRequests("b1", "banner_1.png"), 1);

    // An Image asset's value is the address itself, cached under the same name.
    Load({"direct", AssetType::Image, address});
    // The count stays at 1: the full address hashes to the name already on disk, so the different
    // asset type does not cause another download.
    EXPECT_EQ(routes.ImageRequests("b1", "banner_1.png"), 1);
}

TEST_F(SocialImageTest, FailedLoadsWriteNoCacheFileAndABrokenCacheFileIsDroppedForTheNextDownload) {
    auto images = Get<RemoteImageService>();
    images->bucketId = "b1";
    images->set_StorageServer(routes.StorageUrl());
    const std::string missing = routes.StorageUrl() + "/b1/missing.png";
    auto failed = Load({"m", AssetType::ServerImage, "missing.png"});
    EXPECT_NE(failed->result(), engine::WebRequest::Result::Success);
    // An error answer must not be saved, or the next load would take it from the cache as if it
    // were the picture.
    EXPECT_FALSE(std::filesystem::exists(RemoteImageService::CachePath(missing)));
    ExpectLogContains("RemoteImageService - WWW ERROR ");

    auto other = Load({"t", AssetType::String, "hello"});
    EXPECT_NE(other->result(), engine::WebRequest::Result::Success);
    ExpectLogContains("Attempting to loading remote image which is not of ServerImage type");
    // A refused asset must not leave a file behind under the name computed from an empty address
    // either.
    EXPECT_FALSE(std::filesystem::exists(RemoteImageService::CachePath("")));

    // Bytes that are no picture are kept as downloaded; the load from that file drops it.
    routes.PutImage("b1", "text.png", "no picture");
    const std::string textPath = RemoteImageService::CachePath(routes.StorageUrl() + "/b1/text.png");
    Load({"t", AssetType::ServerImage, "text.png"});
    EXPECT_TRUE(std::filesystem::exists(textPath));
    Load({"t", AssetType::ServerImage, "text.png"});
    EXPECT_FALSE(std::filesystem::exists(textPath));
    Load({"t", AssetType::ServerImage, "text.png"});
    // Two downloads for three loads: the first fetches and stores the text, the second reads the
    // file, finds no picture and deletes it, and the third has to fetch again.
    EXPECT_EQ(routes.ImageRequests("b1", "text.png"), 2);

    routes.PutImage("b1", "p.png", SocialPictureBytes());
    const std::string address = routes.StorageUrl() + "/b1/p.png";
    const std::string path = RemoteImageService::CachePath(address);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // load below finds the whole file.
    std::ofstream(path, std::ios::binary) << "corrupt";
    auto broken = Load({"p", AssetType::ServerImage, "p.png"});
    EXPECT_FALSE(engine::DownloadHandlerTexture::GetContent(*broken));
    EXPECT_FALSE(std::filesystem::exists(path));
    // The load that meets the broken file does not turn to the server itself. It fails and removes
    // the file, and the load after it downloads.
    EXPECT_EQ(routes.ImageRequests("b1", "p.png"), 0);
    auto fresh = Load({"p", AssetType::ServerImage, "p.png"});
    EXPECT_EQ(routes.ImageRequests("b1", "p.png"), 1);
    EXPECT_TRUE(engine::DownloadHandlerTexture::GetContent(*fresh));
    ASSERT_TRUE(std::filesystem::exists(path));
}

TEST_F(SocialImageTest, OnlyHttpsIsFetchedAndLoopbackHttpOnlyInDevelopmentBuilds) {
    // Https passes with the flag off, and plain http passes for a loopback host with the flag on.
    // The host has to match as a whole, so a name that merely begins with localhost is refused, as
    // are other schemes.
    const struct {
        const char* address;
        bool development;
        bool allowed;
    } cases[] = {
        {"https://cdn.example/a.png", false, true},  {"http://cdn.example/a.png", true, false},
        {"http://127.0.0.1:8080/a.png", true, true}, {"http://127.0.0.1:8080/a.png", false, false},
        {"http://localhost/a.png", true, true},      {"http://localhost.evil.example/a.png", true, false},
        {"file:///etc/passwd", true, false},         {"ftp://cdn.example/a.png", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        BuildSettings::set_DevelopmentBuild(c.development);
        EXPECT_EQ(RemoteImageService::IsAllowedAddress(c.address), c.allowed);
    }
    routes.PutImage("b1", "x.png", "x");
    BuildSettings::set_DevelopmentBuild(false);
    auto refused = Load({"x", AssetType::Image, routes.StorageUrl() + "/b1/x.png"});
    EXPECT_NE(refused->result(), engine::WebRequest::Result::Success);
    // The server counts no request, so the address was turned down before anything was sent.
    EXPECT_EQ(routes.ImageRequests("b1", "x.png"), 0);
}

} // namespace
} // namespace fw::socialnettest
