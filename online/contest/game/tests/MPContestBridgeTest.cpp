// A contest entry through the contest bridge against the local game server and its image store:
// the four pictures go up as PNGs below the player's folder, the wardrobe, main, latest-entry and
// work records are written, the submit function takes the entry; afterwards the contest counts as
// entered (also in the stored reminder list), the entry is the cached latest entry and heads the
// player's used outfits. A refused submission changes no cache, and the same entry handed in again
// resumes with the same work id.
#include "online/contest/game/MPContestBridge.h"
#include "online/contest/game/MPContestCacheData.h"
#include "online/contest/game/MPContestNotificationData.h"
#include "online/contest/game/MPContestSubmitData.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "online/contest/game/tests/MPContestBridgeTestSupport.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace contestgametest {
namespace {

// Adds a complete contest entry and a view of the cached used outfits, and cleans up the stored
// reminder list and the textures that the entries need.
class MPContestBridgeTest : public ContestGameFixture {
protected:
    void SetUp() override {
        ContestGameFixture::SetUp();
        // The list of entered contests sits in the player preferences, not in the bridge's caches,
        // so InitDataCache is not relied on to empty it. A mark left from an earlier test would
        // spoil the check for an empty list after a refused submission.
        engine::PlayerPrefs::DeleteKey(online::MPContestNotificationData::key_ContestPlayed);
    }
    void TearDown() override {
        // The textures were made after the base SetUp, so they go before the base TearDown.
        for (engine::Texture2D* t : textures_) {
            engine::Object::DestroyImmediate(t);
        }
        ContestGameFixture::TearDown();
    }

    // Builds an entry for the contest the server reports as open. Each call makes a new entry, so
    // a test that wants to resume one has to keep the object and hand it in again.
    online::MPContestSubmitData Entry() {
        auto menu = Await(Bridge().ContestBridge().RequestOpenContestDataAsync());
        EXPECT_TRUE(menu && !menu->contestList.empty());
        online::MPContestSubmitData entry;
        // A method that returns a value cannot use ASSERT, so a missing contest is only recorded
        // as a failure above. The default item keeps front() from being called on an empty list.
        entry.contestData = menu && !menu->contestList.empty() ? menu->contestList.front()
                                                                : online::FashionContestItemData();
        // The loop runs over the addresses of the four picture fields, so each gets a texture of
        // its own. The raw pointer is also kept in textures_, through which TearDown destroys it.
        for (auto* slot : {&entry.texturePhoto, &entry.textureGirl, &entry.textureHorse, &entry.textureLeaderboard}) {
            textures_.push_back(engine::Texture2D::Create(4, 4));
            *slot = engine::Ref<engine::Texture2D>(textures_.back());
        }
        entry.roleData = R"({"girl":{"dress":["hat"]},"horse":{"dress":["saddle"]}})";
        // Comes last, once contest, pictures and role data are filled in. After it the tests read
        // workID and guid from the entry.
        entry.InitWriteData();
        return entry;
    }

    // Gives the work ids in the order of the cached list, so a comparison also shows which entry
    // is at the front.
    std::vector<std::string> UsedOutfits() {
        std::vector<std::string> ids;
        for (const auto& item : Bridge().OutfitDataCache().PlayerData()->usedData->saveList) {
            ids.push_back(item.workData.work_id);
        }
        return ids;
    }

    // The textures made by Entry, kept until TearDown because the entry's pictures refer to them
    // during the whole test.
    std::vector<engine::Texture2D*> textures_;
};

TEST_F(MPContestBridgeTest, AnEntryUploadsItsPicturesWritesItsRecordsAndHeadsTheUsedOutfits) {
    // An earlier entry, already listed by the used-outfits screen.
    auto earlier = std::make_shared<online::NakamaStorageData>(
        "fashioncontest_outfit_data", "000000000009_old",
        R"({"work_id":"000000000009_old","contest_id":"winter","fileUrl":"G/old.jpg"})");
    earlier->set_PermissionRead(2);
    ASSERT_EQ(Await(Manager().WriteStorageWithoutBufferAsync(player, online::ServerStorageDatas{earlier}))->Status(),
              online::ResultStatus::Completed);
    // Loads the earlier entry into the cache before the new one is written. The last check can
    // then show that the new entry is put in front of a filled list and not just fetched along
    // with it.
    ASSERT_TRUE(Await(Bridge().OutfitDataCache().PlayerData()->usedData->RequestAsync(10)));
    ASSERT_EQ(UsedOutfits(), std::vector<std::string>{"000000000009_old"});

    online::MPContestSubmitData entry = Entry();
    // A reference into entry, not a copy, so it is valid only as long as entry lives.
    const std::string& workId = entry.workID;
    // Twelve digits, one separator and a guid of 36 characters make 49.
    ASSERT_EQ(workId.size(), 12u + 1u + 36u);
    EXPECT_TRUE(std::all_of(workId.begin(), workId.begin() + 12, [](char c) { return std::isdigit(c) != 0; }));
    // Index 13 is the first character after the twelve digits and the separator, so the rest has
    // to be the guid itself.
    EXPECT_EQ(workId.substr(13), entry.guid);

    auto result = Await(Bridge().ContestBridge().WriteContestWorkAsync(entry));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->Status, online::MultiplayerWriteResultStatus::Success) << result->message;

    const std::string folder = "G/players/" + player->UserId() + "/";
    // The outfit photo is named by the work id, the other three by the guid alone. The photo's
    // name ends in .jpg although its content is PNG, which is why type and bytes are checked
    // below.
    for (const std::string& path : {folder + "outfits/" + workId + ".jpg", folder + "headicon/girl_" + entry.guid + ".png",
                                    folder + "headicon/horse_" + entry.guid + ".png",
                                    folder + "leaderboard/" + entry.guid + ".png"}) {
        auto image = server->Images().Get(path);
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(image->contentType, "image/png") << path;
        // A PNG file starts with the byte 0x89 and then the letters P, N and G, so the letters are
        // found at positions 1 to 3.
        EXPECT_EQ(image->bytes.substr(1, 3), "PNG") << path;
    }
    const auto work = nlohmann::json::parse(ReadValue("fashioncontest_outfit_data", workId, player->UserId()));
    EXPECT_EQ(work["contest_id"], kContestId);
    // The record holds the path below the image store, without a host. It is the same string under
    // which the picture was found above.
    EXPECT_EQ(work["fileUrl"], folder + "outfits/" + workId + ".jpg");
    EXPECT_EQ(work["roleData"], entry.roleData);
    const auto latest = nlohmann::json::parse(ReadValue("user_profile", "profile_work", player->UserId()));
    EXPECT_EQ(latest["workID"], workId);
    EXPECT_EQ(latest["headicon_girl"], folder + "headicon/girl_" + entry.guid + ".png");
    EXPECT_FALSE(ReadValue("user_profile", "profile_main", player->UserId()).empty());
    EXPECT_TRUE(nlohmann::json::parse(ReadValue("user_profile", "profile_wardrobe", player->UserId()))["ids"].is_array());

    EXPECT_TRUE(Bridge().ContestCache().GetPlayedStatus(kContestId));
    // The preference holds a JSON array as text. With one contest entered it is exactly this
    // string.
    EXPECT_EQ(engine::PlayerPrefs::GetString(online::MPContestNotificationData::key_ContestPlayed), R"(["spring"])");
    ASSERT_TRUE(Bridge().ContestCache().profileWorkData);
    EXPECT_EQ(Bridge().ContestCache().profileWorkData->workID, workId);
    EXPECT_EQ(UsedOutfits(), (std::vector<std::string>{workId, "000000000009_old"}));
}

// Hands in one entry twice, first with the submit function failing, then normally, and compares
// the caches after each attempt.
TEST_F(MPContestBridgeTest, ARefusedSubmissionChangesNoCacheAndTheSameEntryResumesWithItsWorkId) {
    online::MPContestSubmitData entry = Entry();
    // The fault hits just the next call of this function. The uploads and record writes before it
    // go through, and the second attempt meets a working server.
    server->Faults().FailNext("POST /v2/rpc/v1_mp_submit_work", 400);
    auto failed = Await(Bridge().ContestBridge().WriteContestWorkAsync(entry));
    ASSERT_TRUE(failed);
    // The status tells a refused submit function apart from a failed upload or a failed write.
    EXPECT_EQ(failed->Status, online::MultiplayerWriteResultStatus::RpcError);
    EXPECT_FALSE(Bridge().ContestCache().GetPlayedStatus(kContestId));
    EXPECT_FALSE(Bridge().ContestCache().profileWorkData);
    // SetUp deleted the key, so an empty string means that nothing was written since.
    EXPECT_TRUE(engine::PlayerPrefs::GetString(online::MPContestNotificationData::key_ContestPlayed).empty());

    // A marker: the first attempt already stored a picture under this path, and now other bytes
    // take its place. If the second attempt uploaded again, it would overwrite "kept" with a PNG.
    server->Images().Put("G/players/" + player->UserId() + "/outfits/" + entry.workID + ".jpg", "kept", "image/png");
    // It has to be the same object, not a new Entry(), because the picture paths are built from
    // its workID and guid.
    auto resumed = Await(Bridge().ContestBridge().WriteContestWorkAsync(entry));
    ASSERT_TRUE(resumed);
    ASSERT_EQ(resumed->Status, online::MultiplayerWriteResultStatus::Success) << resumed->message;
    EXPECT_EQ(server->Images().Get("G/players/" + player->UserId() + "/outfits/" + entry.workID + ".jpg")->bytes, "kept")
        << "the pictures that went up are not sent again";
    EXPECT_TRUE(Bridge().ContestCache().GetPlayedStatus(kContestId));
    EXPECT_EQ(Bridge().ContestCache().profileWorkData->workID, entry.workID);
}

} // namespace
} // namespace contestgametest

namespace contestgametest {
namespace {

// Asks for the last contest twice, the second time with the server failing, so the second answer
// has to come from what the first one left behind.
TEST_F(MPContestBridgeTest, TheLastContestNamesItsWinnerAndAFailedAskKeepsTheLastGoodOne) {
    // Bob enters while the fixture's contest is still open, so this has to come before the
    // schedule changes. His is the only entry, which makes him the winner.
    const std::string bob = EnterAs("contest-game-player-b-0101", "w_bob");
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    gameserver::local::ContestDefinition ended;
    ended.id = kContestId;
    ended.name = "Spring";
    // The contest began 7,200,000 ms, or two hours, ago and ended 60,000 ms, or one minute, ago.
    ended.startMs = now - 7200'000;
    ended.endMs = now - 60'000;
    // Replaces the open contest with a finished one of the same id, so Bob's entry still belongs
    // to it.
    server->Contests().SetSchedule({ended});

    auto last = Await(Bridge().ContestBridge().GetLastContestData());
    ASSERT_TRUE(last);
    ASSERT_TRUE(last->last_contest);
    EXPECT_EQ(last->last_contest->id, kContestId);
    ASSERT_TRUE(last->winner);
    EXPECT_EQ(last->winner->user_id, bob);
    ASSERT_TRUE(last->winner->metadata);
    // This is the metadata that EnterAs sent along with the submission, handed back with the
    // winner.
    EXPECT_EQ(last->winner->metadata->work_id, "w_bob");

    server->Faults().FailNext("POST /v2/rpc/v1_mp_get_last_contest", 400);
    auto again = Await(Bridge().ContestBridge().GetLastContestData());
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->winner);
    EXPECT_EQ(again->winner->user_id, bob) << "the cached record";
}

} // namespace
} // namespace contestgametest
