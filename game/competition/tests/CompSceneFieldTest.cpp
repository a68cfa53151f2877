// The competition's field as a stored game save may hold it: a record that kept the levels but
// lost its riders (or a level's keys) gets the table's riders back when repaired, so a level has
// opponents again; riders it holds keep their trophies.

#include "game/competition/OpponentsConfig.h"
#include "game/competition/tests/CompetitionCoreSupport.h"

#include <gtest/gtest.h>

namespace {

const char* kCompSceneFieldTable = "t\n\n\n\n\n\n\n\n\nID,Name,Trophies,L1,L2\n"
                                   "1,anna,3,x,\n"
                                   "2,bea,5,x,x\n"
                                   "3,cleo,8,,x\n";

TEST(CompSceneFieldTest, ARepairBringsBackLostRidersAndKeepsTheOthers) {
    game::OpponentsConfig field;
    field.MaxLevel = 2;
    field.DecodeData(comptest::Rows(kCompSceneFieldTable));
    ASSERT_EQ(field.OpponentsDic.size(), 3u);
    field.OpponentsDic.at("2").TrophiesNum = 40;
    field.OpponentsDic.erase("1");
    field.OpponentsDic.erase("3");
    field.OpponentConfigPerLevel.at("2").OpponentsKey.clear();

    EXPECT_TRUE(field.RepairData(comptest::Rows(kCompSceneFieldTable)));
    ASSERT_EQ(field.OpponentsDic.size(), 3u);
    EXPECT_EQ(field.OpponentsDic.at("1").Name, "anna");
    EXPECT_EQ(field.OpponentsDic.at("3").TrophiesNum, 8);
    EXPECT_EQ(field.OpponentsDic.at("2").TrophiesNum, 40) << "a rider the record holds keeps its trophies";
    EXPECT_NE(field.Find(1), nullptr);
    EXPECT_EQ(field.OpponentConfigPerLevel.at("2").OpponentsKey, (std::vector<int>{2, 3}))
        << "the emptied level";
    EXPECT_EQ(field.OpponentConfigPerLevel.at("1").OpponentsKey, (std::vector<int>{1, 2}));
    EXPECT_FALSE(field.RepairData(comptest::Rows(kCompSceneFieldTable))) << "nothing more to repair";
}

} // namespace
