// Voting through the game's adapter against the local game server: a pair of other players'
// entries with their records and photos, the like record and its history (one like record per
// work), the vote, the liked outfits, the energy the like earns; the vote payload names players;
// other players' records are read defensively; a photo that does not decode ends the request.
#include "online/contest/game/GameVotingUtil.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "online/contest/game/tests/MPContestBridgeTestSupport.h"
#include "online/contest/module/VotingWorkPairResponse.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace contestgametest {
namespace {

// Two shortcuts on top of the signed-in player A. Both go through the bridge's singleton, so a
// test sees the same caches that a like changes.
class GameVotingUtilTest : public ContestGameFixture {
protected:
    // Starts the pair request and waits for its end. The result is a pointer that can be null, and
    // its Result has to be read before its works are used; a successful pair also carries
    // pictures, which the tests give up with ClearImages.
    std::shared_ptr<online::VotingWorkPairResponse> RequestPair() {
        return Await(Bridge().RequestWorkPairDataAsync());
    }
    // The user id of the work in the pair.
    static std::string OwnerOf(const online::VotingWorkPairResponse& response, const std::string& workId) {
        for (const auto& work : response.WorkPair->Works()) {
            if (work->WorkId() == workId) {
                return work->UserId();
            }
        }
        return {};
    }
    // Reads the list cached in memory, not the server. Joining work id and user id in list order
    // lets one vector comparison check content, order and duplicates together.
    std::vector<std::string> LikedOutfits() {
        std::vector<std::string> ids;
        for (const auto& item : Bridge().OutfitDataCache().PlayerData()->likedData->saveList) {
            ids.push_back(item.workData.work_id + "@" + item.userID);
        }
        return ids;
    }
};

// Follows one like from an existing older like to its traces in storage, the liked list, Bob's
// profile and the energy count, then submits a second vote that the server refuses.
TEST_F(GameVotingUtilTest, ALikeStoresOneLikeRecordPerWorkItsHistoryAndTheVote) {
    const std::string bob = EnterAs("contest-game-player-b-0001", "w_bob");
    const std::string carol = EnterAs("contest-game-player-c-0001", "w_carol");
    // An earlier like of Bob's work, as a previous session left it.
    auto oldLike = std::make_shared<online::NakamaStorageData>("fashioncontest_liked_outfit_data",
                                                               "000000000001_w_bob_spring",
        R"({"contestId":"spring","workId":"w_bob","userId":")" + bob + R"("})");
    // In Nakama a read permission of 2 makes the object public. The key has the shape of a real
    // like record: twelve characters, then the work id and the contest id, each after an
    // underscore.
    oldLike->set_PermissionRead(2);
    // The history record has the bare work id as its key and holds the full key of the like
    // record. That link leads from a work to its like, whatever twelve characters the like's key
    // starts with.
    auto oldHistory = std::make_shared<online::NakamaStorageData>("fashioncontest_liked_outfit_history_data", "w_bob",
                                                                  R"({"vote_id":"000000000001_w_bob_spring"})");
    // Both records belong to player A, the one who likes, so they are written in A's session.
    // Everything below builds on them, hence an ASSERT.
    ASSERT_EQ(Await(Manager().WriteStorageWithoutBufferAsync(player, online::ServerStorageDatas{oldLike, oldHistory}))
                  ->Status(),
              online::ResultStatus::Completed);
    // The liked outfits screen listed that like once.
    ASSERT_TRUE(Await(Bridge().OutfitDataCache().PlayerData()->likedData->RequestAsync(10)));
    // The list was loaded before the like on purpose: the check after the like then covers a cache
    // that already holds this work, not an empty one.
    ASSERT_EQ(LikedOutfits(), std::vector<std::string>{"w_bob@" + bob});

    auto pair = RequestPair();
    ASSERT_TRUE(pair);
    ASSERT_EQ(pair->Result, online::VotingWorkPairRequestResult::Success) << pair->ToString();
    ASSERT_EQ(pair->WorkDatas.size(), 2u);
    EXPECT_EQ(pair->WorkImages.size(), 2u);
    // The order of the two works in the pair is not relied on. Only w_bob and w_carol were entered
    // and the size was just checked, so if index 0 is not w_bob, index 1 is.
    const int bobIndex = pair->WorkPair->Works()[0]->WorkId() == "w_bob" ? 0 : 1;

    // Taken before the like because the check below is relative to it, not to a fixed start value.
    const int likesBefore = Bridge().CurrEnergyLikeCount();
    // With false as the last argument the like adds one to the energy count; the next test passes
    // true and expects two.
    Await(Bridge().OnLikeHit(pair, bobIndex, false));

    const auto likes = ListOwn("fashioncontest_liked_outfit_data");
    // The new like has a key of its own, so if the old record stayed, two would be listed here.
    ASSERT_EQ(likes.size(), 1u) << "the earlier like of the same work is replaced";
    const std::string key = likes.begin()->first;
    // The suffix _w_bob_spring has 13 characters, so the whole key has 12 + 13 = 25. The first
    // twelve differ from like to like and only their number is checked; the rest is compared
    // exactly.
    EXPECT_EQ(key.size(), 12u + std::string("_w_bob_spring").size());
    EXPECT_EQ(key.substr(12), "_w_bob_spring");
    EXPECT_EQ(nlohmann::json::parse(likes.begin()->second),
              (nlohmann::json{{"contestId", "spring"}, {"workId", "w_bob"}, {"userId", bob}}));
    // The history has to name the key just listed. If it still held 000000000001_w_bob_spring, it
    // would point to a record that is gone.
    EXPECT_EQ(nlohmann::json::parse(ReadValue("fashioncontest_liked_outfit_history_data", "w_bob", player->UserId())),
              (nlohmann::json{{"vote_id", key}}));
    EXPECT_EQ(LikedOutfits(), std::vector<std::string>{"w_bob@" + bob}) << "at the front, once";
    // The count is read from Bob's profile, not from A's. A missing total_likes reads as 0 and
    // fails the check, and a missing record gives an empty string, on which parse throws.
    EXPECT_EQ(nlohmann::json::parse(ReadValue("user_profile", "profile_awesome", bob)).value("total_likes", 0), 1)
        << "the vote reached the server";
    EXPECT_EQ(Bridge().CurrEnergyLikeCount(), likesBefore + 1);

    // Carol's work in a later pair keeps both like records.
    pair->ClearImages();
    // Goes straight to the manager instead of OnLikeHit, so the pair can be built by hand. The
    // lambda fills it with both works under the contest "spring", and w_carol is the liked one.
    auto vote = Await(online::BaaSMPManager::Instance()->SubmitVoteResultDataAsync(
        [&] {
            auto again = std::make_shared<online::VotingWorkPair>();
            again->contest = online::FashionContestItemData();
            again->contest->id = "spring";
            for (const auto& [id, owner] : {std::pair{"w_carol", carol}, std::pair{"w_bob", bob}}) {
                online::VotingWork work;
                work.work_id = id;
                work.user_id = owner;
                again->workPairs.push_back(work);
            }
            return std::shared_ptr<online::IVotingWorkPair>(again);
        }(),
        "w_carol"));
    EXPECT_EQ(vote, online::VotingSubmitVoteResult::SubmitResultFailed) << "the server never issued that pair";
    const auto both = ListOwn("fashioncontest_liked_outfit_data");
    // The two records are Bob's from the first like and Carol's from this one: a like replaces
    // only an earlier like of the same work.
    EXPECT_EQ(both.size(), 2u) << "the like record stays when the vote is refused";
}

// Covers an index that fits no work: the energy still counts, while no like record is stored.
TEST_F(GameVotingUtilTest, ALikeOutsideThePairCountsEnergyAndSendsNothing) {
    EnterAs("contest-game-player-b-0002", "w_b");
    EnterAs("contest-game-player-c-0002", "w_c");
    auto pair = RequestPair();
    ASSERT_EQ(pair->Result, online::VotingWorkPairRequestResult::Success);
    const int likesBefore = Bridge().CurrEnergyLikeCount();
    // The pair has works 0 and 1, so 2 is one past the end.
    Await(Bridge().OnLikeHit(pair, 2, true));
    // The count wraps at ten: from 3 it goes to 5, from 8 to 0 and from 9 to 1.
    EXPECT_EQ(Bridge().CurrEnergyLikeCount(), (likesBefore + 2) % 10);
    EXPECT_TRUE(ListOwn("fashioncontest_liked_outfit_data").empty());
    pair->ClearImages();
}

TEST_F(GameVotingUtilTest, APhotoThatDoesNotDecodeEndsTheRequestAsAFailedDownload) {
    EnterAs("contest-game-player-b-0003", "w_good");
    // The last argument keeps EnterAs from storing a valid PNG, while the work record still names
    // the photo's path.
    const std::string bad = EnterAs("contest-game-player-c-0003", "w_bad", false);
    // The path has to equal the one EnterAs wrote into the record. The object exists and is
    // declared as a PNG, so the download itself can succeed and the failure comes from the bytes.
    server->Images().Put("G/players/" + bad + "/outfits/w_bad.jpg", "not a picture", "image/png");

    auto pair = RequestPair();
    ASSERT_TRUE(pair) << "the request ended";
    EXPECT_EQ(pair->Result, online::VotingWorkPairRequestResult::DownloadImageFailed);
    // The photo of w_good is valid, yet it is not handed out either: one bad photo leaves the
    // whole pair without pictures.
    EXPECT_TRUE(pair->WorkImages.empty());

    // One onSuccess per request, without a texture for a failure, then the error.
    struct Case {
        std::string url;
        bool texture;
    };
    // Four ways to get no texture: a stored object that is no picture, an address on another host,
    // a path that climbs out of the game folder, and a path with nothing stored. The caller sees
    // the same two calls for each of them.
    const Case cases[] = {
        {"G/players/" + bad + "/outfits/w_bad.jpg", false},
        {"https://elsewhere.invalid/G/x.jpg", false},
        {"G/../secret.jpg", false},
        {"G/players/missing/outfits/none.jpg", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        online::BaaSMPAdapter().GetTexture(
            c.url,
            [&](engine::Ref<engine::Texture2D> texture) {
                calls.push_back(texture ? "texture" : "none");
                if (texture) {
                    // The callback receives the texture and has to destroy it, or it would stay
                    // behind after the test.
                    engine::Object::DestroyImmediate(texture.get());
                }
            },
            [&](std::string) { calls.push_back("error"); });
        // Waits for the error, not for the first call, since onSuccess comes before it. The
        // callbacks also hold a reference to calls, which lives for one turn of the loop, so the
        // turn must not end before the last callback has run.
        StepUntil([&] { return !calls.empty() && calls.back() == "error"; });
        EXPECT_EQ(calls, (std::vector<std::string>{"none", "error"})) << c.url;
    }
}

// Calls the static helpers directly with text and hand-made records, so no request to the server
// is involved.
TEST_F(GameVotingUtilTest, OtherPlayersRecordsAreReadDefensivelyAndVotesNamePlayers) {
    EXPECT_FALSE(online::GameVotingUtil::ParseWorkPair("{broken"));
    // This is valid JSON with the wrong type for workPairs; it is turned down just like text that
    // does not parse.
    EXPECT_FALSE(online::GameVotingUtil::ParseWorkPair(R"({"workPairs":"x"})"));
    auto pair = online::GameVotingUtil::ParseWorkPair(
        R"({"contest":{"id":"spring"},"workPairs":[{"work_id":"w1","user_id":"u1","likes":4},{"work_id":"w2","user_id":"u2","likes":9}]})");
    ASSERT_TRUE(pair);
    ASSERT_EQ(pair->Works().size(), 2u);
    EXPECT_EQ(pair->Works()[1]->Likes(), 9);

    // The payload is built from user ids, not work ids: choosing w2 puts its owner u2 under liked
    // and the other owner, u1, under not_liked.
    EXPECT_EQ(nlohmann::json::parse(online::GameVotingUtil::GenerateResultPayload(pair, "w2")),
              (nlohmann::json{{"contest_id", "spring"}, {"liked", {{"user_id", "u2"}}}, {"not_liked", {{"user_id", "u1"}}}}));
    // A work that is not in the pair yields no record, so a caller has to test the result before
    // using it.
    EXPECT_FALSE(online::GameVotingUtil::GenerateLikedWorkStorageData(pair, "w3"));
    auto like = online::GameVotingUtil::GenerateLikedWorkStorageData(pair, "w1");
    ASSERT_TRUE(like);
    // By Nakama's permission values, 2 for reading means everyone and 1 for writing means the
    // owner alone.
    EXPECT_EQ(like->PermissionRead(), 2);
    EXPECT_EQ(like->PermissionWrite(), 1);

    const auto ids = online::GameVotingUtil::GenerateWorkPairStorageIds(pair);
    ASSERT_EQ(ids.size(), 2u);
    // The ids keep the order of the works, so index 1 is w2. Each one needs the owner's id besides
    // the key, because a Nakama object is identified by collection, key and user.
    EXPECT_EQ(ids[1]->Collection() + "/" + ids[1]->Key() + "/" + ids[1]->UserId(), "fashioncontest_outfit_data/w2/u2");

    struct Case {
        const char* value;
        bool read;
    };
    // The third value parses but has a number where the work id should be text. It is turned down
    // as a whole instead of giving a work with an empty id.
    const Case cases[] = {{"", false}, {"{broken", false}, {R"({"work_id":7})", false},
                          {R"({"work_id":"w1","fileUrl":"G/a.jpg"})", true}};
    for (const Case& c : cases) {
        auto stored = std::make_shared<online::NakamaStorageData>("fashioncontest_outfit_data", "w1", c.value);
        // The accepted value has no user id in it, yet the work reports u1 below: the owner comes
        // from the storage object, not from the JSON.
        stored->userId = "u1";
        auto work = online::GameVotingUtil::ParseWorkStorageData(stored);
        EXPECT_EQ(static_cast<bool>(work), c.read) << c.value;
        if (work) {
            EXPECT_EQ(work->UserId(), "u1");
            EXPECT_EQ(work->ImageUrl(), "G/a.jpg");
        }
    }
}

} // namespace
} // namespace contestgametest
