// Levels listed more than once in the level requirement table: the first row of each is kept, and
// the repeats are logged once for the table with their count, however many there are.
#include "game/competition/tests/LevelSelectSupport.h"

#include <gtest/gtest.h>

namespace levelselecttest {
namespace {

class LevelRepeatedRowsTest : public LevelSelectWorldTest {};

TEST_F(LevelRepeatedRowsTest, RepeatsAreLoggedOnceWithTheirCountAndTheFirstRowsAreKept) {
    std::string rows = "h\nh\nh\n1,C1,L1,,,,,5,3\n2,C2,L2,,,,,6,4\n";
    for (int i = 0; i < 500; ++i) {
        rows += "2,C2,Again,,,,,9,9\n";
    }
    rows += "3,C3,L3,,,,,7,5\n1,C1,Again,,,,,9,9\n";
    ClearLog();
    levels_->LoadLevelDatas(comptest::Rows(rows.c_str()));
    EXPECT_EQ(levels_->levelDataMap().size(), 3u);
    EXPECT_EQ(levels_->levelDataMap().at(2).LeveName, "L2");
    EXPECT_EQ(levels_->levelDataMap().at(2).CostEnergyNum, 6);
    EXPECT_EQ(levels_->levelDataMap().at(1).LeveName, "L1");
    EXPECT_EQ(levels_->levelDataMap().at(3).CostEnergyNum, 7);
    int lines = 0;
    for (const std::string& message : LogMessages(engine::LogType::Error)) {
        lines += message.find("LevelRequirement") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    ExpectLogContains("501 rows of LevelRequirement list a level listed before (the first: level 2)");
}

} // namespace
} // namespace levelselecttest
