// The store's daily deal: ready at once or from the older deal time, a watched video grants the
// section's bundle and locks the deal for its minutes in one save, a cancelled one changes nothing,
// the deal comes back when its time is up, and the map's tip key follows the tile.
#include "game/store/offers/tests/OfferSupport.h"

#include "game/store/ads/GameComRvBtn.h"
#include "game/store/offers/StoreDailyDealUiControl.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace offertest {

namespace {

// The two sections differ in minutes and in odds: "Deal Sure" locks for 30 and its 100% coin row
// is certain, "Deal Never" locks for 45 and its 0% row never wins. A lock of 30 or 45 minutes
// therefore tells which section was read.
const char* kDailyDealGiftBoxes = "Deal Sure\n"
                                  "Duration,30\n"
                                  "Reward,Weight\n"
                                  "1,\"Coin,100,100\",100%\n"
                                  "\n"
                                  "Deal Never\n"
                                  "Duration,45\n"
                                  "Reward,Weight\n"
                                  "1,\"Gem,5,100\",0%\n";

} // namespace

class DailyDealTest : public OfferWorldTest {
protected:
    // The table is loaded before any tile exists, so the tiles MakeDeal builds find their section
    // by name.
    void SetUp() override {
        OfferWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("giftboxes", kDailyDealGiftBoxes, "");
    }
    // The tiles write the record as they go, so they go while the record's database is still open.
    void TearDown() override {
        // A test may have destroyed its own tile already; the Ref then reads false and the entry
        // is skipped.
        for (const auto& tile : tiles_) {
            if (tile) {
                engine::Object::Destroy(tile->gameObject());
            }
        }
        // Destroyed objects need a frame to go, so one is stepped before the base tear-down
        // starts.
        StepFrames(1);
        OfferWorldTest::TearDown();
    }
    // Builds the smallest tile that works. The key names the tile's entry in the record's
    // rvOfferTime, the section names its part of the gift box table. Every field is set before the
    // two frames are stepped, because the tile starts in them and reads its wiring. The returned
    // pointer dangles once the tile is destroyed, so a test that destroys one keeps a Ref.
    game::StoreDailyDealUiControl* MakeDeal(const std::string& key, const std::string& section) {
        auto* root = engine::GameObject::Create("DealTile");
        auto* deal = root->AddComponent<game::StoreDailyDealUiControl>();
        deal->rvOfferKey = key;
        deal->gldTimeDurationKey = section;
        deal->rvBtn = engine::Ref<game::GameComRvBtn>(
            engine::GameObject::Create("RvBtn", root->transform())->AddComponent<game::GameComRvBtn>());
        deal->uiParent =
            engine::Ref<engine::Transform>(engine::GameObject::Create("Ui", root->transform())->transform());
        auto* finished = engine::GameObject::Create("Finished", root->transform());
        deal->finishedUi = engine::Ref<engine::GameObject>(finished);
        deal->timeText = engine::Ref<engine::Text>(
            engine::GameObject::Create("Time", finished->transform())->AddComponent<engine::Text>());
        deal->rvIconParent =
            engine::Ref<engine::GameObject>(engine::GameObject::Create("RvIcon", root->transform()));
        tiles_.emplace_back(deal);
        StepFrames(2);
        return deal;
    }
    // True only when all three signs agree: button enabled, video icon shown, finished panel
    // hidden. A false result says that at least one differs, not which.
    bool Ready(game::StoreDailyDealUiControl* deal) {
        return deal->rvBtn->forceEnable() && deal->rvIconParent->activeSelf() &&
               !deal->finishedUi->activeSelf();
    }
    // Reads the saved record rather than the live one; -1 means the key was never stored, which
    // keeps it apart from a stored 0.
    int TipKey() {
        const auto stored = Reloaded();
        const int* value = stored.intKeyValueDic.get(game::StoreDailyDealUiControl::dailyDealTipKey);
        return value ? *value : -1;
    }
    std::vector<engine::Ref<game::StoreDailyDealUiControl>> tiles_;
};

TEST_F(DailyDealTest, AFirstDealIsReadyAtOnceOrFromTheOlderDealTime) {
    // Only "rvDailyDeal" takes over this older time, so it starts with 20 minutes to wait, while
    // "rvStarDeal" ignores it and starts ready.
    record().set_dailyDealTime(record().nowTime().AddMinutes(20));
    record().SaveState();
    auto* older = MakeDeal("rvDailyDeal", "Deal Sure");
    EXPECT_FALSE(Ready(older)) << "the older single deal time carries over";
    EXPECT_EQ(older->timeText->text(), "00:20:00");
    auto* other = MakeDeal("rvStarDeal", "Deal Sure");
    EXPECT_TRUE(Ready(other));
    // No video was watched here, so both entries come from the tiles' start alone.
    const auto stored = Reloaded();
    EXPECT_TRUE(stored.rvOfferTime.contains("rvDailyDeal"));
    EXPECT_TRUE(stored.rvOfferTime.contains("rvStarDeal"));
}

TEST_F(DailyDealTest, AWatchedVideoGrantsAndLocksInOneSaveAndTheDealReturnsWhenItsTimeIsUp) {
    auto* deal = MakeDeal("rvStarDeal", "Deal Sure");
    engine::Ref<game::StoreDailyDealUiControl> ref(deal);
    ASSERT_TRUE(Ready(deal));
    EXPECT_EQ(TipKey(), 2);
    const int coins = Reloaded().coinNum;

    // The result is raised on the button's action directly, so no video has to play.
    deal->rvBtn->onRvResultAction.Invoke(false);
    EXPECT_EQ(Reloaded().coinNum, coins) << "a cancelled video grants nothing";
    EXPECT_TRUE(Ready(deal)) << "and does not lock the deal";

    deal->rvBtn->onRvResultAction.Invoke(true);
    const auto stored = Reloaded();
    EXPECT_EQ(stored.coinNum, coins + 100);
    // The tolerance is in minutes: 0.01 is 0.6 seconds around the expected half hour.
    EXPECT_NEAR((*stored.rvOfferTime.get("rvStarDeal") - record().nowTime()).TotalMinutes(), 30.0, 0.01);
    StepSeconds(1.1f);
    EXPECT_FALSE(Ready(deal));
    EXPECT_EQ(deal->timeText->text(), "00:30:00");

    // 31 minutes on the game clock outlast the 30-minute lock; the step after it gives the tile
    // time to notice.
    Advance(base::TimeSpan::FromMinutes(31));
    StepSeconds(1.1f);
    EXPECT_TRUE(Ready(deal)) << "the deal is back after its minutes";

    // The tile's going must also withdraw the map's tip, so the stored key drops from 2 to 0.
    engine::Object::Destroy(deal->gameObject());
    StepFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(TipKey(), 0);
}

// Calls the tile's handler directly. The roll and the lock are independent: an empty roll leaves
// gems and coins as they were, but the 45 minutes still start.
TEST_F(DailyDealTest, ASectionWhoseWeightsMissTheRollGivesNothingAndStillLocks) {
    auto* deal = MakeDeal("rvNeverDeal", "Deal Never");
    const auto before = Reloaded();
    deal->OnRvResult(true);
    const auto after = Reloaded();
    EXPECT_EQ(after.diamond, before.diamond);
    EXPECT_EQ(after.coinNum, before.coinNum);
    EXPECT_NEAR((*after.rvOfferTime.get("rvNeverDeal") - record().nowTime()).TotalMinutes(), 45.0, 0.01);
}

// The lock is the game clock plus the section's minutes, held at the calendar's ends: a huge
// number locks the deal to the calendar's end, a huge negative one leaves it ready, and one that is
// not a number locks it for 0 minutes (logged). The watched video's reward is granted every time.
TEST_F(DailyDealTest, AWatchedVideoGrantsWhateverMinutesTheTableGivesAndTheLockIsHeldAtTheCalendarsEnds) {
    // One row: the text put in the table's Duration line, whether the deal is ready after the
    // grant, whether the stored time lies in year 9999, and whether the not-a-number message is
    // logged.
    struct Case {
        const char* minutes;
        bool readyAfter;
        bool atCalendarEnd;
        bool logged;
    };
    // The infinities must end like the huge finite numbers of the same sign. NaN counts as 0
    // minutes, so its lock is over at once and the deal is ready again, as for the negative rows,
    // but with a log line.
    for (const Case& c : {Case{"1e30", false, true, false}, Case{"Infinity", false, true, false},
                          Case{"-1e30", true, false, false}, Case{"-Infinity", true, false, false},
                          Case{"NaN", true, false, true}}) {
        SCOPED_TRACE(c.minutes);
        // Emptied for each row, so that the check at the end sees this row's messages only.
        ClearLog();
        game::GameAssetsControl::InitGLD("giftboxes",
                                         std::string("Deal Edge\nDuration,") + c.minutes +
                                             "\nReward,Weight\n1,\"Coin,100,100\",100%\n",
                                         "");
        // Each row has its own key. With a shared one, the lock to year 9999 left by the first row
        // would keep the second row's deal from starting ready.
        const std::string key = std::string("rvEdge_") + c.minutes;
        auto* deal = MakeDeal(key, "Deal Edge");
        ASSERT_TRUE(Ready(deal));
        const int coins = Reloaded().coinNum;
        deal->rvBtn->onRvResultAction.Invoke(true);
        const auto stored = Reloaded();
        EXPECT_EQ(stored.coinNum, coins + 100) << "the watched video's reward is granted";
        ASSERT_TRUE(stored.rvOfferTime.contains(key));
        // Compares two booleans, so the rows that do not expect the calendar's end also fail if
        // the year is 9999.
        EXPECT_EQ(stored.rvOfferTime.get(key)->Year() == 9999, c.atCalendarEnd);
        StepSeconds(1.1f);
        EXPECT_EQ(Ready(deal), c.readyAfter);
        EXPECT_EQ(LogContains("are not a number (NaN); the deal locks for 0 minutes"), c.logged);
    }
}

} // namespace offertest
