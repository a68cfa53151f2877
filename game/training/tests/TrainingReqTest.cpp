// Training requirements and skill rows: the rows of the three training sections by building level,
// the skill icons and texts, and the skill level rows a broken cell must not turn into a free cap.
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/training/RoleSKillTypeExtend.h"
#include "game/training/TrainingRequirement.h"

#include <gtest/gtest.h>

namespace trainingreqtest {

// Feeds small activity tables as text through GameAssetsControl and checks what the training and
// skill lookups make of them. The fixture loads this text before a test runs, and a test that
// loads another one calls Init on the requirement table so that its rows are read again. A
// requirement is asked for by activity alone; the level comes from the stored state of the
// building that belongs to the activity. The text mixes good rows with empty, unreadable and
// missing cells, and leaves out the section for running.
const char* kTrainingReqActivities = "Silo Activity\n"
                                     "Silo level,Capacity\n"
                                     "0,50\n1,75\n2,100\n"
                                     "\n"
                                     "Horse Jump Activity\n"
                                     "Building level,Minutes,Skill,XP,Power\n"
                                     "1,3,10,12,5\n"
                                     "2,5,15,x,6\n"
                                     "3+,90,20,20\n"
                                     "\n"
                                     "Horse Run Activity (rider)\n"
                                     "Building level,Minutes,Skill,XP,Power\n"
                                     "1,4,11,13,7\n"
                                     "\n"
                                     "Jump Skill\n"
                                     "Level,Need,Bonus,Building\n"
                                     "1,50,1%,1\n"
                                     "2,,2 %,2\n"
                                     "3+,abc,3%,\n"
                                     "\n";

class TrainingReqTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("activities", kTrainingReqActivities, "");
    }
    // GetRequirementData takes no level, so a test chooses the row by storing the building's state
    // first.
    void SetBuilding(game::BuildingType type, int level) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        buildings_->SetBuildingStateStruct(state);
    }
};

TEST_F(TrainingReqTest, RowsFollowTheBuildingLevel) {
    game::TrainingRequirement& table = *game::TrainingRequirement::GetInstance();
    EXPECT_EQ(table.JumpTrainingInfoMap.size(), 3u);
    EXPECT_TRUE(table.RunTrainingInfoMap.empty()) << "a missing section gives no rows";
    struct Case {
        game::ActivityType activity;
        game::BuildingType building;
        int level;
        bool found;
        int minutes, skill, xp, power;
    };
    // The level 2 row has "x" for its experience and the level 3 row ends before its power cell;
    // both read as 0 and the rest of the row is kept. "3+" answers for level 3 but not for level
    // 4. Running has no section here, and dressing is no training, so neither finds a row.
    for (const Case c : {Case{game::ActivityType::TrainObstacle, game::BuildingType::HorseRing, 1, true, 3, 10, 12, 5},
                         Case{game::ActivityType::TrainObstacle, game::BuildingType::HorseRing, 2, true, 5, 15, 0, 6},
                         Case{game::ActivityType::TrainObstacle, game::BuildingType::HorseRing, 3, true, 90, 20, 20, 0},
                         Case{game::ActivityType::TrainObstacle, game::BuildingType::HorseRing, 4, false, 0, 0, 0, 0},
                         Case{game::ActivityType::TrainRunning, game::BuildingType::HorseRing, 1, false, 0, 0, 0, 0},
                         Case{game::ActivityType::TrainRiding, game::BuildingType::RidingCenter, 1, true, 4, 11, 13, 7},
                         Case{game::ActivityType::DressGirl, game::BuildingType::HorseRing, 1, false, 0, 0, 0, 0}}) {
        SetBuilding(c.building, c.level);
        const auto row = table.GetRequirementData(c.activity);
        // ASSERT and not EXPECT, so that a wrong lookup stops the test here with the activity and
        // level named.
        ASSERT_EQ(row.has_value(), c.found) << static_cast<int>(c.activity) << " at " << c.level;
        if (row) {
            EXPECT_EQ(row->BuildingLevel, c.level);
            EXPECT_EQ(row->ActiveTime, c.minutes);
            EXPECT_EQ(row->SkillReward, c.skill);
            EXPECT_EQ(row->XpReward, c.xp);
            EXPECT_EQ(row->PowerCost, c.power);
            // The section has no columns for energy or coins, so these costs stay 0 in every row.
            EXPECT_EQ(row->EnergyCost, 0);
            EXPECT_EQ(row->CoinsCost, 0);
        }
    }
}

TEST_F(TrainingReqTest, SkillLevelsKeepTheirDefaultsForUnreadableCells) {
    // Level 2 has an empty need, and level 3 has an unreadable need and an empty building limit.
    // The defaults are 100 for the need and 1 for the limit.
    const std::map<int, game::SkillLevelData> levels =
        game::GameAssetsControl::gameActicitiesGLD()->GetSkillLvDicByName("Jump Skill");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels.at(1).lvNeedXp, 50);
    EXPECT_EQ(levels.at(2).lvNeedXp, 100) << "an empty need keeps 100";
    EXPECT_EQ(levels.at(2).buildingLvLimit, 2);
    EXPECT_EQ(levels.at(3).lvNeedXp, 100);
    EXPECT_EQ(levels.at(3).buildingLvLimit, 1) << "an unreadable limit keeps building level 1";
    // The limits of levels 1 to 3 are 1, 2 and 1. At building level 1 the answer is 3, the highest
    // level whose limit is met, although level 2 in between is not allowed yet.
    EXPECT_EQ(game::GameActivitiesGLD::GetSkillMaxLvByBuildingLv(&levels, 1), 3);
    // No limit is met at building level 0, so the answer is 0. If the empty limit of level 3 were
    // read as 0 instead of 1, that level would be open even here.
    EXPECT_EQ(game::GameActivitiesGLD::GetSkillMaxLvByBuildingLv(&levels, 0), 0);
}

// These lookups depend on the kind alone, so the test needs no world and no loaded table.
TEST(TrainingReqSkillKinds, IconsAndTextKeysByKind) {
    struct Case {
        int kind;
        const char* icon;
        const char* key;
    };
    // Kinds 0 and 7 have no entry of their own: the icon path is empty, and the text key falls
    // back to the prefix with the kind's number, as in "txt_training_7".
    for (const Case c : {Case{1, "icon_style_thinner", "txt_training_style"}, Case{2, "icon_Coin", "txt_training_coin"},
                         Case{3, "icon_energy", "txt_training_energy"}, Case{4, "icon_xp", "txt_training_xp"},
                         Case{10, "icon_obstacle_orange", "txt_training_jump"}, Case{11, "icon_speed", "txt_training_speed"},
                         Case{12, "icon_heart", "txt_training_stamina"}, Case{7, "", "txt_training_7"},
                         Case{0, "", "txt_training_0"}}) {
        const auto kind = static_cast<game::RoleSkillType>(c.kind);
        EXPECT_EQ(game::RoleSKillTypeExtend::GetIconPath(kind), c.icon) << c.kind;
        EXPECT_EQ(game::RoleSKillTypeExtend::TxtKey(kind), c.key) << c.kind;
    }
}

} // namespace trainingreqtest

namespace trainingreqtest {

TEST_F(TrainingReqTest, ANegativePowerCostReadsAsZeroAndNamesTheTableAndRow) {
    // The section is the only one and ends with the text, with no blank line after it, and its row
    // must still be read.
    game::GameAssetsControl::InitGLD("activities",
                                     "Horse Jump Activity\n"
                                     "Building level,Minutes,Skill,XP,Power\n"
                                     "1,3,10,12,-6\n",
                                     "");
    game::TrainingRequirement& table = *game::TrainingRequirement::GetInstance();
    // The new text reaches the requirement table only through Init, which reads the rows again.
    table.Init();
    SetBuilding(game::BuildingType::HorseRing, 1);
    const auto row = table.GetRequirementData(game::ActivityType::TrainObstacle);
    ASSERT_TRUE(row.has_value());
    // Taking away a cost of -6 would raise the power by 6, so a negative cell is held at 0 and the
    // log names the value found.
    EXPECT_EQ(row->PowerCost, 0) << "a training never adds power";
    EXPECT_TRUE(LogContains("holds the negative cost -6"));
}

} // namespace trainingreqtest

namespace trainingreqtest {

// A building level past the int's range is a row that does not read: left out, logged, and the
// section's other rows are read.
TEST_F(TrainingReqTest, ABuildingLevelPastTheIntsRangeLeavesOutItsRow) {
    // "2147483648" is one more than the largest 32-bit int, and "Infinity" can be read as a
    // floating-point number but has no int value. Converting either to int would be undefined, so
    // the range has to be checked before the conversion.
    for (const char* level : {"Infinity", "2147483648"}) {
        SCOPED_TRACE(level);
        game::GameAssetsControl::InitGLD("activities",
                                         std::string("Horse Jump Activity\n"
                                                     "Building level,Minutes,Skill,XP,Power\n") +
                                             level + ",9,9,9,9\n2+,3,10,12,5\n",
                                         "");
        game::TrainingRequirement& table = *game::TrainingRequirement::GetInstance();
        EXPECT_NO_THROW(table.Init());
        EXPECT_TRUE(LogContains("is not an integer"));
        // Level 2 belongs to the good row that follows the bad one. Its 3 minutes differ from the
        // 9s of the bad row, so the check shows which row was read and that reading went on.
        SetBuilding(game::BuildingType::HorseRing, 2);
        const auto row = table.GetRequirementData(game::ActivityType::TrainObstacle);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->ActiveTime, 3);
    }
}

} // namespace trainingreqtest
