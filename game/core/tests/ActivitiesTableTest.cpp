/*
 * Checks how a sectioned CSV table of activities turns into costs, durations, capacities and skill
 * levels. The fixture points the table's shared sources at its own members, so a test sets a
 * building level and the getters then pick the matching row. Small tables written in the tests
 * cover row choice, missing sections and numbers out of range; the last test loads the shipped
 * tables through the registry and looks for the sections and rows the game depends on. Sources and
 * registry are static, so they are put back after each test.
 */
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameGoodsToosKit.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/GameResourceGLD.h"
#include "game/core/GameUpgradesGLD.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using game::GameActivitiesGLD;

// Stands in for the running game: the two members below are what the table sees as the player's
// and the buildings' levels.
class ActivitiesTableTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& sources = GameActivitiesGLD::Sources();
        // These functions capture this fixture, yet they are kept in static storage. TearDown()
        // must replace them, or a later call would reach a destroyed object.
        sources.playerLevel = [this] { return playerLevel; };
        // A building that a test has not set is added to the map with level 0.
        sources.buildingLevel = [this](int type) { return buildingLevels[type]; };
        // Activity 7 has a requirement of 12 minutes; the -1 for the others means none, and the
        // table then falls back to its own time.
        sources.activityMinutes = [](int, int activity) { return activity == 7 ? 12 : -1; };
    }
    void TearDown() override {
        GameActivitiesGLD::Sources() = {};
        game::GameAssetsControl::ResetForTests();
        EngineFixture::TearDown();
    }
    using GameAssetsControl = game::GameAssetsControl;
    int playerLevel = 1;
    std::map<int, int> buildingLevels;
};

// A blank line ends a section, and each section has its name, a header line and then the rows. The
// first cell is the level at which a row begins to apply, and a plus sign marks the last,
// open-ended row.
const char* kActivities = "activities\n"
                          "Grooming Activity\n"
                          "Level,XP,Energy,Minutes,Cost\n"
                          "1,10,1,5,20\n"
                          "3,20,2,10,30\n"
                          "5+,30,3,15,40\n"
                          "\n"
                          "Silo Activity\n"
                          "h\n"
                          "0,50\n"
                          "2,100\n"
                          "4+,200\n"
                          "\n"
                          "Jump Skill\n"
                          "h\n"
                          "1,0,1%,1\n"
                          "2,50,2%,1\n"
                          "3,100,3.5%,2\n"
                          "4,150,4%,3\n"
                          "5+,200,5%,3\n";

// A level between two rows takes the lower one. Washing at building level 4 uses the row for 3 and
// gives 20, 2, 10 and 30. A silo at level 3 uses the row for 2 and holds 100.
TEST_F(ActivitiesTableTest, BandRowsByBuildingAndGivenLevel) {
    GameActivitiesGLD table;
    table.InitGLD("", kActivities);
    buildingLevels[4] = 4; // cleaning center
    EXPECT_EQ(table.GetWashingXP(), 20);
    EXPECT_EQ(table.GetWashingEnergy(), 2);
    EXPECT_EQ(table.GetWashingMissionTime(), 10);
    EXPECT_EQ(table.GetWashingCost(), 30);
    buildingLevels[8] = 3; // silo
    // With -1 the silo's current level, 3, is used; a level of 0 or more would be taken as given,
    // as the 4 on the next line is.
    EXPECT_EQ(table.GetSiloCapacity(-1), 100);
    EXPECT_EQ(table.GetSiloCapacity(4), 200);
    // The 10 minutes of the washing row become 600 seconds.
    EXPECT_FLOAT_EQ(table.SceneMiniGameTime(4, 0), 600.0f);
}

// Two different messages are expected, one for a missing section of data and one for a missing
// item type. The caller gets 0 or false in either case and can go on.
TEST_F(ActivitiesTableTest, MissingSectionsLogAndGiveZero) {
    GameActivitiesGLD table;
    table.InitGLD("", kActivities);
    EXPECT_EQ(table.GetWaterPumpWorkTime(), 0);
    ExpectLogContains("GLD 错误 找不到指定的数据");
    EXPECT_EQ(table.GetFeedXp(), 0);
    ExpectLogContains("GLD 错误 找不到指定的物品类型");
    EXPECT_FALSE(table.GetPlantCategoryNum());
    EXPECT_EQ(table.GetStableNeedWheat(), 0);
}

// The last column of a skill row is the building level it needs. Building level 2 allows the rows
// needing 1, 1 and 2, so the highest skill level is 3; level 4 needs 3 and is out.
TEST_F(ActivitiesTableTest, SkillLevelsAndDurations) {
    GameActivitiesGLD table;
    table.InitGLD("", kActivities);
    ASSERT_EQ(table.jumpLvDic.size(), 5u);
    EXPECT_FLOAT_EQ(table.jumpLvDic.at(3).bonus, 3.5f);
    EXPECT_EQ(GameActivitiesGLD::GetSkillMaxLvByBuildingLv(&table.jumpLvDic, 2), 3);
    // A missing map is accepted and gives 0.
    EXPECT_EQ(GameActivitiesGLD::GetSkillMaxLvByBuildingLv(nullptr, 2), 0);
    EXPECT_TRUE(table.speedLvDic.empty());
    // Without a requirement the time is 3 minutes, or 180 seconds. With activity 7 the source's 12
    // minutes give 720.
    EXPECT_FLOAT_EQ(table.SceneMiniGameTime(7, 1), 180.0f); // riding center without requirement
    EXPECT_FLOAT_EQ(table.SceneMiniGameTime(7, 7), 720.0f);
    EXPECT_FLOAT_EQ(table.SceneMiniGameTime(11, 0), 180.0f);
    // A reload rebuilds the skill maps.
    table.InitGLD("", "Jump Skill\nh\n1,0,1%,1\n2+,5,2%,4\n");
    // Five levels before, two now: rows of the earlier table must not remain.
    EXPECT_EQ(table.jumpLvDic.size(), 2u);
}

// A level band or a number past the int's range, and a bonus that is not finite, read as cells that
// do not read: the row is left out or the value reads 0, logged, and nothing is thrown.
TEST_F(ActivitiesTableTest, NumbersPastTheirReadersRangeReadAsCellsThatDoNotRead) {
    struct Case {
        const char* cell; // every level band and value of the table
        const char* bonus;
        const char* logged;
    };
    // The two numbers lie one step outside the range of a 32-bit int, which ends at 2147483647 and
    // -2147483648. The last case also puts a bonus that is not a number into the surviving row.
    const Case cases[] = {
        {"Infinity", "2%", "\"Infinity\" is not an integer"},
        {"2147483648", "2%", "\"2147483648\" is not an integer"},
        {"-2147483649", "NaN", "is not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::string v = c.cell;
        GameActivitiesGLD table;
        // The log gathers over the cases. Without this, the last case's general message would
        // already be satisfied by what the earlier ones wrote.
        ClearLog();
        EXPECT_NO_THROW(table.InitGLD("", "activities\nSilo Activity\nh\n" + v + "," + v + "\n\nJump Skill\nh\n" + v +
                                              ",0," + c.bonus + ",1\n2+,5," + c.bonus + ",4\n\n"
                                              "Stable Cleaning Activity Request List\nh\nWheat," + v + "\n"));
        ExpectLogContains(c.logged);
        // The first skill row is dropped because its level does not read. The row starting at 2
        // stays, so one entry with key 2 is left.
        ASSERT_EQ(table.jumpLvDic.size(), 1u);
        EXPECT_EQ(table.jumpLvDic.begin()->first, 2);
        EXPECT_TRUE(std::isfinite(table.jumpLvDic.begin()->second.bonus));
        // Starts at -1 so that the expected 0 must come from the call.
        int capacity = -1;
        EXPECT_NO_THROW(capacity = table.GetSiloCapacity(4));
        EXPECT_EQ(capacity, 0);
        int wheat = -1;
        EXPECT_NO_THROW(wheat = table.GetStableNeedWheat());
        EXPECT_EQ(wheat, 0);
    }
}

// The shipped tables hold every section the game core reads.
TEST_F(ActivitiesTableTest, ShippedTablesAreComplete) {
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    // Drops tables loaded from another root before the shipped ones are read.
    GameAssetsControl::ResetForTests();
    GameAssetsControl control;
    control.InitGld();
    playerLevel = 12;
    // Gives each building a level of its own, so the getters do not work with the 0 of an unset
    // one.
    for (int type = 1; type <= 16; ++type) {
        buildingLevels[type] = 2;
    }
    auto* activities = GameAssetsControl::gameActicitiesGLD();
    ASSERT_NE(activities, nullptr);
    EXPECT_GT(activities->GetTruckDeliveryTime(), 0);
    EXPECT_GT(activities->GetSiloCapacity(-1), 0);
    EXPECT_TRUE(activities->GetPlantCategoryNum());
    EXPECT_GT(activities->GetFeedXp() + activities->GetPicnicMissionTime() + activities->GetWashingCost(), 0);
    EXPECT_GT(activities->GetWaterPumpWorkTime() + activities->GetStableWorkTime() +
                  activities->GetStableNeedWheat(),
              0);
    EXPECT_EQ(activities->staminaLvDic.size(), 15u);
    auto* iap = GameAssetsControl::gameIAPLinkedGLD();
    // The result is dereferenced at once, so a store row missing from the table would end the test
    // here.
    EXPECT_EQ(iap->GetStoreBuyGemsPriceByStoreId(15)->RewardsCount, 12000);
    EXPECT_GT(iap->GetStoreBuyEnergyPrice(0)->RewardsCount, 0);
    EXPECT_GT(iap->GetStoreBuyCoinPrice(0)->RewardsCount, 0);
    EXPECT_EQ(iap->GetGemsNumByTime(100000), 25);
    EXPECT_GT(iap->GetMoneyChangeValue(game::MoneyChangeType::coinToEnergy), 0.0f);
    auto* upgrades = GameAssetsControl::gameUpgradesGLD();
    auto* texts = GameAssetsControl::gamePopupTextsGLD();
    // Type 11 is not part of this list, although it was given a level above.
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}) {
        EXPECT_EQ(upgrades->GetBulidingUpgradeMaxLevel(type), 5) << game::BuildingTypeName(type);
        // An index of -1 means that the text table has no such key. Each building needs three
        // texts: for upgrading, for building and for its name.
        EXPECT_NE(texts->GetStartIndexByName(game::GamePopupTextsGLD::GetBuildindUpgradeKey(type)), -1);
        EXPECT_NE(texts->GetStartIndexByName(game::GamePopupTextsGLD::GetBuildindBuildKey(type)), -1);
        EXPECT_NE(texts->GetStartIndexByName(game::GamePopupTextsGLD::GetBuildindNameKey(type)), -1);
    }
    // Every goods row names goods the inventory knows (it has an icon), or the goods would be unusable.
    const auto& goods = GameAssetsControl::gameResourceGLD()->GetAllGoodsGLDData();
    EXPECT_EQ(goods.size(), 18u) << "the plants, materials (with the pump's water and the smith's iron and horseshoes) and feeds";
    for (const auto& [name, row] : goods) {
        EXPECT_NE(game::GameGoodsToosKit::GetGoodsIcon(name), "") << name;
    }
    auto* general = GameAssetsControl::gameGeneralGLD();
    // The names are matched against the table's own section titles, so a title changed in the
    // table shows up here by name.
    for (const char* section : {"Level", "Truck RV Speed Up Time", "AB Test Speed Up Time", "Starting energy",
                                "Starting coins", "Starting gems", "Max energy"}) {
        EXPECT_GE(general->GetStartIndexByName(section), 0) << section;
    }
    auto* gifts = GameAssetsControl::gameGiftBoxesGLD();
    for (const char* section :
         {"Truck - chance to get currency ", "Level up gifts - chance to get currency",
          "Daily gift - chance for each currency", "Fashion mission chance to get gift box",
          "Chance to get a currency in a fashion gift box", "Competition chance to get gift box",
          "Chance to get a currency in a competition gift box"}) {
        EXPECT_GE(gifts->GetStartIndexByName(section), 0) << section;
    }
    EXPECT_GT(GameAssetsControl::clothConfigRows()->RowCount(), 5);
    EXPECT_FALSE(LogContains("GLD错误"));
}

} // namespace
