// A closed season as the game save stores it: its reward in the reward's own form (content text and
// amounts), the gold-league flag written but never read back, and older records that hold only the
// content text still read with their reward.
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressagaRankData.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class G2SeasonRecordTest : public hftest::EngineFixture {};

TEST_F(G2SeasonRecordTest, TheStoredSeasonKeepsItsRewardAndTheGoldFlag) {
    json::Tree tree = json::Tree::object();
    game::DressageCompetiitonSaveData save(tree);
    game::DressagaRankData gold;
    gold.rangeMax = 2147483647;
    gold.rank = 2;
    gold.rewardContent = "Gem,60;Coin,500";
    gold.RebuildReward();
    ASSERT_EQ(gold.reward.GetRewardCount("Gem"), 60);
    save.SetSeasonRecord(3, gold);

    const json::Tree& stored = tree["SeasonRankDic"]["3"];
    EXPECT_EQ(stored["isGoldLeague"], true);
    ASSERT_TRUE(stored["reward"].is_object());
    EXPECT_EQ(stored["reward"]["rewardContent"], "Gem,60;Coin,500");
    EXPECT_EQ(stored["reward"]["rewardDic"]["Gem"], 60);
    EXPECT_EQ(stored["reward"]["rewardDic"]["Coin"], 500);

    // The flag follows the range when read, whatever was stored.
    tree["SeasonRankDic"]["3"]["rangeMax"] = 100;
    auto back = save.GetSeasonRecord(3);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->isGoldLeague());
    EXPECT_EQ(back->rank, 2);
    EXPECT_EQ(back->reward.GetRewardCount("Gem"), 60);
    EXPECT_EQ(back->reward.GetRewardCount("Coin"), 500);

    // An older record: the content text only.
    tree["SeasonRankDic"]["4"] = json::Tree::parse(R"({"rank":5,"rewardContent":"Coin,500"})");
    back = save.GetSeasonRecord(4);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->reward.GetRewardCount("Coin"), 500);
}

} // namespace
