// The free ride's design data: trail rows by player level (also past the last row and for a trail
// without rows), downloaded rows that cannot be read, goods weights, and the saddle-bag levels with
// their prices.
#include "game/core/GameGLDBase.h"
#include "game/training/FreeRideGLDData.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Feeds short CSV texts through NamedGLDTable into a FreeRideGLDData of the test's own and
// compares the rows it parses with the cells written here. FrTables keeps the order the parsing
// needs: both tables receive their text before Init reads them. The texts hold odd cells on
// purpose, such as a level that is not a number, a negative count and "11+", and several tests
// share them, so a changed cell can move the expected values of more than one test. The last test
// reads the game's own CSV files and checks a few values for being usable, not for being exact.
const char* kFrTrails = "FreeRide\n"
                        "\n"
                        "Available tracks,Trail 1,Trail 2,Trail 3,Trail 4\n"
                        "Level,,,,\n"
                        "1,x,,,\n"
                        "5,x,x,,\n"
                        "\n"
                        "Trail 1 data\n"
                        "Level,Energy,XP,Slots,Seconds,High 1,High 2,High 3,,,Wheat,Carrot,Apple,,,,,,,,,,,,"
                        "Energy %,Energy,Coin %,Coin\n"
                        "3,5,17,14,75,Wheat,,Apple,,,11,,17%,,,,,,,,,,,,15,5,25,11+\n"
                        "oops,9,9,9,9\n"
                        "10,6,-4,x,80,,,,,,20,30,,,,,,,,,,,,,,,,\n"
                        "20,7,40,16,90\n"
                        "\n"
                        "Trail 2 data\n"
                        "Level,Energy\n"
                        "\n";

// The section for another building comes first, so the bag rows have to be found by their title.
// Level 1 has both prices and a negative stack, level 2 has no price, and the row for level 3 lies
// past the three rows that are read.
const char* kFrUpgraded = "Stable Building,Fix,0\n"
                          "Level,Player level\n"
                          "0,1\n"
                          "\n"
                          "Saddle bag,slots\n"
                          "Level,Slots,Gems,Coins,Stack\n"
                          "0,4,0,300,5\n"
                          "1,6,8,200,-3\n"
                          "2,8,0,0,10\n"
                          "3,99,1,1,1\n";

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string here, not an error.
std::string FrShipped(const std::string& name) {
    std::ifstream in(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/" + name + ".csv", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The trail names are localised, which reads the player's language: an engine is needed.
class FreeRideDataTest : public hftest::EngineFixture {};

// Init receives pointers to the two tables. They are declared before data and are therefore
// destroyed after it.
struct FrTables {
    game::NamedGLDTable freeRide{"FreeRide"};
    game::NamedGLDTable upgraded{"upgraded"};
    game::FreeRideGLDData data;
    FrTables() {
        freeRide.InitGLD("", kFrTrails);
        upgraded.InitGLD("", kFrUpgraded);
        data.Init(&freeRide, &upgraded);
    }
};

TEST_F(FreeRideDataTest, TrailRowsFollowThePlayersLevel) {
    FrTables t;
    // There are four trails although the text has sections for two of them. The size is asserted
    // because the tests index the list directly.
    ASSERT_EQ(t.data.TrackDataList.size(), 4u);
    const game::TrackData& trail = t.data.TrackDataList[0];
    struct Case {
        int level, row;
    };
    // Below every row: the lowest; between rows: the one reached; past the last: the highest.
    for (const Case c : {Case{1, 3}, Case{3, 3}, Case{9, 3}, Case{10, 10}, Case{19, 10}, Case{20, 20},
                         Case{99, 20}}) {
        const game::TrailElement* row = trail.GetTrailData(c.level);
        ASSERT_NE(row, nullptr) << "level " << c.level;
        EXPECT_EQ(row->PlayerLevel, c.row) << "level " << c.level;
    }
    EXPECT_EQ(trail.GetTrailData(99)->XpReWard, 40) << "the top row's reward, not the first row's";
    // The levels come from the rows marked "x" in the trail's column: trail 1 is marked at 1 and
    // 5, trail 2 at 5 alone.
    EXPECT_EQ(trail.AvailableLevel, (std::vector<int>{1, 5}));
    EXPECT_EQ(t.data.TrackDataList[1].AvailableLevel, (std::vector<int>{5}));
}

// Both trails are still in the list, so a caller has to test the returned row for null and not the
// trail's presence.
TEST_F(FreeRideDataTest, ATrailWithoutRowsGivesNoRow) {
    FrTables t;
    EXPECT_EQ(t.data.TrackDataList[1].GetTrailData(5), nullptr) << "header only";
    EXPECT_EQ(t.data.TrackDataList[3].GetTrailData(5), nullptr) << "no section";
}

TEST_F(FreeRideDataTest, RowCellsAndDownloadedRowsThatCannotBeRead) {
    FrTables t;
    // Keyed by player level and not by position: at(3) is the row of level 3. The "oops" row drops
    // out and leaves 3, 10 and 20.
    const auto& rows = t.data.TrackDataList[0].PerLevelData;
    EXPECT_EQ(rows.size(), 3u) << "the row without a level number is skipped";

    const game::TrailElement& first = rows.at(3);
    EXPECT_EQ(first.EnergyCost, 5);
    EXPECT_EQ(first.TotalSlots, 14);
    EXPECT_EQ(first.RunSecs, 75);
    EXPECT_EQ(first.HighChange1, "Wheat");
    EXPECT_EQ(first.HighChange2, "");
    EXPECT_EQ(first.HighChange3, "Apple");
    ASSERT_EQ(first.GoodsChange.size(), 2u) << "empty cells are left out";
    // In alphabetical order Apple would come first; Wheat at the front shows that the goods keep
    // the order of the columns.
    EXPECT_EQ(first.GoodsChange.begin()->first, "Wheat");
    // The cell holds "11" without a percent sign and is still read as a percentage.
    EXPECT_FLOAT_EQ(first.GoodsChange.begin()->second, 0.11f);
    ASSERT_TRUE(first.GoodsChange.contains("Apple"));
    EXPECT_FLOAT_EQ(first.GoodsChange.find("Apple")->second, 0.17f) << "\"17%\" reads 0.17";
    EXPECT_FLOAT_EQ(first.EnergyChange.first, 0.15f);
    EXPECT_EQ(first.EnergyChange.second, 5);
    EXPECT_FLOAT_EQ(first.CoinChange.first, 0.25f);
    EXPECT_EQ(first.CoinChange.second, 11) << "\"11+\" reads 11";

    const game::TrailElement& bad = rows.at(10);
    EXPECT_EQ(bad.XpReWard, 0) << "a negative count reads 0";
    EXPECT_EQ(bad.TotalSlots, 0) << "an unreadable count reads 0";
    // The row ends in empty cells, which read as a chance of 0 and an amount of 0.
    EXPECT_EQ(bad.EnergyChange, (std::pair<float, int>{0.0f, 0}));
}

TEST_F(FreeRideDataTest, FormulaChangeGivesTheSameOddsOverTenDraws) {
    for (float ratio : {0.0f, 0.11f, 0.5f, 1.0f}) {
        // The chance p for one draw has to satisfy 1 - (1 - p)^10 = ratio. For a ratio of 0.5 that
        // makes p about 0.067, since 0.933^10 is about 0.5. The tolerance covers the rounding of
        // float powers.
        const float perDraw = game::FreeRideGLDData::GetFormulaChange(ratio);
        EXPECT_NEAR(1.0f - std::pow(1.0f - perDraw, 10.0f), ratio, 1e-4f) << ratio;
    }
}

TEST_F(FreeRideDataTest, BagRowsAndTheirPrices) {
    FrTables t;
    ASSERT_EQ(t.data.BagDataList.size(), 3u) << "only the three rows below the header";
    struct Case {
        int level, slots, stack;
        bool canUpgrade;
        std::string currency;
        int cost;
    };
    // Level 0 costs 300 coins. Level 1 lists 8 gems and 200 coins, and the gems win. Level 2 lists
    // neither, so it cannot be upgraded and its currency is empty.
    for (const Case& c : {Case{0, 4, 5, true, "Coin", 300}, Case{1, 6, 0, true, "Gem", 8},
                          Case{2, 8, 10, false, "", 0}}) {
        const game::BagData* bag = t.data.GetBagData(c.level);
        ASSERT_NE(bag, nullptr) << c.level;
        EXPECT_EQ(bag->Slots, c.slots) << c.level;
        EXPECT_EQ(bag->Aggregated, c.stack) << c.level << " (a negative stack reads 0)";
        EXPECT_EQ(bag->CanUpgrade(), c.canUpgrade) << c.level;
        EXPECT_EQ(bag->CurrencyType(), c.currency) << c.level << " (both prices: gems)";
        EXPECT_EQ(bag->Cost(), c.cost) << c.level;
    }
    // The text does have a row for level 3, but it was not read, so the lookup gives null.
    EXPECT_EQ(t.data.GetBagData(3), nullptr);
}

TEST_F(FreeRideDataTest, TheShippedTablesReadAsTheRideNeeds) {
    game::NamedGLDTable freeRide{"FreeRide"};
    game::NamedGLDTable upgraded{"upgraded"};
    freeRide.InitGLD("", FrShipped("FreeRide"));
    upgraded.InitGLD("", FrShipped("upgraded"));
    // Stops here if a table did not load, before the checks below look up its rows.
    ASSERT_TRUE(freeRide.isLoaded() && upgraded.isLoaded());
    game::FreeRideGLDData data;
    data.Init(&freeRide, &upgraded);
    ASSERT_NE(data.TrackDataList[0].GetTrailData(1), nullptr);
    EXPECT_GT(data.TrackDataList[0].GetTrailData(1)->TotalSlots, 0);
    // A row with no slots or no stack size would leave the player a bag that holds too little to
    // ride with, so both have to be above zero at each of the three levels.
    for (int level = 0; level < 3; ++level) {
        ASSERT_NE(data.GetBagData(level), nullptr) << level;
        EXPECT_GT(data.GetBagData(level)->Slots, 0) << level;
        EXPECT_GT(data.GetBagData(level)->Aggregated, 0) << level;
    }
    EXPECT_TRUE(data.GetBagData(0)->CanUpgrade());
    EXPECT_FALSE(data.GetBagData(2)->CanUpgrade());
}

} // namespace
