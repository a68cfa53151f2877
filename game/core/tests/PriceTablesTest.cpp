/*
 * Checks how price tables are read from CSV text: gem packs, waiting-time bands and exchange
 * ratios from one table, goods names and prices from another. Each test feeds text to InitGLD and
 * then queries the table object. Bad or missing entries are expected to come back as empty, zero
 * or -1, in several cases with a logged message. The bands and packs are derived from the text and
 * must follow it when it is loaded again.
 */
#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/GameResourceGLD.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::GameIAPLinkedGLD;
using game::MoneyChangeType;

// The sections are found by their titles and end at an empty row. Pack rows after the first leave
// the title cell blank. "601+" is a band with no upper end, and in the ratio section each value
// stands in the row below its name, in the same column.
const char* kIap = "IAPLinked\n"
                   "USD-GEMS,1,$0.99,80\n"
                   ",2,$4.99,450\n"
                   ",,,\n"
                   "\n"
                   "Time to gems ratio\n"
                   "From,To,Gems\n"
                   "0,60,1\n"
                   "61,600,5\n"
                   "601+,,10\n"
                   "\n"
                   "Currency-Ratio,,Gems-Energy,Gems-Coins\n"
                   ",,2,100\n"
                   ",,Coins-Energy\n"
                   ",,0.5\n";

class PriceTablesTest : public hftest::EngineFixture {};

TEST_F(PriceTablesTest, PacksByIndexAndStoreId) {
    GameIAPLinkedGLD table;
    table.InitGLD("", kIap);
    auto pack0 = table.GetStoreBuyGemsPrice(0);
    ASSERT_TRUE(pack0);
    EXPECT_EQ(pack0->RewardsCount, 80);
    EXPECT_FLOAT_EQ(pack0->Price, 0.99f);
    // Store ids for gem packs start at 10, so id 11 is index 1, the 450 pack. Id 9 lies below the
    // range and gives -1, id 15 gives 5, and id 16 finds no pack.
    EXPECT_EQ(table.GetStoreBuyGemsPriceByStoreId(11)->RewardsCount, 450);
    // The sheet has two packs; its row of bare commas is not a third.
    EXPECT_FALSE(table.GetStoreBuyGemsPrice(2));
    EXPECT_FALSE(table.GetStoreBuyGemsPriceByStoreId(16));
    EXPECT_EQ(GameIAPLinkedGLD::GetStoreGemsIndex(9), -1);
    EXPECT_EQ(GameIAPLinkedGLD::GetStoreGemsIndex(15), 5);
    // No energy section: none, logged, and tried again later.
    EXPECT_FALSE(table.GetStoreBuyEnergyPrice(0));
    ExpectLogContains("GLD 错误 找不到指定的物品类型");
}

TEST_F(PriceTablesTest, WaitingTimeBands) {
    GameIAPLinkedGLD table;
    table.InitGLD("", kIap);
    // Both ends of a band belong to it: 60 seconds still cost 1 gem and 61 cost 5. From 601 on the
    // price stays at 10, and a negative time costs nothing.
    const std::pair<int, int> cases[] = {{0, 1},    {60, 1},      {61, 5}, {600, 5},
                                         {601, 10}, {100000, 10}, {-5, 0}};
    for (auto [seconds, gems] : cases) {
        EXPECT_EQ(table.GetGemsNumByTime(seconds), gems) << seconds << " s";
    }
}

TEST_F(PriceTablesTest, RatiosCoinPurchaseAndReload) {
    GameIAPLinkedGLD table;
    table.InitGLD("", kIap);
    EXPECT_FLOAT_EQ(table.GetMoneyChangeValue(MoneyChangeType::diamondToCoin), 100.0f);
    EXPECT_FLOAT_EQ(table.GetMoneyChangeValue(MoneyChangeType::diamondToEnergy), 2.0f);
    EXPECT_FLOAT_EQ(table.GetMoneyChangeValue(MoneyChangeType::coinToEnergy), 0.5f);
    // The sheet has no ratio for time, and a missing ratio reads as 0.
    EXPECT_FLOAT_EQ(table.GetMoneyChangeValue(MoneyChangeType::diamondToTime), 0.0f);
    // Starting at -1 shows that BuyCoins writes both results even when 0 coins are wanted.
    int coins = -1, gems = -1;
    table.BuyCoins(0, coins, gems);
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(gems, 0);
    // At 100 coins per gem, 250 coins come to 2.5 gems, which is rounded up to 3; the coins stay
    // at the amount asked for.
    table.BuyCoins(250, coins, gems);
    EXPECT_EQ(coins, 250);
    EXPECT_EQ(gems, 3);
    // A reload with another layout drops the derived bands and packs.
    ASSERT_EQ(table.GetGemsNumByTime(30), 1);
    table.InitGLD("", "Time to gems ratio\nh\n0,100,7\n101+,,9\nUSD-GEMS,1,$1.99,99\n");
    EXPECT_EQ(table.GetGemsNumByTime(30), 7);
    EXPECT_EQ(table.GetStoreBuyGemsPrice(0)->RewardsCount, 99);
    // The new text has no ratio section, so the old 100 must not survive the reload.
    EXPECT_FLOAT_EQ(table.GetMoneyChangeValue(MoneyChangeType::diamondToCoin), 0.0f);
}

TEST_F(PriceTablesTest, GoodsListsAndPrices) {
    game::GameResourceGLD table;
    // Two header rows come first and the empty row ends the table, so "After" is not read. Wheat
    // appears twice on purpose, Stone has a buy price that isn't a number, and Ribbon has a type
    // that the price lookup doesn't cover.
    table.InitGLD("", "Name,Type,Start,Sell,Buy\nh\n"
                      "Wheat,Plants,5,2,5\n"
                      "Stone,Special Materials,3,10,x\n"
                      "Wheat,FoodMill,0,99,99\n"
                      "Ribbon,Other,1,1,1\n"
                      "\n"
                      "After,Plants,1,1,1\n");
    EXPECT_EQ(table.getAllGoodsName(), (std::vector<std::string>{"Wheat", "Stone", "Wheat", "Ribbon"}));
    EXPECT_EQ(table.GetGoods("Plants").size(), 1u);
    EXPECT_EQ(table.GetGoods("Plants").size(), 1u); // never grows
    EXPECT_TRUE(table.GetGoods("Nothing").empty());
    EXPECT_EQ(table.GetGoodsBuyPrice("Wheat"), 5); // the Plants row wins
    EXPECT_EQ(table.GetGoodsBuyPrice("Stone"), 0);
    EXPECT_EQ(table.GetGoodSellPrice("Stone"), 10);
    // The row does say 1, but goods of the type "Other" are not found by the price lookup, which
    // logs the name and answers 0.
    EXPECT_EQ(table.GetGoodSellPrice("Ribbon"), 0);
    ExpectLogContains("GLD 错误 ： GLD中找不到指定的物品Ribbon");
    // The duplicate is reported once, although the lookups above went through the table several
    // times.
    std::size_t duplicates = 0;
    for (const auto& m : LogMessages(engine::LogType::Error)) {
        duplicates += m.find("有重复的Goods名字 Wheat") != std::string::npos;
    }
    EXPECT_EQ(duplicates, 1u);
}

} // namespace

// One broken cell leaves its row out, logged with the table and the row; the other rows are sold.
TEST_F(PriceTablesTest, ABrokenCellLeavesOutItsRowAndNoOther) {
    // Trailing text after a valid number, a fraction, an empty cell and a negative count: each has
    // to be rejected whole, not read as 9 or 950.
    const char* cells[] = {"9x50", "950.5", "", "-5"};
    for (const char* cell : cells) {
        SCOPED_TRACE(std::string("count cell \"") + cell + "\"");
        GameIAPLinkedGLD table;
        // The broken cell sits in the second of three pack rows. The first time band is broken as
        // well, so 30 seconds cost 0 while 100 seconds still find the 5 of the next band.
        table.InitGLD("", std::string("IAPLinked\nUSD-GEMS,1,$0.99,80\n,2,$4.99,") + cell +
                              "\n,3,$9.99,950\n\nTime to gems ratio\nFrom,To,Gems\n0,60,x\n61,600,5\n");
        ASSERT_TRUE(table.GetStoreBuyGemsPrice(0));
        EXPECT_EQ(table.GetStoreBuyGemsPrice(0)->RewardsCount, 80);
        EXPECT_FALSE(table.GetStoreBuyGemsPrice(1)) << "the broken row is not sold";
        // The third row keeps index 2. Closing the gap would shift the index, and a store id would
        // then deliver the wrong pack.
        ASSERT_TRUE(table.GetStoreBuyGemsPrice(2)) << "the rows after it are";
        EXPECT_EQ(table.GetStoreBuyGemsPrice(2)->RewardsCount, 950);
        ExpectLogContains("IAPLinked USD-GEMS row 2");
        EXPECT_EQ(table.GetGemsNumByTime(30), 0) << "a broken band is left out";
        EXPECT_EQ(table.GetGemsNumByTime(100), 5);
    }
    GameIAPLinkedGLD table;
    table.InitGLD("", "IAPLinked\nUSD-GEMS,1,$0.9x9,80\n,2,$4.99,450\n");
    EXPECT_FALSE(table.GetStoreBuyGemsPrice(0)) << "a broken price too";
    // With the first row left out, id 11 still means index 1 and its 450 gems.
    EXPECT_EQ(table.GetStoreBuyGemsPriceByStoreId(11)->RewardsCount, 450);
}
