// The contest outfit lists against the local game server's storage: a player's entries and liked
// works read page by page, handed over in groups with their standings, records that cannot be read
// left out, a load that ends when pages stop coming, the liked page read again after its works
// could not be read, and the device's own lists.

#include "online/client/BaaSManager.h"
#include "online/client/BufferSettings.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaSettings.h"
#include "online/client/tests/BaasTestSupport.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "runtime/async/SteppedDelayClock.h"
#include "testing/engine/EngineFixture.h"
#include "testing/servers/gameserver/LocalGameServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using online::FCOutfitItemData;
using online::FCStorageOutfitDataBase;
namespace local = gameserver::local;

constexpr const char* kOutfitKey = "outfit-lists-key-0042";
constexpr const char* kOther = "user-b";

// Two digits make the keys sort as text in the order of their numbers, for 0 to 39 as used here.
// Without the padding k10 would come before k2 and the expected order would not hold.
std::string WorkKey(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "k%02d", i);
    return buf;
}

// The id is put into the JSON as it is, so it must not contain quotes or backslashes. The file
// path is built from owner and id, for example G/players/user-b/k03.jpg.
std::string WorkJson(const std::string& id) {
    return R"({"work_id":")" + id + R"(","contest_id":"c1","contest_name":"Spring","roleData":"{}","fileUrl":"G/players/)" +
           kOther + "/" + id + R"(.jpg"})";
}

// Runs a game server inside the test and signs a player in through the real client. The lists then
// read records that the test wrote straight into the server's store.
class ContestOutfitListsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The server starts first because its port is needed for the settings entry. The entry
        // carries the same key as the server, and its name is the one Setup looks for below.
        server = local::LocalGameServer::Start(local::LocalGameServerOptions(kOutfitKey));
        online::NakamaServerEntry entry;
        entry.serverName = "local";
        entry.port = server->Port();
        entry.serverKey = kOutfitKey;
        online::NakamaSettings::Editable()->servers.push_back(entry);
        online::BufferSettings::Editable()->bufferMode = online::StorageBufferMode::None;
        auto* client = online::BaaSManager::Instance();
        client->Server().set_DelayClock(std::make_shared<async::SteppedDelayClock>());
        client->Setup("local");
        auto info = Await(client->AuthenticateAsync(baastest::AnonymousSignInfo("device-outfit-a")));
        ASSERT_EQ(info->Status(), online::ResultStatus::Completed) << info->Message();
        client->set_PreferredAuthInfo(info);
        // Kept for the tests that write likes for the signed-in player or compare the device's own
        // record.
        ownId = info->UserId();
    }
    void TearDown() override {
        server.reset();
        hftest::EngineFixture::TearDown();
    }
    // The task only moves on while frames are stepped, so this steps the engine until it has
    // completed and then hands out its result.
    template <class T> T Await(const async::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // A separate overload, as there is no result to return. Being void, it can use ASSERT, which
    // GoogleTest does not allow in a function that returns a value.
    void Await(const async::Task<void>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); })) << "the load ends";
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    // Writes past the client, so a test can store records of another player and also records that
    // the client would not produce.
    void Seed(const std::string& owner, const std::string& collection, const std::string& key, const std::string& value) {
        local::StorageWrite write;
        write.collection = collection;
        write.key = key;
        write.value = value;
        // In Nakama a read permission of 2 means public. Without it the signed-in player could not
        // read the entries of the other one.
        write.permissionRead = 2;
        server->Store().WriteObjects(owner, {write}, true);
    }
    // 40 entries of the other player, each with a standing except the ones named.
    void SeedEntries(const std::vector<int>& withoutStanding, const std::vector<int>& unreadable) {
        for (int i = 0; i < 40; ++i) {
            const std::string id = WorkKey(i);
            const bool bad = std::find(unreadable.begin(), unreadable.end(), i) != unreadable.end();
            // The bad record is valid JSON with a number where the work id should be a text, so it
            // fails when its fields are read and not when it is parsed.
            Seed(kOther, online::FCNakamaKey::Collection_WorkData, id, bad ? R"({"work_id":5})" : WorkJson(id));
            if (std::find(withoutStanding.begin(), withoutStanding.end(), i) == withoutStanding.end()) {
                // Entry i gets rank i + 1 and 10 * i likes, so k03 has rank 4 and 30 likes. An
                // unreadable entry still gets a standing, which leaves its own record as the only
                // reason to skip it.
                Seed(kOther, online::FCNakamaKey::Collection_Work_Performances, id,
                     R"({"rank":)" + std::to_string(i + 1) + R"(,"likes":)" + std::to_string(10 * i) + "}");
            }
        }
    }
    // The same index in both lists belongs to one call of the group callback.
    struct Groups {
        std::vector<std::vector<std::string>> keys;
        std::vector<bool> more;
    };
    Groups Load(FCStorageOutfitDataBase& list, int index, int count) {
        Groups out;
        FCStorageOutfitDataBase::GroupCallback onGroup = [&out](FCStorageOutfitDataBase::OutfitGroup group, bool more) {
            std::vector<std::string> keys;
            for (const FCOutfitItemData& item : *group) {
                // Checked for every item in every test that loads this way: an entry without a
                // standing must not be handed over.
                EXPECT_TRUE(item.rankData.has_value()) << item.key;
                keys.push_back(item.key);
            }
            out.keys.push_back(keys);
            out.more.push_back(more);
        };
        // The callback writes into the local result by reference, so the load has to end before
        // this function returns.
        Await(list.GetRangeWithRankAsync(index, count, onGroup));
        return out;
    }

    std::unique_ptr<local::LocalGameServer> server;
    std::string ownId;
};

// Of 40 entries, k05 has no standing and k10 cannot be read, which leaves 38. They arrive as a
// group of 32 and one of 6, and only the last group says that nothing more follows.
TEST_F(ContestOutfitListsTest, EntriesComeInGroupsWithStandingsAndUnreadableOnesLeftOut) {
    SeedEntries({5}, {10});
    online::FCStorageUsedData used;
    used.userID = kOther;
    const Groups groups = Load(used, 0, 50);
    ASSERT_EQ(groups.keys.size(), 2u);
    EXPECT_EQ(groups.keys[0].size(), 32u);
    EXPECT_EQ(groups.keys[1].size(), 6u);
    EXPECT_EQ(groups.more, (std::vector<bool>{true, false}));
    std::vector<std::string> all;
    for (const auto& g : groups.keys) {
        all.insert(all.end(), g.begin(), g.end());
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        // Skips the same two numbers that were given to SeedEntries above; the two places have to
        // be changed together.
        if (i != 5 && i != 10) {
            expected.push_back(WorkKey(i));
        }
    }
    EXPECT_EQ(all, expected) << "each once, in the server's order, none skipped";
    ASSERT_EQ(used.saveList.size(), 38u);
    // Index 3 is still k03, because the first entry left out is k05; from there on index and
    // number differ.
    EXPECT_EQ(used.saveList[3].rankData->rank, 4);
    EXPECT_EQ(used.saveList[3].rankData->likes, 30);
    EXPECT_EQ(used.saveList[3].workData.fileUrl, std::string("G/players/") + kOther + "/k03.jpg");
    // An empty cursor after a load means that the server has no further page.
    EXPECT_FALSE(used.cursor.has_value());
    // Everything is saved now: a further load reads from the device only.
    const int listed = server->Faults().CallCount("GET /v2/storage/*");
    // Five entries come back while the number of list calls on the server stays the same.
    EXPECT_EQ(Load(used, 0, 5).keys.at(0).size(), 5u);
    EXPECT_EQ(server->Faults().CallCount("GET /v2/storage/*"), listed);
}

// A failing page must end the load without losing the place in the list. The cursor is copied
// before the failure and compared after it.
TEST_F(ContestOutfitListsTest, ALoadEndsWhenThePagesStopComing) {
    SeedEntries({}, {});
    online::FCStorageUsedData used;
    used.userID = kOther;
    ASSERT_EQ(Load(used, 0, 10).keys.at(0).size(), 10u);
    ASSERT_TRUE(used.cursor.has_value());
    const std::optional<std::string> cursor = used.cursor;
    // So many failures are lined up that repeated attempts within one load cannot get through
    // either.
    server->Faults().FailNext("GET /v2/storage/*", 400, 1000);
    const Groups failed = Load(used, 10, 32);
    // The callback still runs once, with an empty group, so the caller learns that the load is
    // over.
    ASSERT_EQ(failed.keys.size(), 1u);
    EXPECT_TRUE(failed.keys[0].empty());
    EXPECT_EQ(failed.more, std::vector<bool>{true}) << "the cursor stays, so more can be loaded";
    EXPECT_EQ(used.cursor, cursor);
    server->Faults().Clear();
    // The same range is asked for again. It gives k10 to k39, which are 30 entries and fewer than
    // the 32 wanted, so this time nothing more follows.
    const Groups resumed = Load(used, 10, 32);
    ASSERT_EQ(resumed.keys.size(), 1u);
    EXPECT_EQ(resumed.keys[0].front(), "k10");
    EXPECT_EQ(resumed.keys[0].back(), "k39");
    EXPECT_EQ(resumed.more, std::vector<bool>{false});
}

// No entry has a standing, so the wanted 32 can never be reached. The load has to stop when the
// pages run out and report one empty group.
TEST_F(ContestOutfitListsTest, ALoadOfPagesWithoutStandingsEnds) {
    std::vector<int> none;
    for (int i = 0; i < 40; ++i) {
        none.push_back(i);
    }
    SeedEntries(none, {});
    online::FCStorageUsedData used;
    used.userID = kOther;
    const Groups groups = Load(used, 0, 32);
    ASSERT_EQ(groups.keys.size(), 1u);
    EXPECT_TRUE(groups.keys[0].empty());
    EXPECT_TRUE(used.saveList.empty());
}

TEST_F(ContestOutfitListsTest, LikedWorksOncePerWorkAndThePageIsReadAgainAfterAFailedWorkRead) {
    SeedEntries({}, {});
    struct Like {
        const char* key;
        std::string value;
    };
    // In key order, a1 and a2 like the same work, a3 names a work that does not exist and a4 has a
    // list where the work id belongs. A page of five therefore holds two usable works, k01 and
    // k02, and a6 is left for the next page.
    const std::vector<Like> likes = {
        {"a1", R"({"contestId":"c1","workId":"k01","userId":"user-b"})"},
        {"a2", R"({"contestId":"c1","workId":"k01","userId":"user-b"})"},
        {"a3", R"({"contestId":"c1","workId":"gone","userId":"user-b"})"},
        {"a4", R"({"workId":[1],"userId":"user-b"})"},
        {"a5", R"({"contestId":"c1","workId":"k02","userId":"user-b"})"},
        {"a6", R"({"contestId":"c1","workId":"k03","userId":"user-b"})"},
    };
    for (const Like& like : likes) {
        Seed(ownId, online::FCNakamaKey::Collection_LikedData, like.key, like.value);
    }
    online::FCStorageLikedData liked;
    liked.userID = ownId;
    // Only the POST request, which reads the works, is made to fail; the list of likes comes by
    // GET and still arrives. The page as a whole then counts as failed and gives null.
    server->Faults().FailNext("POST /v2/storage", 400, 1000);
    EXPECT_EQ(Await(liked.RequestAsync(5)), nullptr);
    EXPECT_FALSE(liked.cursor.has_value()) << "the cursor moves only after the works were read";
    server->Faults().Clear();
    auto page = Await(liked.RequestAsync(5));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->size(), 2u) << "one item per work; a gone work and a bad record yield none";
    EXPECT_EQ((*page)[0].key, "a1");
    EXPECT_EQ((*page)[0].workData.work_id, "k01");
    // The item carries the id of the player who made the work, not of the one who liked it.
    EXPECT_EQ((*page)[0].userID, kOther);
    EXPECT_EQ((*page)[1].key, "a5");
    ASSERT_TRUE(liked.cursor.has_value());
    // The second page continues after a5 and holds only a6. The cursor is then empty, and the
    // saved list has the 2 + 1 items of both pages.
    auto last = Await(liked.RequestAsync(5));
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->size(), 1u);
    EXPECT_EQ((*last)[0].workData.work_id, "k03");
    EXPECT_FALSE(liked.cursor.has_value());
    EXPECT_EQ(liked.saveList.size(), 3u);
}

TEST_F(ContestOutfitListsTest, TheDevicesOwnListsAndInsert) {
    online::FCNakamaKey::set_UserID("");
    online::PlayerOutfitDataCache cache;
    // An empty id has no record of its own to share, so two calls give two objects. The player's
    // own id leads to the same object as PlayerData, and another player's id gives the same record
    // each time.
    EXPECT_NE(cache.GetOutfitData(""), cache.GetOutfitData("")) << "a new record at every call";
    EXPECT_EQ(cache.GetOutfitData(ownId), cache.PlayerData());
    EXPECT_EQ(cache.PlayerData()->usedData->userID, ownId);
    EXPECT_EQ(cache.GetOutfitData(kOther), cache.GetOutfitData(kOther));
    FCOutfitItemData entry;
    entry.workData.work_id = "w-new";
    entry.key = "w-new";
    cache.AddOutfitData(online::PlayerDataType::Used, entry);
    EXPECT_TRUE(cache.PlayerData()->usedData->saveList.empty()) << "a list never read stays empty";

    auto& used = *cache.PlayerData()->usedData;
    // The list now counts as read, so inserting works. The entry is already at index 1: w0, w-new,
    // w2 becomes w-new, w0, w2. The old one is taken out, so the length stays 3.
    used.saveList.resize(3);
    used.saveList[0].workData.work_id = "w0";
    used.saveList[1].workData.work_id = "w-new";
    used.saveList[2].workData.work_id = "w2";
    cache.AddOutfitData(online::PlayerDataType::Used, entry);
    ASSERT_EQ(used.saveList.size(), 3u);
    EXPECT_EQ(used.saveList[0].workData.work_id, "w-new");
    EXPECT_EQ(used.saveList[1].workData.work_id, "w0");
    EXPECT_EQ(used.saveList[2].workData.work_id, "w2");
    // An entry for the wardrobe leaves the list of used outfits at its length.
    cache.AddOutfitData(online::PlayerDataType::Wardrobe, entry);
    EXPECT_EQ(used.saveList.size(), 3u);
}

} // namespace
