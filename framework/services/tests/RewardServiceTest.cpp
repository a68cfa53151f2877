/*
 * Checks how rewards are chosen, timed, paid and undone. Helpers write reward configurations and
 * their items as JSON rows, and the tests collect through the reward service while moving a shared
 * clock or replacing its random source. Ladders hand out items by index and delay, and weighted
 * rewards draw by share. The tests of failing grants compare the wallet in memory, the stored
 * wallet and the claim history, because a claim and its payment must succeed or fail together.
 */
#include "framework/services/tests/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include "runtime/engine/core/Random.h"
#include "testing/engine/EscapedExceptions.h"

#include <stdexcept>

namespace fw::testdata {
namespace {

class RewardServiceTest : public ServiceTest {
protected:
    // The delays are raw JSON text such as [1]. The extra text goes in just before the closing
    // brace, so it must start with a comma when it is given.
    void Config(const std::string& id, int type, int delayType, const std::string& delays,
                const std::string& extra = "") {
        Row("reward_config", id,
            "{\"id\":\"" + id + "\",\"rewardType\":" + std::to_string(type) +
                ",\"delayType\":" + std::to_string(delayType) + ",\"delays\":" + delays + extra + "}");
    }
    // Builds an item whose prize is a single amount of soft currency, so the amount paid tells a
    // test which item was granted.
    void Item(const std::string& id, const std::string& config, int index, float weight, int soft,
              const std::string& extra = "") {
        Row("reward_item_config", id,
            "{\"id\":\"" + id + "\",\"rewardConfigId\":\"" + config +
                "\",\"index\":" + std::to_string(index) + ",\"weight\":" + std::to_string(weight) +
                ",\"rewards\":[{\"type\":0,\"key\":\"soft\",\"value\":" + std::to_string(soft) + "}]" +
                extra + "}");
    }
    // The soft currency granted by one collect (0 when nothing).
    int Collect(const std::string& config) {
        // Reads the first granted element only, which is enough for items made by Item. A prize
        // with several parts has to be checked through CollectReward itself.
        const auto granted = Get<RewardService>()->CollectReward(config);
        return granted.empty() ? 0 : granted.front().value;
    }
    int Soft() { return Get<CurrencyStateModel>()->GetCurrencyAmount("soft"); }
};

TEST_F(RewardServiceTest, LaddersAcrossClockChanges) {
    Config("hourly", 2, 0, "[1]");   // non-consecutive, 1 hour
    Config("advent", 0, 1, "[1]");   // advent, 1 day
    Config("streak", 1, 1, "[1]");   // consecutive, 1 day
    Config("minutes", 2, 2, "[30]"); // non-consecutive, 30 minutes
    // Each ladder gets four items paying 10, 20, 30 and 40, so a grant of 30 means index 2.
    for (const char* c : {"hourly", "advent", "streak", "minutes"}) {
        for (int i = 0; i < 4; ++i) {
            Item(std::string(c) + std::to_string(i), c, i, 1, (i + 1) * 10);
        }
    }
    struct Step {
        double advanceHours;
        const char* config;
        int granted;
    };
    // The clock is common to the four ladders, so an advance made for one also ages the others:
    // the 72 hours on the advent row are what break the streak on the row after it.
    const std::vector<Step> steps = {
        // A first claim is never early; then the wait of the ladder decides.
        {0, "hourly", 10},   {0.5, "hourly", 0},        {0.5, "hourly", 20},       {1, "hourly", 30},
        {1, "hourly", 40},   {1, "hourly", 10}, // after the last item comes the first
        {0, "minutes", 10},  {29.0 / 60, "minutes", 0}, {1.0 / 60, "minutes", 20}, {0, "advent", 10},
        {0, "streak", 10},   {24, "streak", 20}, // a claim yesterday keeps the chain
        {72, "advent", 40},                      // three calendar days later skip the missed days
        {0, "streak", 10},   // two calendar days or more break the chain: the first item again
        {-100, "hourly", 0}, // the clock went back: the wait is not over
    };
    int expectedSoft = 0;
    for (const auto& step : steps) {
        Advance(step.advanceHours);
        EXPECT_EQ(Collect(step.config), step.granted)
            << step.config << " after " << step.advanceHours << " h";
        expectedSoft += step.granted;
        // Comparing the wallet after each step also shows that a refused collect, which returns 0,
        // pays nothing.
        EXPECT_EQ(Soft(), expectedSoft);
    }
    // The hourly ladder was claimed five times: 10, 20, 30, 40 and 10 again. The fifth claim
    // clears the finished round, which leaves one entry, and the refused collect after the clock
    // went back adds none.
    EXPECT_EQ(Get<RewardStateModel>()->GetRewardHistory("hourly").size(), 1u)
        << "claiming an item of the current round again starts a new round";
}

TEST_F(RewardServiceTest, DelaysFromTheServerAtAndPastTheRangeAnswerAndNeverThrow) {
    // Each row: a delay type (0 hours, 1 days, 2 minutes), the delay, and what a collect and one an
    // hour later pay. A delay past the calendar is never over, not even for a first claim.
    struct Case {
        const char* what;
        int rewardType;
        int delayType;
        const char* delay;
        int secondPaid;
    };
    // The delays are the two ends of a signed 32-bit integer. A huge positive one blocks both
    // collects, while a huge negative one is already over, so the second collect moves on to 20.
    // The consecutive ladder instead sees a broken chain and pays 10 again.
    const Case cases[] = {
        {"largest hours", 2, 0, "2147483647", 0},
        {"largest days", 2, 1, "2147483647", 0},
        {"largest minutes", 2, 2, "2147483647", 0},
        {"negative-huge hours", 2, 0, "-2147483648", 20},
        {"negative-huge days", 2, 1, "-2147483648", 20},
        {"consecutive, largest days", 1, 1, "2147483647", 0},
        {"consecutive, negative-huge days: the chain starts again", 1, 1, "-2147483648", 10},
    };
    int expectedSoft = 0;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A separate id for each case keeps the claim history of one from affecting the next.
        const std::string id = "edge" + std::to_string(n++);
        Config(id, c.rewardType, c.delayType, std::string("[") + c.delay + "]");
        Item(id + "a", id, 0, 1, 10);
        Item(id + "b", id, 1, 1, 20);
        // The rows were written after earlier cases had used the models, so both are loaded again
        // to bring in the new reward and its items.
        Get<RewardConfigModel>()->Load();
        Get<RewardItemConfigModel>()->Load();
        int first = 0;
        EXPECT_NO_THROW(first = Collect(id));
        // The sign decides the first collect: a delay text starting with a minus pays 10, the
        // others pay nothing.
        EXPECT_EQ(first, c.delay[0] == '-' ? 10 : 0);
        Advance(1);
        // If the collect threw, this value would remain, and no case expects -1.
        int second = -1;
        EXPECT_NO_THROW(second = Collect(id));
        EXPECT_EQ(second, c.secondPaid);
        bool eligible = false;
        EXPECT_NO_THROW(eligible = Get<RewardService>()->EligbleForReward(id));
        // Eligibility has to agree with the collects, even after two claims: a negative delay
        // leaves the reward open, a huge one never opens it.
        EXPECT_EQ(eligible, c.delay[0] == '-');
        expectedSoft += first + second;
        EXPECT_EQ(Soft(), expectedSoft) << "the wallet holds what was paid";
    }
    // The work after them goes on: an ordinary reward is still paid.
    Config("plain", 2, 0, "[1]");
    Item("plain0", "plain", 0, 1, 5);
    Get<RewardConfigModel>()->Load();
    Get<RewardItemConfigModel>()->Load();
    EXPECT_EQ(Collect("plain"), 5);
}

TEST_F(RewardServiceTest, WeightedDrawsAtTheBounds) {
    // Weights 1, 1 and 2 become shares that end at 0.25, 0.5 and 1. The upper end belongs to its
    // item: 0.25 still draws a and 0.5 draws b, while 0.5001 passes on to c.
    Config("draw", 3, 3, "[]");
    Item("a", "draw", 0, 1, 1);
    Item("b", "draw", 1, 1, 2);
    Item("c", "draw", 2, 2, 3);
    Config("short", 3, 3, "[]");
    Item("s0", "short", 0, 0.3f, 1);
    Item("s1", "short", 1, 0.3f, 2);
    Item("s2", "short", 2, 0.3f, 3);
    // An item of weight 0 stands last in the list, so falling back to the very last item would
    // pick it. At r = 1 the draw has to go back to s2 instead.
    Item("zero", "short", 3, 0, 4);
    auto rewards = Get<RewardService>();
    struct Case {
        const char* config;
        float r;
        const char* winner;
    };
    const std::vector<Case> cases = {
        {"draw", 0.0f, "a"},
        {"draw", 0.25f, "a"},
        {"draw", 0.5f, "b"},
        {"draw", 0.5001f, "c"},
        {"draw", 1.0f, "c"},
        // 3 × 0.3 normalised sums to 0.99999994: r = 1 takes the last item that has a weight.
        {"short", 1.0f, "s2"},
    };
    for (const auto& c : cases) {
        // The number is copied into the function, which the service keeps beyond this pass of the
        // loop.
        rewards->randomValue = [r = c.r] { return r; };
        std::vector<std::string> all;
        for (const auto& item : rewards->RewardsList(c.config)) {
            all.push_back(item.id);
        }
        const RewardData result = rewards->CollectRandomReward(c.config, all, true);
        ASSERT_TRUE(result.rewardItemId.has_value()) << c.config << " r=" << c.r;
        EXPECT_EQ(*result.rewardItemId, c.winner) << c.config << " r=" << c.r;
    }
    // Over the full list 0.9 would draw c, whose share begins at 0.5. With c not named, b holds
    // the last share and wins.
    rewards->randomValue = [] { return 0.9f; };
    EXPECT_EQ(rewards->CollectRandomReward("draw", {"a", "a", "b"}, false).rewardItemId, "b")
        << "an item named twice counts twice; items not named drop out";
    // With no candidates the result has no item id, so callers must test it before reading it.
    EXPECT_FALSE(rewards->CollectRandomReward("draw", {}, false).rewardItemId.has_value());
}

TEST_F(RewardServiceTest, SeededDrawsFollowTheWeights) {
    Config("box", 4, 3, "[]");
    Item("light", "box", 0, 1, 1);
    Item("heavy", "box", 1, 3, 1);
    // The seed makes the 800 draws repeatable. Weights 1 and 3 predict about 200 light and 600
    // heavy, and the tolerance accepts ratios from 2.4 to 3.6.
    engine::Random::InitState(1234);
    auto rewards = Get<RewardService>();
    int light = 0, heavy = 0;
    for (int i = 0; i < 800; ++i) {
        const auto id = rewards->CollectRandomReward("box", {"light", "heavy"}, false).rewardItemId;
        ASSERT_TRUE(id.has_value());
        (*id == "light" ? light : heavy)++;
    }
    EXPECT_NEAR(static_cast<double>(heavy) / light, 3.0, 0.6);
}

TEST_F(RewardServiceTest, AClaimThatCannotBeSavedGrantsNothing) {
    Config("hourly", 2, 0, "[1]");
    Item("h0", "hourly", 0, 1, 10);
    // The stored reward state is made unreadable before the first collect. Without a readable
    // history a claim cannot be recorded, so paying anyway would let the same item be collected
    // again and again.
    Exec(dbFile, "UPDATE state SET state_data = 'broken' WHERE state_id = 'rewardState'");
    int collects = 0;
    Get<CollectGameElementsSignal>()->AddListener([&](const auto&) { ++collects; });
    EXPECT_EQ(Collect("hourly"), 0);
    EXPECT_EQ(Collect("hourly"), 0) << "no claim is handed out twice";
    // The collect signal must not go out at all: what listens to it would pay a claim that was
    // never saved.
    EXPECT_EQ(collects, 0);
    EXPECT_EQ(Stored("rewardState"), "broken") << "the unreadable record is kept";
}

TEST_F(RewardServiceTest, AGrantThatFailsUndoesItsClaim) {
    hftest::ExpectEscapedExceptions(); // a listener that throws, on purpose
    Config("hourly", 2, 0, "[1]");
    Item("h0", "hourly", 0, 1, 10);
    Item("h1", "hourly", 1, 1, 20);
    EXPECT_EQ(Collect("hourly"), 10);
    // One hour passes so that h1 is due. Without it the next collect would return 0 because of the
    // wait and would not reach the failing listener.
    Advance(1);
    auto signal = Get<CollectGameElementsSignal>();
    const std::string walletBefore = Stored("currencyState");
    // The exception is raised while the grant is being handed out. The service has to catch it,
    // log it with the item id and return nothing.
    const auto failing = signal->AddListener([](const auto&) { throw std::runtime_error("disk full"); });
    EXPECT_EQ(Collect("hourly"), 0);
    ExpectLogContains("granting h1 failed: disk full");
    signal->RemoveListener(failing);
    // The one entry left is the earlier claim of h0; the claim of h1 has been taken back.
    EXPECT_EQ(Get<RewardStateModel>()->GetRewardHistory("hourly").size(), 1u);
    EXPECT_EQ(Soft(), 10) << "the failed grant pays nothing";
    EXPECT_EQ(Stored("currencyState"), walletBefore);
    // The clock has not moved since the failure, so this succeeds only because the undone claim
    // left no new wait behind.
    EXPECT_EQ(Collect("hourly"), 20) << "the undone claim can be made again";
    EXPECT_EQ(Soft(), 30) << "and pays once";
}

TEST_F(RewardServiceTest, AClaimWhoseGrantFailsHalfWayPaysNothingAndStays) {
    Config("hourly", 2, 0, "[1]");
    // The currency is listed before the saddle, so the part that fails comes after one that could
    // be paid. The 10 soft must not remain in the wallet.
    Row("reward_item_config", "h0",
        R"({"id":"h0","rewardConfigId":"hourly","index":0,"weight":1,"rewards":[)"
        R"({"type":0,"key":"soft","value":10},{"type":1,"key":"saddle","value":1}]})");
    struct Case {
        const char* what;
        const char* sql; // makes the grant fail
        const char* log;
    };
    // The first case removes the saddle from the item table, and the second leaves the stored
    // inventory as incomplete JSON. Both surface as the same log line, from the attempt to add the
    // saddle.
    const std::vector<Case> cases = {
        {"an item the item table lacks", "DELETE FROM item_config WHERE item_config_id = 'saddle'",
         "could not add [GameElementData: Type=Item, Key=saddle"},
        {"an inventory that cannot be written", "UPDATE state SET state_data = '{' WHERE state_id = 'inventoryState'",
         "could not add [GameElementData: Type=Item, Key=saddle"},
    };
    for (const auto& c : cases) {
        // The item row is written again on each pass because the first case deletes it, and the
        // second must fail through the inventory alone.
        Row("item_config", "saddle", R"({"id":"saddle"})");
        Exec(dbFile, c.sql);
        // The tables were changed directly, so both models are loaded again before the collect;
        // otherwise they could still answer from what they read earlier.
        Get<ItemConfigModel>()->Load();
        Get<InventoryStateModel>()->Load();
        const std::string walletBefore = Stored("currencyState");
        EXPECT_TRUE(Get<RewardService>()->CollectReward("hourly").empty()) << c.what << ": reported as not granted";
        ExpectLogContains(c.log);
        EXPECT_EQ(Soft(), 0) << c.what;
        EXPECT_EQ(Stored("currencyState"), walletBefore) << c.what;
        EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("saddle"), 0) << c.what;
        // The history stays empty, which keeps the claim available. The clock never moves in this
        // test, so a recorded claim would block the following attempts with the one-hour wait.
        EXPECT_TRUE(Get<RewardStateModel>()->GetRewardHistory("hourly").empty()) << c.what << ": the claim stays";
        // Puts a readable, empty inventory back, for the next pass and for the successful collect
        // after the loop.
        Exec(dbFile, R"(UPDATE state SET state_data = '{"items":[]}' WHERE state_id = 'inventoryState')");
    }
    Row("item_config", "saddle", R"({"id":"saddle"})");
    Get<ItemConfigModel>()->Load();
    Get<InventoryStateModel>()->Load();
    // With both causes repaired the same claim is granted whole: two elements, the currency and
    // the saddle, and one history entry.
    EXPECT_EQ(Get<RewardService>()->CollectReward("hourly").size(), 2u);
    EXPECT_EQ(Soft(), 10);
    EXPECT_EQ(Get<InventoryStateModel>()->GetQuantity("saddle"), 1);
    EXPECT_EQ(Get<RewardStateModel>()->GetRewardHistory("hourly").size(), 1u);
}

TEST_F(RewardServiceTest, MultipliersRoundHalvesToEven) {
    // The two rewards differ in doubleFactor: when it is false the rv factor excludes the social
    // one, and when it is true both apply.
    Config("rv", 2, 3, "[]", R"(,"rvFactor":1.5,"socialFactor":2,"doubleFactor":false)");
    Config("both", 2, 3, "[]", R"(,"rvFactor":1.5,"socialFactor":2,"doubleFactor":true)");
    Item("five", "rv", 0, 1, 5, R"(,"allowRVFactor":true,"allowSocialFactor":true)");
    Item("three", "both", 0, 1, 3, R"(,"allowRVFactor":true,"allowSocialFactor":true)");
    auto rewards = Get<RewardService>();
    rewards->ActivateSocialFactor("");
    rewards->ActivateRVFactor("rv");
    // 5 times 1.5 is 7.5, which rounds to 8. Applying the social factor too would give 16.
    EXPECT_EQ(rewards->ClaimItemConfigId("five").front().value, 8) << "7.5 rounds to 8, no social factor";
    // With the rv bonus spent, the social factor, still active, takes over: 5 times 2 is 10.
    EXPECT_EQ(rewards->ClaimItemConfigId("five").front().value, 10) << "the rv bonus lasts one grant";
    rewards->ActivateRVFactor("both");
    // 3 times 1.5 is 4.5, rounded to the even 4 and then doubled to 8. Rounding the half up would
    // give 10, and doubling before rounding would give 9, so this value fixes both the rule and
    // the order.
    EXPECT_EQ(rewards->ClaimItemConfigId("three").front().value, 8) << "4.5 rounds to 4, then doubled";
}

} // namespace
} // namespace fw::testdata
