// The closet score's sync to "top_closet" against a scripted support adapter, leaderboard and
// profile bridges and used-outfit store: nothing for a player without an entry, without network or
// when purchases did not change or the score did not rise; a failed write is tried again. The
// one-time clean-up of the closet score of a player without an entry, and its stored marker.

#include "game/dress/FashionContestModule.h"
#include "game/dress/tests/FCContestSupport.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCLeaderBoardData.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/contest/game/MPLeaderboardBridge.h"
#include "online/contest/game/MPProfileBridge.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "online/save/game/BaaSSaveAdapter.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fcwardrobesynctest {

// The fixture signs in as this id, and the tests check that entry look-ups are made for it.
constexpr const char* kOwnId = "user-own-0001";

// Both values are read from plain fields on every call, so a test can move the purchases and the
// score between two syncs without registering a new adapter. The ids stay fixed, and the first
// test expects exactly this pair in the profile write.
class ScriptedAdapter : public online::GameMPSupportAdapter {
public:
    int GetPurchasedClothesCount() override { return purchased; }
    std::int64_t GetWardrobeScore() override { return score; }
    std::vector<std::string> GetClothesIDs() override { return {"hat_1", "top_2"}; }
    int purchased = 0;
    std::int64_t score = 0;
};

class ScriptedLeaderboard : public online::MPLeaderboardBridge {
public:
    async::Task<std::shared_ptr<online::MPLeaderboardWriteResult>> WriteTopCloseScore(std::int64_t score) override {
        // Recorded before the outcome is decided, so a failed attempt shows up in the list as
        // well. The retry step relies on this: 9 appears twice, once for the failure and once for
        // the success.
        writes.push_back(score);
        auto result = std::make_shared<online::MPLeaderboardWriteResult>();
        result->Status = failNext ? 2 : 0;
        result->score = score;
        // The failure lasts for one write only. A test that sets the flag gets status 2 once and
        // status 0 from then on, until it sets the flag again.
        failNext = false;
        return async::Task<std::shared_ptr<online::MPLeaderboardWriteResult>>::FromResult(result);
    }
    std::vector<std::int64_t> writes;
    bool failNext = false;
};

class ScriptedProfiles : public online::MPProfileBridge {
public:
    async::Task<bool> WriteWardrobeDataAsync(online::FashionContestWardrobeData wardrobe) override {
        wardrobes.push_back(wardrobe.ids);
        return async::Task<bool>::FromResult(true);
    }
    std::vector<std::vector<std::string>> wardrobes;
};

class ScriptedUsedStore : public online::FCStorageUsedData {
public:
    async::Task<std::shared_ptr<std::vector<std::string>>> RequestAsync(std::string userId, int limit) override {
        // Counted before the fail branch, so failed look-ups count too and a total of 0 means that
        // the store was never asked.
        ++requests;
        lastUser = userId;
        lastLimit = limit;
        if (fail) {
            // Null stands for a failed look-up, while an empty list is a good answer that says
            // there is no entry. The clean-up must tell them apart: null leaves it open, empty
            // leads to a write of 0.
            return async::Task<std::shared_ptr<std::vector<std::string>>>::FromResult(nullptr);
        }
        return async::Task<std::shared_ptr<std::vector<std::string>>>::FromResult(
            hasEntry ? std::make_shared<std::vector<std::string>>(1, "w1") : std::make_shared<std::vector<std::string>>());
    }
    bool hasEntry = false;
    bool fail = false;
    int requests = 0;
    std::string lastUser;
    int lastLimit = 0;
};

class FCWardrobeSyncTest : public fctest::FCContestWorldTest {
protected:
    // The base set-up runs first and the user id is set next, because the used-outfit store is
    // then attached to the outfit data of that same id. Every test gets fresh doubles, so no
    // recorded write or request carries over from one test to another.
    void SetUp() override {
        FCContestWorldTest::SetUp();
        online::FCNakamaKey::set_UserID(kOwnId);
        online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
        bridge->ABTestData().ABTestEnable = true;
        adapter_ = std::make_shared<ScriptedAdapter>();
        bridge->set_SupportAdapter(adapter_);
        leaderboard_ = std::make_shared<ScriptedLeaderboard>();
        bridge->set_LeaderboardBridge(leaderboard_);
        profiles_ = std::make_shared<ScriptedProfiles>();
        bridge->set_ProfileBridge(profiles_);
        used_ = std::make_shared<ScriptedUsedStore>();
        bridge->OutfitDataCache().GetOutfitData(kOwnId)->usedData = used_;
    }
    void TearDown() override {
        // Reachability and the user id are set through static calls and would outlive the test.
        // Here they go back to a reachable network and an empty id. The contest switch is not put
        // back here, since SetUp turns it on each time.
        engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        online::FCNakamaKey::set_UserID("");
        FCContestWorldTest::TearDown();
    }
    online::FCLeaderBoardData& data() { return *module().LeaderBoardData(); }
    // Starts a sync and steps two frames, so that what follows the asynchronous calls has run
    // before a test looks at the recorded writes.
    void Sync() {
        data().SyncWardrobeLeaderboard();
        StepFrames(2);
    }

    // The bridge holds the same objects, so changing a field here scripts the next call and
    // reading one shows what the sync did.
    std::shared_ptr<ScriptedAdapter> adapter_;
    std::shared_ptr<ScriptedLeaderboard> leaderboard_;
    std::shared_ptr<ScriptedProfiles> profiles_;
    std::shared_ptr<ScriptedUsedStore> used_;
};

TEST_F(FCWardrobeSyncTest, TheClosetScoreIsWrittenOnlyWhenPurchasesChangedAndItRose) {
    ASSERT_NE(module().LeaderBoardData(), nullptr);
    adapter_->purchased = 3;
    adapter_->score = 7;
    // The count goes from 0 to 3 and the score from 0 to 7, so both conditions for a write are
    // met. The missing entry is the one thing that holds it back.
    Sync();
    EXPECT_EQ(used_->requests, 1);
    EXPECT_EQ(used_->lastUser, kOwnId);
    EXPECT_EQ(used_->lastLimit, 1);
    EXPECT_TRUE(leaderboard_->writes.empty()) << "a player without an entry has no closet score";
    EXPECT_FALSE(data().HasOutfitUsedData());

    used_->hasEntry = true;
    // The adapter still reports 3 and 7. The write therefore also shows that the blocked sync
    // before it did not note these purchases as synced.
    Sync();
    EXPECT_EQ(leaderboard_->writes, std::vector<std::int64_t>{7});
    EXPECT_EQ(profiles_->wardrobes, (std::vector<std::vector<std::string>>{{"hat_1", "top_2"}}));
    EXPECT_EQ(data().PurchasedCount(), 3);
    EXPECT_EQ(data().WardrobeScore(), 7);

    // The writes are the whole history since the test began, not those of one step, and synced is
    // the score expected to count as posted afterwards.
    struct Step {
        int purchased;
        std::int64_t score;
        bool failWrite;
        std::vector<std::int64_t> writes;
        std::int64_t synced;
    };
    // The rows build on each other and must stay in this order. They start from a synced count of
    // 3 and score of 7. In the first, 9 is above 7 but the count is still 3, so nothing is sent.
    // The last repeats 5 and 9 exactly: had the failed write stored the count 5, this sync would
    // see no change and skip.
    const Step steps[] = {
        {3, 9, false, {7}, 7},         // purchases unchanged
        {4, 7, false, {7}, 7},         // the score did not rise
        {5, 0, false, {7}, 7},         // no score
        {5, 9, true, {7, 9}, 7},       // the write failed: nothing counts as synced
        {5, 9, false, {7, 9, 9}, 9},   // so the next sync writes again
    };
    for (const Step& step : steps) {
        // Puts both inputs into one number for the failure message: 3 purchases with score 9 give
        // 309.
        SCOPED_TRACE(step.purchased * 100 + step.score);
        adapter_->purchased = step.purchased;
        adapter_->score = step.score;
        leaderboard_->failNext = step.failWrite;
        Sync();
        EXPECT_EQ(leaderboard_->writes, step.writes);
        EXPECT_EQ(data().WardrobeScore(), step.synced);
    }
    EXPECT_EQ(used_->requests, 2) << "the entry is looked up until one is found, then no more";

    // Clearing forgets both the synced score and the entry that was found.
    data().Clear();
    EXPECT_EQ(data().WardrobeScore(), 0);
    EXPECT_FALSE(data().HasOutfitUsedData());
}

// Keeping this device's progress at the save choice posts its closet score again, even when the
// score synced before did not change: the board may hold the other save's.
TEST_F(FCWardrobeSyncTest, KeepingTheLocalProgressAtTheSaveChoicePostsTheClosetScoreAgain) {
    used_->hasEntry = true;
    adapter_->purchased = 3;
    adapter_->score = 7;
    Sync();
    ASSERT_EQ(leaderboard_->writes, std::vector<std::int64_t>{7});

    online::BaaSSaveAdapter saveAdapter;
    int ended = 0;
    // The adapter still reports 3 and 7, which an ordinary sync would skip as unchanged, so the
    // second 7 must come from the choice itself. The counter shows that the end callback runs
    // exactly once.
    saveAdapter.ApplySyncSelection(false, [&] { ++ended; });
    StepFrames(2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(leaderboard_->writes, (std::vector<std::int64_t>{7, 7}));
    EXPECT_EQ(data().WardrobeScore(), 7);
}

TEST_F(FCWardrobeSyncTest, NothingIsSyncedWithoutNetworkOrOutsideTheContest) {
    used_->hasEntry = true;
    adapter_->purchased = 2;
    adapter_->score = 5;
    // The two blocks are tried one at a time: first no network with the contest on, then a network
    // with the contest off. Each must stop the sync by itself, and before the entry is even looked
    // up.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    Sync();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    online::BaaSMPBridge::Instance()->ABTestData().ABTestEnable = false;
    Sync();
    EXPECT_TRUE(leaderboard_->writes.empty());
    EXPECT_EQ(used_->requests, 0);
    online::BaaSMPBridge::Instance()->ABTestData().ABTestEnable = true;
    // With both blocks lifted the same values are written, which proves that the earlier silence
    // did not come from the scripted data.
    Sync();
    EXPECT_EQ(leaderboard_->writes, std::vector<std::int64_t>{5});
}

TEST_F(FCWardrobeSyncTest, TheCleanUpZeroesTheScoreOfAPlayerWithoutAnEntryOnceAndRetriesAfterAFailure) {
    const std::string key = online::FCLeaderBoardData::kClearErrorKey;
    struct Case {
        const char* name;
        bool lookupFails;
        bool hasEntry;
        bool writeFails;
        std::vector<std::int64_t> writes;
        bool done;
    };
    const Case cases[] = {
        {"the look-up failed", true, false, false, {}, false},
        {"a player with an entry", false, true, false, {}, true},
        {"the write of 0 failed", false, false, true, {0}, false},
        {"a player without an entry", false, false, false, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the marker left by the second case would stop the clean-up in the third
        // before it did anything.
        engine::PlayerPrefs::DeleteKey(key);
        leaderboard_->writes.clear();
        used_->fail = c.lookupFails;
        used_->hasEntry = c.hasEntry;
        leaderboard_->failNext = c.writeFails;
        data().ClearErrorLeaderboard();
        StepFrames(2);
        EXPECT_EQ(used_->lastUser, kOwnId);
        EXPECT_EQ(used_->lastLimit, 1);
        EXPECT_EQ(leaderboard_->writes, c.writes);
        // The marker is stored with the key's own text as its value, so done means that the two
        // strings are equal. A failed look-up or a failed write leaves it unset, which keeps the
        // next attempt possible.
        EXPECT_EQ(engine::PlayerPrefs::GetString(key) == key, c.done);
    }

    // Once done, later starts leave the server alone.
    const int lookups = used_->requests;
    leaderboard_->writes.clear();
    StartAgain();
    // The data is fetched again through the module after the restart, not through a reference kept
    // from before it.
    data().ClearErrorLeaderboard();
    StepFrames(2);
    EXPECT_EQ(used_->requests, lookups);
    EXPECT_TRUE(leaderboard_->writes.empty());
}

} // namespace fcwardrobesynctest
