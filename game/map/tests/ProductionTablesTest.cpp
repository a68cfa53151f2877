// The production and crop readers over the activities table: the shipped rows and the cases a
// hand-made table shows.
#include "game/core/GameAssetsControl.h"
#include "game/map/FodderGLDData.h"
#include "game/map/PlantGLDData.h"
#include "game/map/SmithGLDData.h"
#include "game/map/WaterPumpGLDData.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buildingtest {
namespace {

using game::ActivityType;
using Names = std::vector<std::string>;

// Clears the shared table store after the base SetUp and before the base TearDown, so rows loaded
// by one test are not there for the next. The tests load a table first and then ask the readers,
// which they reach through GetInstance.
class ProductionTablesTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::GameAssetsControl::ResetForTests();
    }
    void TearDown() override {
        game::GameAssetsControl::ResetForTests();
        EngineFixture::TearDown();
    }
    static void Load(const char* activities) { game::GameAssetsControl::InitGLD("activities", activities, ""); }
};

TEST_F(ProductionTablesTest, TheShippedTableHoldsEveryRecipeAndCrop) {
    // The numbers expected below are design data from the assets in the source tree, so an edit of
    // that table has to be matched here.
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    game::GameAssetsControl::InitGLD("activities", "", "");

    auto* fodder = game::FodderGLDData::GetInstance();
    EXPECT_EQ(fodder->GetConnectFodder(ActivityType::Fodder3), "Fruit Mix");
    EXPECT_EQ(fodder->GetUnlockPlant(2), (Names{"Plain Wheat Bag", "Grain Mix"}));
    const auto grain = fodder->GetFodderData(ActivityType::Fodder2);
    // ASSERT rather than EXPECT, because the optional is dereferenced right after; the size check
    // below guards the indexing in the same way.
    ASSERT_TRUE(grain.has_value());
    EXPECT_EQ(grain->CostTime, 20);
    ASSERT_EQ(grain->needGoods.size(), 2u);
    EXPECT_EQ(grain->needGoods[1].name, "Grass");
    EXPECT_EQ(grain->needGoods[1].count, 1);

    auto* smith = game::SmithGLDData::GetInstance();
    EXPECT_EQ(smith->GetConnectFodder(ActivityType::HorseShoe), "Horseshoe");
    const auto ring = smith->GetFodderData("Bridle Ring");
    ASSERT_TRUE(ring.has_value());
    EXPECT_EQ(ring->UnlockLevel, 2);
    EXPECT_EQ(ring->CostTime, 30);
    ASSERT_EQ(ring->needGoods.size(), 2u);
    EXPECT_EQ(ring->needGoods[0].name, "Stone");
    EXPECT_EQ(ring->needGoods[1].count, 3);

    const auto pump = game::WaterPumpGLDData::GetInstance()->GetFodderData(12);
    ASSERT_TRUE(pump.has_value());
    EXPECT_EQ(pump->CostTime, 30);
    EXPECT_EQ(pump->count, 30);

    auto* plants = game::PlantGLDData::GetInstance();
    EXPECT_EQ(plants->AllPlant().size(), 8u);
    EXPECT_EQ(plants->GetUnlockPlant(1), (Names{"Wheat", "Grass"}));
    ASSERT_TRUE(plants->GetPlantStruct("Grape").has_value());
    EXPECT_EQ(plants->GetPlantStruct("Grape")->UnLockLevel, 6);
    EXPECT_EQ(plants->GetLandNum(3), 6);
    EXPECT_EQ(plants->GetLandNum(9), 10);
    // Level 0 lies below the first player level and gives 0 plots instead of the first row's
    // number.
    EXPECT_EQ(plants->GetLandNum(0), 0);
    // Only the sign is checked for these two, so they can be retuned without touching the test.
    EXPECT_GT(plants->FieldDryTime(), 0);
    EXPECT_GT(plants->WaterFieldCostEnergy(), 0);
}

TEST_F(ProductionTablesTest, MissingOrOddRowsGiveNothingOrTheirFallbacks) {
    // Row A's goods cell splits at the semicolons into "Wheat:3", an empty piece, "Grass:x" and a
    // blank. The empty and the blank piece are dropped, which leaves two goods.
    Load("Food Mill Activity\n"
         "A,5,Wheat:3;;Grass:x; ,1\n"
         "B,-4,,2\n"
         "\n"
         "Pump Water Activity\n"
         "Player level,Minutes\n"
         "1+,10\n");
    auto* fodder = game::FodderGLDData::GetInstance();
    const auto a = fodder->GetFodderData(ActivityType::Fodder1);
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ(a->needGoods.size(), 2u);
    EXPECT_EQ(a->needGoods[0].count, 3);
    // "x" is no number, so Grass stays in the recipe with a count of 1 and the log names it.
    EXPECT_EQ(a->needGoods[1].count, 1);
    ExpectLogContains("the count of [Grass] is not a positive number");
    // The -4 of row B reads as 0, so a negative cost never comes out as a negative time.
    EXPECT_EQ(fodder->GetFodderData(ActivityType::Fodder2)->CostTime, 0);
    EXPECT_FALSE(fodder->GetFodderData(ActivityType::Fodder3).has_value());
    // HorseShoe belongs to the smith, so the fodder reader answers with an empty name.
    EXPECT_EQ(fodder->GetConnectFodder(ActivityType::HorseShoe), "");
    EXPECT_EQ(game::WaterPumpGLDData::GetInstance()->GetFodderData(1)->count, 1) << "no water column";

    // The table has no smith, crop or land section; each lookup answers with its own kind of
    // nothing: no value, an empty list or 0.
    EXPECT_FALSE(game::SmithGLDData::GetInstance()->GetFodderData("Horseshoe").has_value());
    EXPECT_TRUE(game::PlantGLDData::GetInstance()->GetUnlockPlant(10).empty());
    EXPECT_EQ(game::PlantGLDData::GetInstance()->GetLandNum(1), 0);

    // The reader fetched before the reset is used again on purpose: the row it returned above must
    // be gone, so it may not keep parsed rows beyond the table's life.
    game::GameAssetsControl::ResetForTests();
    EXPECT_FALSE(fodder->GetFodderData(ActivityType::Fodder1).has_value());
    ExpectLogContains("the activities table is not loaded");
}

} // namespace
} // namespace buildingtest
