/*
 * Runs the mystery box flow through its signals. Opening a box draws a prize from a weighted
 * reward, takes one box from the inventory, pays the prize and announces the result; the double-up
 * signal then pays that result a second time. The fixture writes the configuration rows, binds
 * both commands and collects the announced results in opened. Tests compare those results with the
 * box count, the wallet and the log. One test seeds the random generator to check the odds, and
 * the others fix the random value so that the coins are drawn.
 */
#include "framework/services/MysteryBoxes.h"
#include "framework/services/tests/ServiceTestSupport.h"
#include "runtime/engine/core/Random.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class MysteryBoxTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The four items differ in one respect each: box leads to a usable reward, plainBox has
        // another itemType, ladderBox points to a reward of another rewardType, and lostBox names
        // a reward that has no row.
        Row("item_config", "box", R"({"id":"box","itemType":2,"itemTypeKey":"mb"})");
        Row("item_config", "plainBox", R"({"id":"plainBox","itemType":0,"itemTypeKey":"mb"})");
        Row("item_config", "ladderBox", R"({"id":"ladderBox","itemType":2,"itemTypeKey":"ladder"})");
        Row("item_config", "lostBox", R"({"id":"lostBox","itemType":2,"itemTypeKey":"nothing"})");
        Row("reward_config", "mb", R"({"id":"mb","rewardType":4,"delayType":0,"delays":[1]})");
        Row("reward_config", "ladder", R"({"id":"ladder","rewardType":2,"delayType":3,"delays":[]})");
        // Coins weigh 1 and gems 3, so their shares are 0.25 and 0.75. A random value of 0.1 falls
        // in the first share and draws the coins.
        Row("reward_item_config", "coins",
            R"({"id":"coins","rewardConfigId":"mb","index":0,"weight":1,"rewards":[{"type":0,"key":"soft","value":10}]})");
        Row("reward_item_config", "gems",
            R"({"id":"gems","rewardConfigId":"mb","index":1,"weight":3,"rewards":[{"type":0,"key":"hard","value":1}]})");
        binder.Bind<MysteryBoxDoubleUps>().ToSingleton();
        // The listener added below hears the command only if both use the same signal object,
        // hence the singleton.
        binder.Bind<MysteryBoxOpenedSignal>().ToSingleton();
        commands->Bind<OpenMysteryBoxSignal>().To<CollectMysteryBoxCommand>();
        commands->Bind<DoubleUpMysteryBoxSignal>().To<DoubleUpMysteryBoxCommand>();
        Get<MysteryBoxOpenedSignal>()->AddListener([this](const MysteryBoxData& d) { opened.push_back(d); });
    }
    // The item is dereferenced without a check, so the id must belong to a configured item.
    void Open(const std::string& id) {
        Get<OpenMysteryBoxSignal>()->Dispatch(*Get<ItemConfigModel>()->GetItem(id));
    }
    int Boxes() { return Get<InventoryStateModel>()->GetQuantity("box"); }
    int Soft() { return Get<CurrencyStateModel>()->GetCurrencyAmount("soft"); }
    std::vector<MysteryBoxData> opened;
};

TEST_F(MysteryBoxTest, TheHeavierPrizeComesAboutThreeTimesAsOften) {
    // This row replaces the one-hour wait of the fixture with a reward that has no delays.
    // Otherwise the 400 openings, made without moving the clock, would be held back after the
    // first.
    Row("reward_config", "mb", R"({"id":"mb","rewardType":4,"delayType":3,"delays":[]})");
    Get<RewardConfigModel>()->Load();
    engine::Random::InitState(99);
    Get<InventoryStateModel>()->IncreaseQuantity("box", 400);
    for (int i = 0; i < 400; ++i) {
        Open("box");
    }
    EXPECT_EQ(Boxes(), 0);
    // A coins prize pays 10 soft and a gems prize 1 hard, so dividing by 10 turns the wallet back
    // into a number of wins. The two counts must add up to 400, one prize for each box.
    const int coins = Soft() / 10;
    const int gems = Get<CurrencyStateModel>()->GetCurrencyAmount("hard");
    EXPECT_EQ(coins + gems, 400);
    // With the expected shares, 300 gems against 100 coins give 3.0. The fixed seed keeps the run
    // repeatable, and the tolerance accepts ratios from 2.3 to 3.7.
    EXPECT_NEAR(static_cast<double>(gems) / coins, 3.0, 0.7);
}

TEST_F(MysteryBoxTest, OpeningFlows) {
    Get<RewardService>()->randomValue = [] { return 0.1f; }; // the coins
    struct Step {
        const char* what;
        const char* box;
        double advanceHours;
        int boxesAfter;
        int softAfter;
        std::string openedItem; // "-" when no result is announced
    };
    // The steps share one clock, wallet and inventory, so their order matters. Two half-hour
    // advances add up to the one-hour wait, and the boxes go 2, 1, 1, 0. A box opened too early
    // still announces one result, unlike the other refusals, which announce nothing.
    const std::vector<Step> steps = {
        {"a box the player does not own", "box", 0, 0, 0, "-"},
        {"owned", "box", 0, 1, 10, "coins"},
        {"the wait is not over: the box is kept", "box", 0.5, 1, 10, ""},
        {"the wait is over", "box", 0.5, 0, 20, "coins"},
        {"not a reward item", "plainBox", 0, 0, 20, "-"},
        {"a reward of another type", "ladderBox", 0, 0, 20, "-"},
        {"an unknown reward", "lostBox", 0, 0, 20, "-"},
    };
    Get<InventoryStateModel>()->IncreaseQuantity("box", 0);
    for (const auto& step : steps) {
        // The boxes arrive just before the second step, so that the first one runs with none
        // owned.
        if (std::string(step.what) == "owned") {
            Get<InventoryStateModel>()->IncreaseQuantity("box", 2);
        }
        opened.clear();
        Advance(step.advanceHours);
        Open(step.box);
        EXPECT_EQ(Boxes(), step.boxesAfter) << step.what;
        EXPECT_EQ(Soft(), step.softAfter) << step.what;
        if (step.openedItem == "-") {
            EXPECT_TRUE(opened.empty()) << step.what;
        } else {
            ASSERT_EQ(opened.size(), 1u) << step.what;
            EXPECT_EQ(opened[0].rewardItemId, step.openedItem) << step.what;
        }
    }
    ExpectLogContains("CollectMysteryBox - the player owns no mystery box box");
    ExpectLogContains("CollectMysteryBox - input item is not of reward type : plainBox");
    ExpectLogContains(
        "Attempted to collect mystery box using a reward of a different type. Reward Id: ladder");
    ExpectLogContains("Cannot find reward with id : nothing");
}

TEST_F(MysteryBoxTest, APrizeThatCannotBeGrantedWholeKeepsTheBox) {
    // The prize now has two parts, 10 soft and a ribbon, but no item row for the ribbon exists
    // yet. The second part cannot be granted, and that must hold back the first as well.
    Row("reward_item_config", "coins",
        R"({"id":"coins","rewardConfigId":"mb","index":0,"weight":1,"rewards":[)"
        R"({"type":0,"key":"soft","value":10},{"type":1,"key":"ribbon","value":1}]})");
    Get<RewardItemConfigModel>()->Load();
    Get<RewardService>()->randomValue = [] { return 0.1f; }; // the coins
    Get<InventoryStateModel>()->IncreaseQuantity("box", 1);
    const std::string walletBefore = Stored("currencyState");
    Open("box");
    EXPECT_EQ(Boxes(), 1) << "nothing was granted, so the box is kept";
    EXPECT_EQ(Soft(), 0) << "no part of the prize is paid";
    EXPECT_EQ(Stored("currencyState"), walletBefore);
    // An empty history means the failed opening did not count as a claim. The second Open below
    // therefore succeeds without advancing the clock past the one-hour wait.
    EXPECT_TRUE(Get<RewardStateModel>()->GetRewardHistory("mb").empty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].rewards.empty());

    // Adding the missing item and reloading the item model is enough to make the kept box pay both
    // parts.
    Row("item_config", "ribbon", R"({"id":"ribbon"})");
    Get<ItemConfigModel>()->Load();
    Open("box");
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(Soft(), 10);
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("ribbon"), 1);
}

TEST_F(MysteryBoxTest, DoublingUpGrantsOnlyThePendingResultOnce) {
    Get<RewardService>()->randomValue = [] { return 0.1f; };
    Get<InventoryStateModel>()->IncreaseQuantity("box", 1);
    Open("box");
    ASSERT_EQ(Soft(), 10);
    auto doubleUp = Get<DoubleUpMysteryBoxSignal>();
    // This result carries the item id of the real one but a different amount, so matching by id
    // alone would pay out 1000.
    MysteryBoxData forged({GameElementData::CreateCurrency("soft", 1000)}, "coins");
    doubleUp->Dispatch(forged);
    EXPECT_EQ(Soft(), 10) << "a result that was not drawn is not granted";
    // The refused dispatch did not use up the pending result: the real one still pays 10 more.
    doubleUp->Dispatch(opened.at(0));
    EXPECT_EQ(Soft(), 20);
    doubleUp->Dispatch(opened.at(0));
    EXPECT_EQ(Soft(), 20) << "a result is doubled once";
    ExpectLogContains("No opened mystery box result coins is waiting to be doubled");
}

} // namespace
} // namespace fw::testdata
