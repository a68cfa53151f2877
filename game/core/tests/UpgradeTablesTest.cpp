/*
 * Checks how building tables are read from CSV text: level rows, fix states, limits by player
 * level and popup texts. The fixture loads a small table of three building blocks before a test
 * body runs; the upgrade tests query it by building number or load another text over it. The popup
 * tests use a text table together with the localization, which is shared state. The last test
 * reads the shipped assets and resets the shared asset control at both ends, so that its tables do
 * not carry over.
 */
#include "game/core/GameAssetsControl.h"
#include "game/core/GameUpgradesGLD.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/localization/MirraLocalization.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using game::GameBuildFixState;
using game::GamePopupTextsGLD;
using game::GameUpgradesGLD;

// These are the building numbers passed to the getters. Silo, truck and stable have a block in the
// table below; the competition building has none, which makes it the case of a missing building.
constexpr int kTruck = 9, kSilo = 8, kStable = 6, kRiderHouse = 2, kHorseHouse = 3, kCompetition = 11;
constexpr int kMinInt = std::numeric_limits<int>::min();

// A block is a heading with name, fix state and initial level, a line of column titles, then the
// level rows. A bare "h" serves as the title line too. "3+" marks the silo's last level; the truck
// and the stable have no such row, which the max level test relies on.
const char* kUpgraded = "upgraded\n"
                        "Silo Building,Construct,1\n"
                        "Level,Player,Coins,Minutes,XP,Stone,Wood,Nail\n"
                        "0,1,100,0,10,0,0,0\n"
                        "1,3,200,30,20,1,2,3\n"
                        "2,5,300,60,30,2,3,4\n"
                        "3+,8,400,90,40,3,4,5\n"
                        "\n"
                        "Truck Building,Fix,0\n"
                        "h\n"
                        "0,4,0,0,0,0,0,0\n"
                        "1,6,50,10,5,0,0,0\n"
                        "\n"
                        "Stable Building,Construct,2\n"
                        "h\n"
                        "0,1,0,0,0,0,0,0\n"
                        "1,2,0,0,0,0,0,0\n";

class UpgradeTablesTest : public hftest::EngineFixture {
protected:
    // googletest builds a new fixture for each test, so a table reloaded in one test does not
    // reach the next.
    void SetUp() override {
        EngineFixture::SetUp();
        table.InitGLD("", kUpgraded);
    }
    GameUpgradesGLD table;
};

TEST_F(UpgradeTablesTest, LevelRowsFixStateAndLimits) {
    EXPECT_EQ(table.GetBuildFixState(kTruck), GameBuildFixState::Fix);
    EXPECT_EQ(table.GetBuildFixState(kSilo), GameBuildFixState::Construct);
    EXPECT_EQ(table.GetBuildFixState(kCompetition), GameBuildFixState::Construct);
    // The table holds minutes and the getter gives seconds: row 1 of the silo has 30, and 30 * 60
    // = 1800.
    EXPECT_EQ(table.GetSceneUpgradeTime(kSilo, 1), 1800);
    EXPECT_EQ(table.GetBuildUpgradeXpReward(kSilo, 3), 40);
    EXPECT_EQ(table.GetBuildingUpgradeResourceData(kSilo, 2)->NailCost, 4);
    EXPECT_FALSE(table.GetBuildingUpgradeResourceData(kCompetition, 0));
    // For a missing building the time is 0, the same value as for a row with no waiting time; the
    // log line is what tells the two apart.
    EXPECT_EQ(table.GetSceneUpgradeTime(kCompetition, 1), 0);
    ExpectLogContains("GLD错误:获取Competition建筑第1级的升级时间失败");
    EXPECT_EQ(table.GetBulidingUpgradeMaxLevel(kSilo), 3);
    EXPECT_EQ(table.GetBulidingUpgradeFirstUnlockLevel(kSilo), 1);
    // A missing building has two different answers: the lowest int as unlock level, but 0 as
    // initial level two lines down.
    EXPECT_EQ(table.GetBulidingUpgradeUnlockLevel(kCompetition, 0), kMinInt);
    EXPECT_EQ(table.GetBulidingInitalLevel(kStable), 2);
    EXPECT_EQ(table.GetBulidingInitalLevel(kCompetition), 0);
}

TEST_F(UpgradeTablesTest, MaxLevelWithoutPlusRowStopsAtTheTableEnd) {
    // The truck's list ends at an empty row and the stable's at the end of the table.
    EXPECT_EQ(table.GetBulidingUpgradeMaxLevel(kTruck), kMinInt);
    // The lowest int means that no last level is marked. The highest row, level 1 here, does not
    // stand in for it.
    EXPECT_EQ(table.GetBulidingUpgradeMaxLevel(kStable), kMinInt);
    EXPECT_EQ(table.GetBulidingUpgradeMaxLevel(kCompetition), kMinInt);
}

TEST_F(UpgradeTablesTest, MaxLevelByPlayerLevel) {
    // The silo's rows ask for player levels 1, 3, 5 and 8. Player 4 passes the first two and gets
    // 2; player 5 meets the third exactly and gets 3; player 0 passes none.
    const std::pair<int, int> cases[] = {{4, 2}, {0, 0}, {10, 4}, {5, 3}};
    for (auto [player, expected] : cases) {
        EXPECT_EQ(table.GetBuildingMaxLvByUserLv(kSilo, player), expected) << "player level " << player;
    }
    EXPECT_EQ(table.GetBuildingMaxLvByUserLv(kCompetition, 10), 0);
}

// A level past the int's range is a row that does not read: left out, logged, and the rows around it
// still count.
TEST_F(UpgradeTablesTest, MaxLevelByPlayerLevelLeavesOutALevelThatDoesNotRead) {
    // The two numbers lie one past the int's highest and lowest values.
    for (const char* level : {"Infinity", "2147483648", "-2147483649"}) {
        SCOPED_TRACE(level);
        ClearLog();
        table.InitGLD("", std::string("upgraded\nSilo Building,Construct,1\nh\n0,1,100,0,10,0,0,0\n") + level +
                              ",2,200,30,20,1,2,3\n2+,3,300,60,30,2,3,4\n");
        int max = -1;
        EXPECT_NO_THROW(max = table.GetBuildingMaxLvByUserLv(kSilo, 2));
        // The unreadable row is the one for player level 2, so level 0 alone counts and the answer
        // is 1.
        EXPECT_EQ(max, 1);
        ExpectLogContains("is not an integer");
        // The answer is the highest level reached plus one, not a count of rows: two rows read,
        // yet level 2 gives 3.
        EXPECT_EQ(table.GetBuildingMaxLvByUserLv(kSilo, 3), 3);
    }
}

TEST_F(UpgradeTablesTest, ReloadDropsTheCaches) {
    // Asking before the reload fills whatever the getters cache, so a stale answer would show
    // below as Construct or 1800.
    ASSERT_EQ(table.GetBuildFixState(kSilo), GameBuildFixState::Construct);
    ASSERT_EQ(table.GetSceneUpgradeTime(kSilo, 1), 1800);
    table.InitGLD("", "x\nSilo Building,Fix,0\nh\n0,1,0,0,0,0,0,0\n1,2,0,5,0,0,0,0\n2+,3,0,0,0,0,0,0\n");
    EXPECT_EQ(table.GetBuildFixState(kSilo), GameBuildFixState::Fix);
    EXPECT_EQ(table.GetSceneUpgradeTime(kSilo, 1), 300);
    EXPECT_EQ(table.GetBulidingUpgradeMaxLevel(kSilo), 2);
}

TEST_F(UpgradeTablesTest, EachHouseHasItsOwnPopupTexts) {
    GamePopupTextsGLD texts;
    texts.InitGLD("", "key\ntxt_riderhouse_upgrade_001\ntxt_horsehouse_upgrade_001\ntxt_horsehouse_build\n");
    // The "L:" prefix makes a text differ from its key, so a match proves that the localization
    // was consulted.
    ASSERT_TRUE(studio::MirraLocalization::LoadCSV("KEY,language_en\n"
                                                   "txt_riderhouse_upgrade_001,L:txt_riderhouse_upgrade_001\n"
                                                   "txt_horsehouse_upgrade_001,L:txt_horsehouse_upgrade_001\n"
                                                   "txt_horsehouse_build,L:txt_horsehouse_build\n"));
    ASSERT_TRUE(studio::MirraLocalization::SelectLanguage("language_en"));
    EXPECT_EQ(texts.GetBuildingUpgradeText(kRiderHouse), "L:txt_riderhouse_upgrade_001");
    EXPECT_EQ(texts.GetBuildingUpgradeText(kHorseHouse), "L:txt_horsehouse_upgrade_001");
    EXPECT_EQ(texts.GetBuildingBuildText(kHorseHouse), "L:txt_horsehouse_build");
    EXPECT_NE(GamePopupTextsGLD::GetBuildindBuildKey(kRiderHouse),
              GamePopupTextsGLD::GetBuildindBuildKey(kHorseHouse));
    EXPECT_EQ(GamePopupTextsGLD::GetBuildindBuildKey(kTruck), "txt_truck_fix");
    // A building without a name text gives an empty string, while an unknown key passed to GetText
    // comes back unchanged and is logged.
    EXPECT_EQ(texts.GetBuildingNameText(kCompetition), "");
    EXPECT_EQ(texts.GetText("txt_missing"), "txt_missing") << "a key without a text shows as it is";
    ExpectLogContains("txt_missing");
}

// The popups' building texts as the program reads them: the shipped "PopupTexts" table from the
// resources, its keys looked up in the shipped localization; every language shows a text, never the
// key (the table's "english" column stands in where there is no translation).
TEST_F(UpgradeTablesTest, EveryShippedBuildingTextIsLocalisedInEveryLanguage) {
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    game::GameAssetsControl::ResetForTests();
    game::GameAssetsControl::InitGLD("PopupTexts", "", "");
    GamePopupTextsGLD* texts = game::GameAssetsControl::gamePopupTextsGLD();
    ASSERT_NE(texts, nullptr);
    for (const char* language : {"language_en", "language_fr", "language_de"}) {
        SCOPED_TRACE(language);
        studio::MirraLocalization::set_language(language);
        // Stops here if the language was not taken up; otherwise the loop would test the previous
        // language again.
        ASSERT_EQ(studio::MirraLocalization::language(), language);
        for (int type = 0; type <= 16; ++type) {
            const std::string keys[] = {GamePopupTextsGLD::GetBuildindNameKey(type),
                                        GamePopupTextsGLD::GetBuildindBuildKey(type),
                                        GamePopupTextsGLD::GetBuildindUpgradeKey(type)};
            // A number without a name key is skipped; one that has it must have all three texts.
            if (keys[0].empty()) {
                continue;
            }
            const std::string shown[] = {texts->GetBuildingNameText(type), texts->GetBuildingBuildText(type),
                                         texts->GetBuildingUpgradeText(type)};
            for (int i = 0; i < 3; ++i) {
                EXPECT_FALSE(shown[i].empty()) << keys[i];
                EXPECT_NE(shown[i], keys[i]);
                // English can be compared word for word with column 1 of the table. The other
                // languages are checked just for a text that is not the key.
                if (std::string(language) == "language_en") {
                    EXPECT_EQ(shown[i], texts->CellOrEmpty(texts->GetStartIndexByName(keys[i]), 1))
                        << "the table's english text of " << keys[i];
                }
            }
        }
    }
    // The loop ends in German, so English is chosen again for the fixed texts below.
    studio::MirraLocalization::set_language("language_en");
    EXPECT_EQ(texts->GetBuildingNameText(kSilo), "Silo");
    EXPECT_EQ(texts->GetBuildingBuildText(kTruck), "Build the Truck");
    EXPECT_EQ(texts->GetBuildingUpgradeText(kStable), "Upgrade the Stable");
    // Comes after the last use of texts, which was handed out by this control.
    game::GameAssetsControl::ResetForTests();
}

} // namespace
