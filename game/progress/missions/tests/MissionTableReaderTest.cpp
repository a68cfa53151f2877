/*
 * Checks how rows of the mission table become missions and tasks. Hand-built rows of 18 text cells
 * go through the static readers of MissionTableReader, and the results are compared field by
 * field. Narrative rows that share an id merge into one mission, while daily and generic rows each
 * stand alone. Whole tables start with a header row; single rows and the rows given to
 * MissionFromRows carry none. The tests share nothing but the constant header row and the row
 * builder, so they can run in any order.
 */
#include "game/progress/missions/MissionTableReader.h"

#include <gtest/gtest.h>

namespace {

using game::GLDRow;
using game::GLDRows;
using game::MissionTableReader;
using game::MissionType;

// A row of the 18 mission columns; cells not given are empty.
GLDRow Row(std::initializer_list<std::pair<int, const char*>> cells) {
    // Columns given by a test must lie in 0 to 17, the size set here, as the loop does not check
    // them.
    GLDRow row(18);
    for (const auto& [col, text] : cells) {
        row[static_cast<std::size_t>(col)] = text;
    }
    return row;
}

// Fills the first row of a whole table, which the readers must skip: counted as data, it would add
// a fourth mission to the generic result below.
const GLDRow kHeader(18, "h");

TEST(MissionTableReaderTest, NarrativeGroupsRowsByIdIntoOneMissionWithATaskPerRow) {
    // The N1 rows are deliberately not adjacent: N2 and a row of cluster NC2 lie between them, so
    // grouping has to go by id and not by runs of equal rows.
    const GLDRows rows = {
        kHeader,
        Row({{0, "3"}, {1, "NC1"}, {2, "N1"}, {3, "first"}, {4, "t1"}, {6, "SellProps"}, {17, "XP,20;Coin,5"}}),
        Row({{0, "3"}, {1, "NC1"}, {2, "N2"}, {4, "t9"}, {6, "SendCar"}}),
        Row({{0, "3"}, {1, "NC2"}, {2, "N3"}, {4, "other"}, {6, "SendCar"}}),
        Row({{0, "3"}, {1, "NC1"}, {2, "N1"}, {4, "t2"}, {6, "GrowPlant"}, {17, "Gem,50"}}),
        Row({{0, "3"}, {1, "NC1"}, {2, "N1"}, {4, "t3"}, {6, "BuildBuilding"}, {7, "Stable"}}),
    };
    const auto missions = MissionTableReader::NarrativeMissions(rows, "NC1");
    // Of the five data rows the NC2 one is filtered out; the other four fall into N1 with three
    // tasks and N2 with one.
    ASSERT_EQ(missions.size(), 2u);
    const auto& first = missions[0];
    EXPECT_EQ(first.id, "N1");
    // The later N1 rows leave column 3 empty, so this also shows that they do not overwrite what
    // the first row set.
    EXPECT_EQ(first.ddnaName, "first");
    EXPECT_EQ(first.level, 3);
    // Level and difficulty share column 0: "3" reads as a level, which leaves the difficulty
    // empty.
    EXPECT_EQ(first.diffculty, "");
    EXPECT_EQ(first.typeIndex, 0);
    ASSERT_EQ(first.taskList.size(), 3u);
    EXPECT_EQ(first.taskList[0].id, "t1");
    EXPECT_EQ(first.taskList[2].missionType, MissionType::BuildBuilding);
    EXPECT_EQ(first.taskList[2].buildingType, game::BuildingType::Stable);
    ASSERT_EQ(first.rewardDic.size(), 2u) << "rewards of the first row only";
    EXPECT_EQ(*first.rewardDic.get("XP"), 20);
    EXPECT_EQ(first.rewardDic.get("Gem"), nullptr);
    EXPECT_EQ(missions[1].id, "N2");
}

TEST(MissionTableReaderTest, CellsReadAsTheTableMeans) {
    // One row with the checks on what is read from it. Each check gets both the mission and the
    // task, and leaves unnamed the one it does not need.
    struct Case {
        const char* what;
        GLDRow row;
        std::function<void(const game::MissionData&, const game::TaskData&)> check;
    };
    const std::vector<Case> cases = {
        {"a difficulty in column 0", Row({{0, "Easy"}}),
         [](auto& m, auto&) {
             EXPECT_EQ(m.level, 0);
             EXPECT_EQ(m.diffculty, "Easy");
         }},
        {"a level below 1 is a difficulty", Row({{0, "0"}}),
         [](auto& m, auto&) {
             EXPECT_EQ(m.level, 0);
             EXPECT_EQ(m.diffculty, "0");
         }},
        {"empty cells", Row({}),
         [](auto& m, auto& t) {
             // The mission type has no "none" result for a blank cell; it falls to Competition,
             // unlike the clothes and activity types.
             EXPECT_EQ(t.missionType, MissionType::Competition);
             EXPECT_EQ(t.clothesType, game::ClothesType::None);
             EXPECT_EQ(t.activity, game::ActivityType::None);
             EXPECT_EQ(t.needPropAmount, 0);
             EXPECT_EQ(t.needCompleteCount, 0);
             EXPECT_EQ(t.competitionLevel, 0) << "an integer cell that does not read is 0";
             EXPECT_EQ(t.competitionMedal, 0);
             EXPECT_TRUE(m.rewardDic.empty());
         }},
        {"names and numbers",
         Row({{6, "CompleteScene"}, {8, "TrainObstacle"}, {9, "4"}, {10, "2"}, {11, "Saddle"}, {12, "7"},
              {13, "1.5"}, {14, "Corn"}, {15, "5"}, {16, "3"}}),
         [](auto&, auto& t) {
             EXPECT_EQ(t.missionType, MissionType::CompleteScene);
             EXPECT_EQ(t.activity, game::ActivityType::TrainObstacle);
             EXPECT_EQ(t.competitionLevel, 4);
             EXPECT_EQ(t.competitionMedal, 2);
             EXPECT_EQ(t.clothesType, game::ClothesType::Saddle);
             EXPECT_EQ(t.skillPoint, 7);
             // 1.5 in column 13 times 60 gives 90.
             EXPECT_FLOAT_EQ(t.timeValue, 90.0f) << "minutes stored as seconds";
             EXPECT_EQ(t.propType, "Corn");
             EXPECT_EQ(t.needPropAmount, 5);
             EXPECT_EQ(t.needCompleteCount, 3);
         }},
        {"names match exactly; an unknown one reads as the empty cell",
         Row({{6, "sendcar"}, {7, "Castle"}, {8, "trainObstacle"}}),
         [](auto&, auto& t) {
             // "sendcar" differs from a known name only in its first and fifth letters' case, yet
             // counts as unknown.
             EXPECT_EQ(t.missionType, MissionType::Competition);
             EXPECT_EQ(t.buildingType, game::BuildingType::None);
             EXPECT_EQ(t.activity, game::ActivityType::None);
         }},
        {"rewards: skipped entries and first of a kind",
         Row({{17, "XP,20;Coin,0;;XP,5;Gem,2;Energy;Gold,x"}}),
         [](auto& m, auto&) {
             // Split at the semicolons, the cell loses Coin for its zero amount, the empty entry,
             // the second XP as a repeat, Energy for having no amount and Gold for an amount that
             // is not a number. XP 20 and Gem 2 remain.
             ASSERT_EQ(m.rewardDic.size(), 2u);
             EXPECT_EQ(*m.rewardDic.get("XP"), 20);
             EXPECT_EQ(*m.rewardDic.get("Gem"), 2);
             // Gem would lead in alphabetical order, so XP in front shows that rewards keep the
             // order of the cell.
             EXPECT_EQ(m.rewardDic.begin()->first, "XP");
         }},
        {"a range whose upper bound is not above the lower takes the lower", Row({{15, "6,3"}}),
         [](auto&, auto& t) { EXPECT_EQ(t.needPropAmount, 6); }},
    };
    for (const auto& c : cases) {
        // All cases run through the same loop, so the name is what tells a failure's case.
        SCOPED_TRACE(c.what);
        c.check(MissionTableReader::MissionFromRow(c.row), MissionTableReader::TaskFromRow(c.row));
    }
}

TEST(MissionTableReaderTest, AmountRangeDrawsFromLowerIncludedToUpperExcluded) {
    const GLDRow row = Row({{15, "3,6"}});
    std::vector<std::pair<int, int>> asked;
    // The injected draw records its bounds and returns the highest value allowed, 5 for the cell
    // "3,6", which makes the result predictable.
    const auto task = MissionTableReader::TaskFromRow(row, [&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return hi - 1;
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(3, 6));
    EXPECT_EQ(task.needPropAmount, 5);
    // Without a draw function the reader uses its own, so the amount may vary and just its range,
    // 3 to 5, can be checked.
    for (int i = 0; i < 50; ++i) {
        const int drawn = MissionTableReader::TaskFromRow(row).needPropAmount;
        EXPECT_GE(drawn, 3);
        EXPECT_LT(drawn, 6);
    }
}

TEST(MissionTableReaderTest, DailyAndGenericRowsAreOneMissionOfOneTaskEach) {
    // D2 has no difficulty, and the last row has no cells at all, so the readers must not assume
    // 18 columns.
    const GLDRows rows = {
        kHeader,
        Row({{0, "Easy"}, {2, "D1"}, {6, "SendCar"}}),
        Row({{2, "D2"}, {6, "SendCar"}}),
        Row({{0, "Hard"}, {2, "D3"}, {6, "GrowPlant"}}),
        GLDRow{},
    };
    const auto daily = MissionTableReader::DailyMissions(rows);
    ASSERT_EQ(daily.size(), 2u) << "rows without a difficulty are ignored";
    EXPECT_EQ(daily[0].id, "D1");
    EXPECT_EQ(daily[1].diffculty, "Hard");
    for (const auto& m : daily) {
        // The type index tells the kinds apart: 0 for narrative, 1 for daily, 2 for generic
        // missions.
        EXPECT_EQ(m.typeIndex, 1);
        EXPECT_EQ(m.taskList.size(), 1u);
    }
    const auto generic = MissionTableReader::GenericMissions(rows);
    ASSERT_EQ(generic.size(), 3u) << "every row but the blank line";
    // D2, dropped from the daily list, is kept here because generic missions need no difficulty.
    EXPECT_EQ(generic[1].id, "D2");
    EXPECT_EQ(generic[1].typeIndex, 2);
    EXPECT_EQ(generic[2].taskList[0].missionType, MissionType::GrowPlant);
}

TEST(MissionTableReaderTest, ClustersByLevelListEachClusterOnceAndSkipRowsWithoutALevel) {
    const GLDRows rows = {
        kHeader,
        Row({{0, "1"}, {1, "NC1"}}), Row({{0, "1"}, {1, "NC1"}}), Row({{0, "1"}, {1, "NC2"}}),
        Row({{0, "x"}, {1, "NC9"}}), Row({{0, "2"}, {1, "NC3"}}),
    };
    const auto clusters = MissionTableReader::ClustersByLevel(rows);
    ASSERT_EQ(clusters.size(), 2u);
    // NC1 stands in two rows but is listed once, and the clusters keep the order in which they
    // first appear. NC9 is absent as its level "x" is not a number.
    EXPECT_EQ(clusters.at(1), (std::vector<std::string>{"NC1", "NC2"}));
    EXPECT_EQ(clusters.at(2), (std::vector<std::string>{"NC3"}));
}

TEST(MissionTableReaderTest, RecordRepairBuildsTheMissionFromItsRows) {
    // There is no header here: the first row is already data, and it alone carries the reward
    // expected below.
    const GLDRows rows = {Row({{2, "N4"}, {6, "SendCar"}, {17, "Coin,9"}}), Row({{2, "N4"}, {6, "GrowPlant"}})};
    const auto mission = MissionTableReader::MissionFromRows(rows);
    EXPECT_EQ(mission.id, "N4");
    ASSERT_EQ(mission.taskList.size(), 2u);
    EXPECT_EQ(mission.taskList[1].missionType, MissionType::GrowPlant);
    EXPECT_EQ(*mission.rewardDic.get("Coin"), 9);
}

} // namespace
