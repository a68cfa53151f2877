// The mission tables that ship with the game: every row reads cleanly, the story offers missions
// for the first levels, the daily timer finds its first-day set and every difficulty, and the
// design data loads the three tables at start like its other tables.
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/progress/missions/MissionTableReader.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace missiontest {

// Reads the real tables from the source tree instead of test data, so an edit to a table can fail
// these tests without any code change. The engine fixture also supplies the captured log.
class ShippedMissionTablesTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to come before the first table is read. The path is fixed at build time, so the
        // tests do not depend on the directory they are started from.
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    }
    void TearDown() override {
        game::GameAssetsControl::ResetForTests();
        EngineFixture::TearDown();
    }
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing table is
    // recorded as a failure and comes back as empty rows. Callers have to cope with that.
    static game::GLDRows Rows(const char* name) {
        auto rows = game::MissionTableReader::ReadTable(name);
        EXPECT_TRUE(rows.has_value()) << name;
        return rows.value_or(game::GLDRows{});
    }
};

TEST_F(ShippedMissionTablesTest, EveryRowReadsWithoutComplaintAndCarriesRewards) {
    using Reader = game::MissionTableReader;
    for (const char* name : {game::GameGLDDefine::GLD_NAME_NaMission, game::GameGLDDefine::GLD_NAME_DaMission,
                             game::GameGLDDefine::GLD_NAME_GeMission}) {
        const game::GLDRows rows = Rows(name);
        // Row 0 is the heading, so a table needs more than one row to hold any mission. The loop
        // starts at 1 for the same reason.
        ASSERT_GT(rows.size(), 1u) << name;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Fatal on purpose: a row with missing columns must not go on to the readers below.
            ASSERT_EQ(rows[i].size(), 18u) << name << " row " << i;
            const game::MissionData mission = Reader::MissionFromRow(rows[i]);
            const game::TaskData task = Reader::TaskFromRow(rows[i]);
            EXPECT_FALSE(mission.id.empty()) << name << " row " << i;
            EXPECT_FALSE(task.id.empty()) << name << " row " << i;
            const int* xp = mission.rewardDic.get("XP");
            ASSERT_NE(xp, nullptr) << name << " row " << i;
            EXPECT_GT(*xp, 0);
        }
        // The readers may complain in the log and still return a value, so each logged error is
        // turned into a failure that names its table.
        for (const std::string& error : log().Messages(engine::LogType::Error)) {
            ADD_FAILURE() << name << ": " << error;
        }
        // Without this, the errors of one table would be reported again under the name of the
        // next.
        log().Clear();
    }
}

TEST_F(ShippedMissionTablesTest, TheStoryOffersMissionsForTheFirstThreeLevels) {
    const game::GLDRows rows = Rows(game::GameGLDDefine::GLD_NAME_NaMission);
    const auto byLevel = game::MissionTableReader::ClustersByLevel(rows);
    for (int level : {1, 2, 3}) {
        // The level leads to its clusters and each cluster to its missions, whose own level must
        // then agree with the one that was looked up.
        const auto it = byLevel.find(level);
        ASSERT_NE(it, byLevel.end()) << level;
        for (const std::string& cluster : it->second) {
            const auto missions = game::MissionTableReader::NarrativeMissions(rows, cluster);
            EXPECT_FALSE(missions.empty()) << cluster;
            for (const auto& mission : missions) {
                EXPECT_FALSE(mission.taskList.empty()) << mission.id;
                EXPECT_EQ(mission.level, level) << mission.id;
            }
        }
    }
    // The first story day opens with a mission of two tasks, the rewards of its first row.
    const auto first = game::MissionTableReader::NarrativeMissions(rows, "NC1");
    // Fatal because the next checks index the second mission.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].taskList.size(), 2u);
    EXPECT_EQ(*first[1].rewardDic.get("XP"), 30);
}

TEST_F(ShippedMissionTablesTest, DailyMissionsCoverTheFirstDaySetAndEveryDifficulty) {
    const auto daily = game::MissionTableReader::DailyMissions(Rows(game::GameGLDDefine::GLD_NAME_DaMission));
    // Sets drop repeats, so the later comparison of difficulties fails both when one is missing
    // and when a row uses a spelling outside the three.
    std::set<std::string> ids, difficulties;
    for (const auto& mission : daily) {
        ids.insert(mission.id);
        difficulties.insert(mission.diffculty);
        EXPECT_EQ(mission.typeIndex, 1);
        EXPECT_EQ(mission.taskList.size(), 1u);
    }
    // Only these ids are required, and further daily missions may be added freely.
    for (const char* id : {"D1", "D2", "D9", "D13"}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
    EXPECT_EQ(difficulties, (std::set<std::string>{"Easy", "Medium", "Hard"}));
    const auto generic = game::MissionTableReader::GenericMissions(Rows(game::GameGLDDefine::GLD_NAME_GeMission));
    EXPECT_GE(generic.size(), 3u);
    // all_of is true for an empty list, so the size check before it is what gives this one its
    // meaning.
    EXPECT_TRUE(std::all_of(generic.begin(), generic.end(), [](const auto& m) { return m.typeIndex == 2; }));
}

TEST_F(ShippedMissionTablesTest, TheDesignDataLoadsTheMissionTablesAtStart) {
    // InitGld runs on this object, but the loaded tables are then fetched through the static
    // GetTable, the way other code can reach them.
    game::GameAssetsControl control;
    control.InitGld();
    for (const char* name : {game::GameGLDDefine::GLD_NAME_NaMission, game::GameGLDDefine::GLD_NAME_DaMission,
                             game::GameGLDDefine::GLD_NAME_GeMission}) {
        game::GameGLDBase* table = game::GameAssetsControl::GetTable(name);
        ASSERT_NE(table, nullptr) << name;
        EXPECT_TRUE(table->isLoaded()) << name;
        EXPECT_GT(table->all().size(), 1u) << name;
        // Comparing with a direct read shows that loading dropped no rows. Both counts include the
        // heading.
        EXPECT_EQ(table->all().size(), Rows(name).size()) << name;
    }
}

} // namespace missiontest
