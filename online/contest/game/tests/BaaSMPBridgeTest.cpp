// The multiplayer bridge's vote energy (likes earn a point, an entry spends one; kept in the game
// save), its cache rebuild when the cloud save applies other data, the player's own contest record
// in the preferences and the contest reminder list.
#include "game/dress/tests/FCContestSupport.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "game/core/TextureStore.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/contest/game/FashioncontestNakamaData.h"
#include "online/contest/game/MPContestNotificationData.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the bridge with a real save behind it. Two subscriptions write each raised event into
// events_, so a test can check both which events came and in what order.
class BaaSMPBridgeTest : public fctest::FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        bridge().InitDataCache();
        // Preferences outlive a single test, so the keys these tests write are removed first; a
        // list or record left by an earlier test would change the results.
        engine::PlayerPrefs::DeleteKey(online::MPContestNotificationData::Key_ContestList);
        engine::PlayerPrefs::DeleteKey(online::MPContestNotificationData::key_ContestPlayed);
        engine::PlayerPrefs::DeleteKey(online::FashioncontestNakamaData::kPrefKey);
        added_ = bridge().OnEnergyAdd.SubscribeScoped([this] { events_.push_back("add"); });
        changed_ = bridge().OnEnergyChanged.SubscribeScoped([this] { events_.push_back("changed"); });
    }
    void TearDown() override {
        // The callbacks write into events_ of this fixture, so the subscriptions end before the
        // base fixture takes its world down.
        added_ = {};
        changed_ = {};
        FCContestWorldTest::TearDown();
    }

    online::BaaSMPBridge& bridge() { return *online::BaaSMPBridge::Instance(); }

    // Sets the wallet past the bridge and saves it, which gives a test an exact starting point.
    // The voting data must already exist, as it is dereferenced without a check.
    void SetWallet(int energy, int likes) {
        module().saveData()->votingData->EnergyCount = energy;
        module().saveData()->votingData->EnergyLikeCount = likes;
        module().Save();
    }

    // What the next start reads from the game save.
    std::pair<int, int> StoredWallet() {
        // Starting again makes the two numbers come from the stored save. A change that reached
        // memory but was not saved would show up here as the old value.
        StartAgain();
        return {bridge().CurrEnergyCount(), bridge().CurrEnergyLikeCount()};
    }

    // The bridge's events in the order they were raised.
    std::vector<std::string> events_;
    base::Subscription added_;
    base::Subscription changed_;
};

static online::FashionContestItemData BridgeTestContest(const std::string& id, const std::string& end) {
    online::FashionContestItemData contest;
    contest.id = id;
    contest.name = "Contest " + id;
    contest.end_date = end;
    return contest;
}

// Ten likes make one point and the like count then starts at 0 again, whatever was left over.
TEST_F(BaaSMPBridgeTest, LikesEarnOnePointAtTenAndNothingCarriesOver) {
    struct Case {
        int energy, likes, add;
        int wantEnergy, wantLikes;
        std::vector<std::string> events;
    };
    // From 5 points and 9 likes, one more like reaches 10 and gives 6 points and 0 likes. From 3
    // likes, one more gives 4, which earns nothing, so only the change is reported. When a point
    // is earned, "add" comes before "changed".
    const Case cases[] = {
        {5, 9, 1, 6, 0, {"add", "changed"}},
        {5, 9, 2, 6, 0, {"add", "changed"}}, // a hit at 9: one point, 0 likes, not 1
        {5, 3, 1, 5, 4, {"changed"}},
        {0, 8, 2, 1, 0, {"add", "changed"}},
    };
    for (const Case& c : cases) {
        SetWallet(c.energy, c.likes);
        // Cleared after the wallet is set, so that only events of the call under test are
        // compared.
        events_.clear();
        bridge().IncreaseEnergyLike(c.add);
        EXPECT_EQ(events_, c.events) << c.energy << "/" << c.likes << " + " << c.add;
        EXPECT_EQ(StoredWallet(), std::make_pair(c.wantEnergy, c.wantLikes)) << c.likes << " + " << c.add;
    }
}

// ConsumeEnergy answers whether a point could be spent. With 0 points it returns false, raises no
// event and leaves the 3 likes alone.
TEST_F(BaaSMPBridgeTest, AnEntrySpendsOnePointAndNoneLeftChangesNothing) {
    SetWallet(0, 3);
    events_.clear();
    EXPECT_FALSE(bridge().ConsumeEnergy());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(StoredWallet(), std::make_pair(0, 3));

    // With one point left the call succeeds and the wallet goes from 1 to 0 points. The likes stay
    // at 3, because spending does not touch the progress towards the next point.
    SetWallet(1, 3);
    events_.clear();
    EXPECT_TRUE(bridge().ConsumeEnergy());
    EXPECT_EQ(events_, std::vector<std::string>{"changed"});
    EXPECT_EQ(StoredWallet(), std::make_pair(0, 3));
}

TEST_F(BaaSMPBridgeTest, AppliedCloudDataOrASwitchedAccountEmptiesTheCachesAndTheReminderList) {
    struct Case {
        bool cloud, switched, emptied;
    };
    // The four rows are all combinations of the two flags; either one alone is enough to empty the
    // caches.
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        // Each pass fills the cache and the reminder list anew, since the pass before may have
        // emptied them. The check of GetNeedUpdate proves that the list counts as current before
        // the sync arrives.
        bridge().ContestCache().AddPlayedContest("c1");
        online::ContestMenuData menu;
        menu.contestList.push_back(BridgeTestContest("c1", "2099-01-01T00:00:00Z"));
        online::MPContestNotificationData::SaveContestList(&menu);
        ASSERT_FALSE(online::MPContestNotificationData::GetNeedUpdate());

        bridge().OnBaaSSyncUpdate(c.cloud, c.switched);
        EXPECT_EQ(bridge().ContestCache().GetPlayedStatus("c1"), !c.emptied) << c.cloud << c.switched;
        EXPECT_EQ(online::MPContestNotificationData::GetNeedUpdate(), c.emptied) << c.cloud << c.switched;
        // A reminder needs a contest that is both entered and still running, which is why c1 is
        // marked as played and ends in 2099.
        EXPECT_EQ(online::MPContestNotificationData::GetContest().has_value(), !c.emptied);
    }
}

// Here the bridge is reached through the save manager's event, not by a direct call, so the test
// also covers the subscription made during start-up.
TEST_F(BaaSMPBridgeTest, AfterStartUpTheCloudSavesAppliedDataEmptiesTheCaches) {
    bridge().Initialize();
    ASSERT_TRUE(online::BaaSMPManager::Instance()->Adapter()) << "the game's adapter is plugged in";
    ASSERT_TRUE(game::TextureStore::Instance()) << "the bridge hosts the texture store";
    bridge().ContestCache().AddPlayedContest("c1");
    // Neither flag is set, so the played contest has to survive; the second call differs only in
    // the first flag and has to remove it.
    online::BaaSSaveManager::Instance()->OnSyncSelectionApplied.Invoke(false, false);
    EXPECT_TRUE(bridge().ContestCache().GetPlayedStatus("c1"));
    online::BaaSSaveManager::Instance()->OnSyncSelectionApplied.Invoke(true, false);
    EXPECT_FALSE(bridge().ContestCache().GetPlayedStatus("c1"));
    // The manager is shared by the tests of this program, so the adapter is taken out again before
    // the next one runs.
    online::BaaSMPManager::Instance()->set_Adapter(nullptr);
    fw::FCDebug::ResetForTests();
}

// Each contest but "first" fails on one point: one ends sooner but was not entered, one is over,
// one ends at the same time but stands later in the list, and one ends months later.
TEST_F(BaaSMPBridgeTest, TheReminderNamesTheEnteredActiveContestThatEndsFirst) {
    online::ContestMenuData menu;
    menu.contestList = {
        BridgeTestContest("soonest-not-entered", "2098-01-01T00:00:00Z"),
        BridgeTestContest("ended", "2001-01-01T00:00:00Z"),
        BridgeTestContest("first", "2099-01-01T00:00:00Z"),
        BridgeTestContest("same-end", "2099-01-01T00:00:00Z"),
        BridgeTestContest("later", "2099-06-01T00:00:00Z"),
    };
    for (const char* id : {"ended", "first", "same-end", "later"}) {
        bridge().ContestCache().AddPlayedContest(id);
    }
    online::MPContestNotificationData::SaveContestList(&menu);
    auto contest = online::MPContestNotificationData::GetContest();
    ASSERT_TRUE(contest);
    EXPECT_EQ(contest->id, "first");
    // The stored ids are in alphabetical order, not in the order they were added, and the ended
    // contest is still among them. The choice of the reminder is what leaves it out.
    EXPECT_EQ(engine::PlayerPrefs::GetString(online::MPContestNotificationData::key_ContestPlayed),
              R"(["ended","first","later","same-end"])");

    // Played ids that cannot be parsed count as no reminder, although the contest list itself is
    // still stored.
    engine::PlayerPrefs::SetString(online::MPContestNotificationData::key_ContestPlayed, "{broken");
    EXPECT_FALSE(online::MPContestNotificationData::GetContest());

    online::MPContestNotificationData::Clear();
    EXPECT_TRUE(online::MPContestNotificationData::GetNeedUpdate());
    EXPECT_FALSE(online::MPContestNotificationData::GetContest());
}

// With nothing stored, Load returns a default record with 0 points, so callers need no check for a
// first start.
TEST_F(BaaSMPBridgeTest, TheOwnContestRecordIsKeptInThePreferences) {
    EXPECT_EQ(online::FashioncontestNakamaData::Load().result_point, 0);
    online::FashioncontestNakamaData record;
    record.result_point = 42;
    record.awesomeData = online::GameProfileAwesomeData{3, 10};
    record.Save();
    const online::FashioncontestNakamaData read = online::FashioncontestNakamaData::Load();
    EXPECT_EQ(read.result_point, 42);
    // GetAwesome returns the first of the two stored numbers, 3 of {3, 10}, and 0 for a record
    // that has no such data.
    EXPECT_EQ(read.GetAwesome(), 3);
    EXPECT_EQ(online::FashioncontestNakamaData{}.GetAwesome(), 0);

    // Broken text replaces the record with 42 points, and Load falls back to the default one
    // instead of failing.
    engine::PlayerPrefs::SetString(online::FashioncontestNakamaData::kPrefKey, "{broken");
    EXPECT_EQ(online::FashioncontestNakamaData::Load().result_point, 0);
}

} // namespace
