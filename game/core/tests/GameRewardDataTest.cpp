/*
 * Checks how GameRewardData turns a reward text into a bundle and how it tells currencies from
 * other goods. A text holds entries split by semicolons, each a name, an amount and a chance. The
 * tests feed texts through SetRewerdContent, with rolling on or off, and then compare the bundle's
 * entries, its stored text and the log. The engine fixture supplies the log, and SteerNextDraw
 * fixes the random draw where the outcome of a roll matters.
 */
#include "game/core/GameRewardData.h"
#include "game/core/tests/RandomDraws.h"
#include "game/core/tests/RewardEntries.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::GameRewardData;
using game::StoreRewardType;
using Entries = hftest::RewardEntries;
using hftest::EntriesOf;

class GameRewardDataTest : public hftest::EngineFixture {};

struct TextCase {
    const char* text;
    bool roll;
    Entries expected;
    const char* logged; // a line every such text must leave, or null
};

TEST_F(GameRewardDataTest, ReadsRewardTextsWithAndWithoutRolling) {
    // In the first text a roll keeps Coin 100, drops Gem because its chance is 0, passes over the
    // empty piece between the two semicolons and ignores the second Coin, as that name is already
    // held. With rolling off, Gem 5 enters too, since its chance is not looked at.
    const TextCase cases[] = {
        {"Coin,100,100;Gem,5,0;;Coin,7,100", true, {{"Coin", 100}}, nullptr},
        {"Coin,100,100;Gem,5,0;;Coin,7,100", false, {{"Coin", 100}, {"Gem", 5}}, nullptr},
        {"Wheat,0,100", true, {}, nullptr},
        {"Wheat,0,100", false, {{"Wheat", 0}}, nullptr},
        {"Gem,3,100%;XP,10, 100 ", true, {{"Gem", 3}, {"XP", 10}}, nullptr},
        // Malformed entries are skipped, the rest of the text still counts.
        {"Coin;Gem,2,100", true, {{"Gem", 2}}, "has no amount"},
        {"Coin,;Gem,2,100", false, {{"Gem", 2}}, "has no amount"},
        {"Coin,x,100;Gem,2,100", true, {{"Gem", 2}}, "not a whole number"},
        {"Coin,1.5,100;Gem,2,100", false, {{"Gem", 2}}, "not a whole number"},
        {"Coin,99999999999,100", false, {}, "not a whole number"},
        {"Coin,5;Gem,2,100", true, {{"Gem", 2}}, "has no chance"},
        {"Coin,5,;Gem,2,100", true, {{"Gem", 2}}, "has no chance"},
        {"Coin,5,often;Gem,2,100", true, {{"Gem", 2}}, "not a number"},
        {",5,100;Gem,2,100", true, {{"Gem", 2}}, "has no name"},
        // A malformed entry does not hold its name: a later good one of that name counts.
        {"Coin,x,100;Coin,4,100", true, {{"Coin", 4}}, "not a whole number"},
        // Without rolling the chance is not needed.
        {"Coin,5;Energy,3", false, {{"Coin", 5}, {"Energy", 3}}, nullptr},
        // Negative amounts never reach the bundle, rolled or not.
        {"Coin,-50,100;Gem,1,100", true, {{"Gem", 1}}, "has a negative amount"},
        {"Gem,-20,100", false, {}, "has a negative amount"},
    };
    for (const auto& c : cases) {
        // The rows share one log, so lines left by an earlier row would satisfy or spoil the
        // checks of this one.
        ClearLog();
        GameRewardData reward;
        reward.SetRewerdContent(c.text, c.roll);
        const std::string label = std::string(c.text) + (c.roll ? " (rolled)" : " (not rolled)");
        EXPECT_EQ(EntriesOf(reward), c.expected) << label;
        // The raw text is kept whole, including entries that were skipped or lost their roll.
        EXPECT_EQ(reward.rewardContent, c.text) << label;
        if (c.logged != nullptr) {
            EXPECT_TRUE(LogContains(c.logged)) << label;
        } else {
            // Empty pieces, repeated names and lost rolls are normal input and must not log an
            // error.
            EXPECT_TRUE(LogMessages(engine::LogType::Error).empty()) << label;
        }
    }
}

TEST_F(GameRewardDataTest, ChanceWinsWhenItIsAtLeastTheDraw) {
    struct Case {
        const char* text;
        int draw;
        bool wins;
    };
    // Draws are whole numbers but chances may be fractions: 12.5 wins against 12 and loses against
    // 13. A percent sign does not change the scale, so 1% still wins against a draw of 1.
    const Case cases[] = {
        {"Coin,5,25", 25, true},   {"Coin,5,25", 26, false},  {"Coin,5,12.5", 12, true},
        {"Coin,5,12.5", 13, false}, {"Coin,5,100", 100, true}, {"Coin,5,0", 1, false},
        {"Coin,5,1%", 1, true},
    };
    for (const auto& c : cases) {
        // The roll happens inside SetRewerdContent, so the draw has to be set before that call.
        // One steered draw is enough because each text has one entry.
        hftest::SteerNextDraw(c.draw);
        GameRewardData reward;
        reward.SetRewerdContent(c.text);
        EXPECT_EQ(reward.GetRewardCount("Coin"), c.wins ? 5 : 0) << c.text << " with draw " << c.draw;
    }
}

TEST_F(GameRewardDataTest, FirstEntryOfANameWinsAcrossCalls) {
    GameRewardData reward;
    reward.SetRewerdContent("Coin,1,100");
    reward.SetRewerdContent("Coin,9,100;Gem,2,100");
    // A second call adds to the bundle instead of replacing it: Coin stays 1 and Gem 2 joins. The
    // stored text, in contrast, is that of the latest call.
    EXPECT_EQ(EntriesOf(reward), (Entries{{"Coin", 1}, {"Gem", 2}}));
    EXPECT_EQ(reward.rewardContent, "Coin,9,100;Gem,2,100");
    EXPECT_EQ(reward.GetRewardCount("Coin"), 1);
    EXPECT_EQ(reward.GetRewardCount("Energy"), 0);
}

TEST_F(GameRewardDataTest, CurrencyKindsAndSingleCurrencyBundles) {
    EXPECT_EQ(GameRewardData::GetRewardType("Gem"), StoreRewardType::Diamond);
    EXPECT_EQ(GameRewardData::GetRewardType("Energy"), StoreRewardType::energy);
    EXPECT_EQ(GameRewardData::GetRewardType("Coin"), StoreRewardType::Coin);
    // Reward texts use the name Gem for the Diamond type; the enum's own name is not recognised.
    EXPECT_EQ(GameRewardData::GetRewardType("Diamond"), StoreRewardType::None);
    EXPECT_EQ(GameRewardData::GetRewardType(""), StoreRewardType::None);
    EXPECT_FALSE(GameRewardData::IsCurrency("XP"));

    auto bundle = [](const char* text) {
        GameRewardData reward;
        reward.SetRewerdContent(text, false);
        return reward;
    };
    EXPECT_TRUE(bundle("Gem,20").IsOnlyCurrency());
    EXPECT_FALSE(bundle("Gem,20;Coin,5").IsOnlyCurrency());
    EXPECT_FALSE(bundle("Wheat,3").IsOnlyCurrency());
    EXPECT_FALSE(bundle("").IsOnlyCurrency());

    auto withCloth = bundle("Gem,20");
    // Gained clothes make a bundle more than a currency, while the unlock lists below do not count
    // against it.
    withCloth.gainCoinClotheData.push_back(std::make_shared<game::ClothesData>());
    EXPECT_FALSE(withCloth.IsOnlyCurrency());
    auto withUnlocks = bundle("Energy,7");
    withUnlocks.unlockClotheData.push_back(std::make_shared<game::ClothesData>());
    withUnlocks.unlockBuildings.push_back(game::BuildingType::Silo);
    EXPECT_TRUE(withUnlocks.IsOnlyCurrency());

    const auto only = withUnlocks.GetOnlyCurrencyData();
    ASSERT_TRUE(only.has_value());
    EXPECT_EQ(only->First, StoreRewardType::energy);
    EXPECT_EQ(only->Second, 7);
    // GetOnlyCurrencyData does not insist on a single currency. It reports the first entry, here
    // Wheat with type None and amount 3, so a caller has to look at the type. An empty bundle
    // gives no value at all.
    const auto first = bundle("Wheat,3;Gem,1").GetOnlyCurrencyData();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->First, StoreRewardType::None);
    EXPECT_EQ(first->Second, 3);
    EXPECT_FALSE(GameRewardData().GetOnlyCurrencyData().has_value());
}

} // namespace
