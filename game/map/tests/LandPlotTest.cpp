// The plot life cycle on the land model, driven in the greenhouse's calling order: plant, grow,
// ripen, harvest, rush, merge and split, drying and watering, and what the saved field holds.

#include "game/map/tests/LandTestSupport.h"

#include "game/core/GameRecordStateModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::LandState;
using M = game::MissionType;

// Tests plant and harvest through the two helpers or call the model directly, move the clock with
// Advance and let Check apply the time passed. Results are read from the live plots, from the
// saved field and from signals_, whose entries hold a plot's key and the state it has just left,
// not the one it entered.
class LandPlotTest : public landtest::LandWorldTest {
protected:
    // Plants as the greenhouse does: CanPlant on the plot's first cell, then a merge for a crop
    // taking more cells, then DoPlant.
    std::string PlantAt(int cell, const std::string& crop) {
        std::vector<int> cells;
        // Fills cells with the cells the crop would take, and a refusal ends in an empty key,
        // which no expected plot key matches.
        if (!land_->CanPlant(cell, crop, cells)) {
            return {};
        }
        game::LandStruct target = Plot(game::LandStruct::GenerKey({cell}));
        if (cells.size() > 1) {
            // The merge removes the single-cell plot, so planting must go on with the merged one.
            target = land_->MergeLand(cells);
        }
        land_->DoPlant(target, crop);
        return target.LandKey();
    }
    // Harvests as the greenhouse does: the crop into the inventory first, then the harvest and the split.
    void HarvestAt(const std::string& key) {
        // A copy taken before the harvest, so the crop name and the cells stay at hand for the
        // steps after it.
        game::LandStruct plot = Plot(key);
        // A failed ASSERT leaves only this helper, not the calling test; the harvest is then
        // skipped.
        ASSERT_TRUE(goods_->IncreaceGoods(plot.PlantType, 2));
        land_->DoHarvest(plot);
        if (plot.OccupyIndex.size() > 1) {
            land_->SplitLand(plot);
        }
    }
};

TEST_F(LandPlotTest, ACropGrowsRipensAndIsHarvestedIntoTheSavedField) {
    StartLand(1);
    ASSERT_EQ(Keys(), (std::vector<std::string>{"0_Land", "1_Land", "2_Land", "3_Land"}));
    // The player may start with wheat, so the harvest is checked as a difference.
    const int wheat = Count("Wheat");

    ASSERT_EQ(PlantAt(0, "Wheat"), "0_Land");
    EXPECT_EQ(Plot("0_Land").State, LandState::Planted);
    EXPECT_EQ(Plot("0_Land").TotalGrowTime, 600);
    EXPECT_EQ(land_->GroundLayout(0, 0), 1) << "a planted cell is taken";
    EXPECT_EQ(land_->CurGrowingLand().size(), 1u);
    EXPECT_EQ(StoredState(StoredLand(), "0_Land"), LandState::Planted) << "planting is saved at once";

    Advance(299); // 301 s left: not yet under half
    Check();
    EXPECT_EQ(Plot("0_Land").State, LandState::Planted);
    Advance(2); // 299 s left
    Check();
    EXPECT_EQ(Plot("0_Land").State, LandState::Growing);
    EXPECT_EQ(land_->CurReadyPlant(), nullptr);

    // Now 299 + 2 + 300 = 601 s have passed, one more than the 600 the crop needs.
    Advance(300);
    Check();
    EXPECT_EQ(Plot("0_Land").State, LandState::Ready);
    ASSERT_NE(land_->CurReadyPlant(), nullptr);
    EXPECT_EQ(land_->CurReadyPlant()->LandKey(), "0_Land");
    EXPECT_TRUE(land_->CurGrowingLand().empty());

    HarvestAt("0_Land");
    EXPECT_EQ(Count("Wheat"), wheat + 2);
    EXPECT_EQ(land_->CurReadyPlant(), nullptr);
    EXPECT_EQ(land_->GroundLayout(0, 0), 0);
    // Four changes, each with the state left: planting leaves Normal, and the harvest leaves
    // Ready.
    EXPECT_EQ(signals_, (std::vector<std::pair<std::string, LandState>>{{"0_Land", LandState::Normal},
                                                                         {"0_Land", LandState::Planted},
                                                                         {"0_Land", LandState::Growing},
                                                                         {"0_Land", LandState::Ready}}));
    EXPECT_EQ(PlantReports(), (std::vector<std::pair<std::string, M>>{{"Wheat", M::GrowPlant}, {"Wheat", M::HarvestPlant}}));
    const game::LandSaveData stored = StoredLand();
    EXPECT_EQ(StoredState(stored, "0_Land"), LandState::Normal);
    // The counter is kept per cell, not per plot, so it survives merges and splits.
    EXPECT_EQ(stored.PerLandPlantTimes[0], 1);
    EXPECT_EQ(stored.LandStructList[0].PlantType, "Wheat") << "the crop name stays after the harvest";
}

TEST_F(LandPlotTest, TheHalfTimeRuleAndTheClosedGame) {
    struct Case {
        const char* crop;
        double elapsed; // seconds after planting, then one check
        LandState expected;
        int totalGrow;
    };
    // A crop turns to Growing only when less than half its time is left. Corn's half is 120 s: at
    // 120 s elapsed it stays Planted, at 121 s it changes. The unknown crop's half is 90 s, and
    // after 91 s it has 89 left.
    const Case cases[] = {
        {"Corn", 120, LandState::Planted, 240},   // 120 s left is not under half
        {"Corn", 121, LandState::Growing, 240},   // 119 s left
        {"Wheat", 660, LandState::Ready, 600},    // closed meanwhile: straight to ripe
        {"Mystery", 91, LandState::Growing, 180}, // a crop not in the table grows 3 minutes
        {"Mystery", 180, LandState::Ready, 180},
    };
    StartLand(1);
    for (const Case& c : cases) {
        game::LandStruct plot = Plot("1_Land");
        // Clears away the crop of the case before: it is ripened and harvested, so each case
        // plants on an empty plot.
        land_->DoGrowFinish(plot);
        if (Plot("1_Land").State == LandState::Ready) {
            land_->DoHarvest(Plot("1_Land"));
        }
        // Cleared after that reset, so the last entry belongs to this case.
        signals_.clear();
        land_->DoPlant(Plot("1_Land"), c.crop);
        Advance(c.elapsed);
        Check();
        EXPECT_EQ(Plot("1_Land").State, c.expected) << c.crop << " " << c.elapsed;
        EXPECT_EQ(Plot("1_Land").TotalGrowTime, c.totalGrow) << c.crop;
        // Growing and Ready are both reached straight from Planted here: one late check skips
        // Growing. For a plot still Planted, the last change was the planting, which left Normal.
        const LandState last = c.expected == LandState::Planted ? LandState::Normal : LandState::Planted;
        EXPECT_EQ(signals_.back().second, last) << c.crop << " " << c.elapsed;
    }
}

// A grow time at the table's extremes: the largest ripens that many minutes on and its seconds are
// held at the int's top, one below 0 is ripe at the next check; the saved field reads back whole.
TEST_F(LandPlotTest, AGrowTimeAtTheTablesExtremesIsHeldAndTheSavedFieldStillReads) {
    std::string activities = landtest::Activities();
    const std::string apple = "Apple,3,10,2,3,3\n";
    // Adds two rows behind Apple's. If that row's text ever changes, find gives npos and replace
    // throws std::out_of_range, so both must be kept alike.
    activities.replace(activities.find(apple), apple.size(),
                       apple + "Giant,1,2147483647,2,1,1\nBackward,1,-2147483648,2,1,1\n");
    // Loaded before the land starts, so that the model works with the added crops.
    LoadTables(buildingtest::kResource, activities.c_str());
    StartLand(1);
    EXPECT_NO_THROW(land_->DoPlant(Plot("1_Land"), "Giant"));
    EXPECT_NO_THROW(land_->DoPlant(Plot("2_Land"), "Backward"));
    // 2147483647 minutes times 60 does not fit an int, so the seconds stop at its maximum, while
    // the ready time below still lies the full number of minutes ahead.
    EXPECT_EQ(Plot("1_Land").TotalGrowTime, std::numeric_limits<int>::max());
    EXPECT_NEAR((Plot("1_Land").ReadyTime - record().nowTime()).TotalMinutes(), 2147483647.0, 1.0);
    // A negative time becomes 0 rather than a negative total.
    EXPECT_EQ(Plot("2_Land").TotalGrowTime, 0);
    Advance(1);
    Check();
    EXPECT_EQ(Plot("1_Land").State, LandState::Planted);
    EXPECT_EQ(Plot("2_Land").State, LandState::Ready);
    const game::LandSaveData stored = StoredLand();
    EXPECT_EQ(StoredState(stored, "1_Land"), LandState::Planted);
    EXPECT_EQ(StoredState(stored, "2_Land"), LandState::Ready);
}

TEST_F(LandPlotTest, CropsTakeTheCellsThatFitFirst) {
    StartLand(3);
    struct Case {
        int cell;
        const char* crop;
        std::vector<int> taken; // cells planted before the question
        bool fits;
        std::vector<int> cells;
    };
    // With four cells to a row, Apple at 5 first takes 6 and the row before (1, 2); with 1 taken
    // it turns to the row after (9, 10). At 3, the last column, it reaches back to 2 and, having
    // no row before, takes 7 and 6. Berry at 0 wants 4, so it is refused when 4 is taken, while
    // Grape gets 0 and 1.
    const Case cases[] = {
        {5, "Apple", {}, true, {5, 6, 1, 2}},
        {3, "Apple", {}, true, {3, 2, 7, 6}},
        {5, "Apple", {1}, true, {5, 6, 9, 10}},
        {0, "Berry", {}, true, {0, 4}},
        {0, "Grape", {4}, true, {0, 1}},
        {0, "Berry", {1, 4}, false, {}},
        {15, "Apple", {10}, false, {}},
        {7, "Wheat", {}, true, {7}},
    };
    for (const Case& c : cases) {
        for (int cell : c.taken) {
            land_->DoPlant(Plot(game::LandStruct::GenerKey({cell})), "Wheat");
        }
        std::vector<int> cells;
        // Only the question is asked and nothing is merged, so the field keeps its single-cell
        // plots for the next case.
        EXPECT_EQ(land_->CanPlant(c.cell, c.crop, cells), c.fits) << c.crop << " at " << c.cell;
        // A refusal must leave the list empty.
        EXPECT_EQ(cells, c.cells) << c.crop << " at " << c.cell;
        // Frees the cells again, since the next case counts on an empty field.
        for (int cell : c.taken) {
            game::LandStruct& plot = Plot(game::LandStruct::GenerKey({cell}));
            land_->DoGrowFinish(plot);
            land_->DoHarvest(plot);
        }
    }
}

TEST_F(LandPlotTest, ABerryPlotMergesRipensByRushAndSplitsBackIntoTwoPlots) {
    StartLand(2);
    // Berry takes two cells, so planting at 0 merges 0 and 4 into one plot, and their own keys
    // disappear.
    ASSERT_EQ(PlantAt(0, "Berry"), "0_4_Land");
    EXPECT_EQ(land_->GetLand("0_Land"), nullptr);
    EXPECT_EQ(land_->GetLand("4_Land"), nullptr);
    // The layout is addressed by row and column: (1, 0) is cell 4.
    EXPECT_EQ(land_->GroundLayout(1, 0), 1);
    const auto pos = land_->GetLandRealPos({0, 4});
    EXPECT_FLOAT_EQ(pos.z, -0.445f);
    EXPECT_EQ(StoredState(StoredLand(), "0_4_Land"), LandState::Planted);

    // The rush-all of the greenhouse works on a copy of the growing plots.
    const std::vector<game::LandStruct> growing = land_->CurGrowingLand();
    // Finishing a plot takes it off the growing list, which would change under a loop running over
    // the list itself.
    for (const auto& plot : growing) {
        land_->DoGrowFinish(plot);
    }
    EXPECT_EQ(Plot("0_4_Land").State, LandState::Ready);
    // The rush goes from Planted directly to ripe, without a Growing step.
    EXPECT_EQ(signals_.back(), (std::pair<std::string, LandState>{"0_4_Land", LandState::Planted}));
    EXPECT_TRUE(land_->CurGrowingLand().empty());

    HarvestAt("0_4_Land");
    // The split adds its plots at the end, so 0 and 4 now follow 7; code must find plots by key,
    // not by position.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1_Land", "2_Land", "3_Land", "5_Land", "6_Land", "7_Land", "0_Land",
                                                 "4_Land"}));
    EXPECT_TRUE(land_->GetLandsAllEmpty());
    const game::LandSaveData stored = StoredLand();
    // One harvest of the merged plot counts for both of its cells.
    EXPECT_EQ(stored.PerLandPlantTimes[0], 1);
    EXPECT_EQ(stored.PerLandPlantTimes[4], 1);
    EXPECT_EQ(stored.LandStructList.size(), 8u);
    EXPECT_EQ(StoredState(stored, "0_Land"), LandState::Normal);
    EXPECT_EQ(StoredState(stored, "4_Land"), LandState::Normal);
}

TEST_F(LandPlotTest, OnlyTheFirstCellsCounterDriesAnEmptyPlotAndOnlyWhileFieldDryIsOn) {
    StartLand(3);
    game::LandStruct apples = land_->MergeLand({5, 6, 1, 2});
    land_->DoPlant(apples, "Apple");
    // Three harvests in all: the first planting is done before the loop and two follow inside it,
    // so the last round leaves the plot empty, as drying requires.
    for (int i = 0; i < 3; ++i) {
        land_->DoGrowFinish(Plot("5_6_1_2_Land"));
        land_->DoHarvest(Plot("5_6_1_2_Land"));
        if (i < 2) {
            land_->DoPlant(Plot("5_6_1_2_Land"), "Apple");
        }
    }
    // Split before the check, so that each cell's own plot is judged.
    land_->SplitLand(Plot("5_6_1_2_Land"));
    Check();
    EXPECT_EQ(Plot("5_Land").State, LandState::Normal) << "no drying without \"EnableFieldDry\"";

    record().SetData("EnableFieldDry", true);
    Check();
    for (const char* key : {"5_Land", "6_Land", "1_Land", "2_Land"}) {
        EXPECT_EQ(Plot(key).State, LandState::Water) << key;
    }
    // Cell 0 was never harvested, so turning the setting on does not dry it.
    EXPECT_EQ(Plot("0_Land").State, LandState::Normal);
    EXPECT_EQ(StoredLand().PerLandPlantTimes[5], 0) << "the counter of a dried cell restarts";
    EXPECT_EQ(land_->GroundLayout(1, 1), 1) << "a dry cell is not free";
    // A path cannot start from a dry cell, because it is not free.
    auto path = land_->GetGuidePath(5);
    EXPECT_FALSE(path.has_value());
}

TEST_F(LandPlotTest, TheForcedDryOutTakesTheFirstEmptyPlotOnce) {
    StartLand(1);
    record().SetData("EnableFieldDry", true);
    // The accessor hands out the flag itself. One check uses it up on the first empty plot, so the
    // next check leaves 1_Land alone.
    game::LandDataManager::foceLandWater() = true;
    Check();
    EXPECT_EQ(Plot("0_Land").State, LandState::Water);
    EXPECT_EQ(Plot("1_Land").State, LandState::Normal);
    EXPECT_FALSE(game::LandDataManager::foceLandWater());
    Check();
    EXPECT_EQ(Plot("1_Land").State, LandState::Normal);
}

TEST_F(LandPlotTest, WateringTakesWaterPerDryPlotAndLeavesThePlotDryWithoutIt) {
    StartLand(1);
    record().SetData("EnableFieldDry", true);
    for (int i = 0; i < 3; ++i) {
        // Set anew in each round, because a check clears it. The rounds dry 0, 1 and 2 in turn, as
        // a dry plot no longer counts as empty.
        game::LandDataManager::foceLandWater() = true;
        Check();
    }
    ASSERT_EQ(land_->ReadyLand().size(), 0u);
    goods_->GetGoods()["Water"].count = 12;

    // 3 dry plots at 5 each: 15 asked, 12 held. The pump is not built: the plots stay dry.
    game::BuildingStateStruct pump;
    pump.Type_ = game::BuildingType::WaterPump;
    pump.Level = 0;
    buildings_->SetBuildingStateStruct(pump);
    // All or nothing: with 12 of 15 held, not even the two plots that could be paid for are
    // watered.
    land_->WaterAllLand();
    EXPECT_EQ(Count("Water"), 12);
    EXPECT_EQ(Plot("2_Land").State, LandState::Water);

    // A single plot is paid for on its own: 12 - 5 = 7.
    EXPECT_TRUE(land_->DoWaterLand(Plot("0_Land")));
    EXPECT_EQ(Count("Water"), 7);
    EXPECT_EQ(Plot("0_Land").State, LandState::Normal);
    EXPECT_TRUE(land_->DoWaterLand(Plot("3_Land"))) << "a plot that is not dry needs no water";
    EXPECT_EQ(Count("Water"), 7);

    // Plots 1 and 2 are still dry, so 10 is exactly enough and must be accepted.
    goods_->GetGoods()["Water"].count = 10;
    land_->WaterAllLand();
    EXPECT_EQ(Count("Water"), 0);
    EXPECT_EQ(Plot("1_Land").State, LandState::Normal);
    EXPECT_EQ(Plot("2_Land").State, LandState::Normal);
    EXPECT_EQ(Reloaded()._GameGoods.at("Water").count, 0) << "the water taken is saved";
    EXPECT_EQ(StoredState(StoredLand(), "2_Land"), LandState::Normal);
    // Plot 0 and the two of the second round; the call on 3_Land, which was not dry, adds no
    // report.
    EXPECT_EQ(PlantReports().size(), 3u) << "one watering report per plot";

    // One short of the 5 for a plot. The refusal must not take the 4 that are there.
    goods_->GetGoods()["Water"].count = 4;
    game::LandDataManager::foceLandWater() = true;
    Check();
    EXPECT_FALSE(land_->DoWaterLand(Plot("0_Land")));
    EXPECT_EQ(Plot("0_Land").State, LandState::Water);
    EXPECT_EQ(Count("Water"), 4);
}

TEST_F(LandPlotTest, AGreenhouseUpgradeOpensTheNewCellsAtOnce) {
    StartLand(1);
    land_->DoPlant(Plot("0_Land"), "Wheat");
    SetGreenHouse(2);
    // The new level is set first and the signal sent after it, since the land model answers by
    // opening the cells of the level it then finds.
    buildings_->UpgradeCompleteSignal.Dispatch(game::BuildingType::GreenHouse);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"0_Land", "1_Land", "2_Land", "3_Land", "4_Land", "5_Land", "6_Land",
                                                 "7_Land"}));
    // Row 1 holds the new cells 4 to 7, all free.
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(land_->GroundLayout(1, col), 0) << col;
    }
    EXPECT_EQ(Plot("0_Land").State, LandState::Planted) << "the growing crop is kept";
    EXPECT_EQ(StoredLand().LandStructList.size(), 8u);
    EXPECT_EQ(land_->UnLockPlant(), (std::vector<std::string>{"Wheat", "Corn", "Berry"}));
}

TEST_F(LandPlotTest, TheGuidePathFollowsTheHighestFreeNeighbour) {
    StartLand(2);
    // Blocks cell 5, so the path cannot pass through the middle of the second row.
    land_->DoPlant(Plot("5_Land"), "Wheat");
    // From 0: key 4 (column + 1) to 1, then 2, 3, key 1 (row + 1) to 7, then key 3 to 6 (5 is taken).
    const auto path = land_->GetGuidePath(0);
    ASSERT_TRUE(path.has_value());
    std::vector<engine::Vector3> expected;
    // The walk ends at 6, whose neighbours are taken or already visited. Cell 4 is free but never
    // reached: the path need not cover the whole field.
    for (int cell : {0, 1, 2, 3, 7, 6}) {
        expected.push_back(land_->GetLandRealPos({cell}));
    }
    // Must hold before the loop, which indexes both lists by the expected length.
    ASSERT_EQ(path->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ((*path)[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ((*path)[i].z, expected[i].z) << i;
    }
}

} // namespace
