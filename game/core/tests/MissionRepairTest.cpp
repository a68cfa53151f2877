/*
 * Checks how stored missions are repaired against the mission tables, and how the record's small
 * bookkeeping accessors change and save it. Most tests hand missions to the model with
 * set_missionDatas, run CorrectMissions or CheckErrorMissions, and read missionDatas back. Stored
 * tasks carry a progress of 5 while tasks built from table rows carry 0, so the count tells which
 * of the two a mission came from. The fixture connects the model to the test database through a
 * binder and installs a static mission builder, both of which have to be undone in order
 * afterwards.
 */
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/InjectionBinder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

using game::GameRecordStateModel;

using game::ActivityType;
using game::BuildingType;
using game::MissionData;
using game::MissionStatus;
using game::MissionType;
using game::TaskData;

// The CountDown status lets a test tell an untouched task from one the repair has set to Complete.
TaskData Task(int type, int activity, int building, int level = 0) {
    TaskData task;
    task.missionType = static_cast<MissionType>(type);
    task.buildingType = static_cast<BuildingType>(building);
    task.activity = static_cast<ActivityType>(activity);
    task.competitionLevel = level;
    task.status = MissionStatus::CountDown;
    task.curCompleteCount = 5;
    return task;
}

MissionData Mission(const std::string& id, std::vector<TaskData> tasks, int typeIndex = 0, int status = 0) {
    MissionData mission;
    mission.id = id;
    mission.taskList = std::move(tasks);
    mission.typeIndex = typeIndex;
    mission.status = static_cast<MissionStatus>(status);
    return mission;
}

class MissionRepairTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        game::GameAssetsControl::ResetForTests();
        // Stands in for the reader that turns table rows into a mission: column 2 is the id,
        // columns 3 to 5 are the task's type, activity and building. The id comes from the first
        // row, so the rows passed in must not be empty and belong to one mission, one task per
        // row.
        GameRecordStateModel::SetMissionBuilder([](const game::GLDRows& rows) {
            std::vector<TaskData> tasks;
            for (const auto& r : rows) {
                tasks.push_back(Task(std::stoi(r[3]), std::stoi(r[4]), std::stoi(r[5])));
                tasks.back().curCompleteCount = 0;
            }
            return Mission(rows[0][2], tasks);
        });
        // The binder gets a non-owning pointer, since the base fixture keeps the database. The
        // bindings are in place before GetInstance builds the model that uses them.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<GameRecordStateModel>().ToSingleton();
        model = binder.GetInstance<GameRecordStateModel>();
    }
    void TearDown() override {
        // The model is released and unbound while the database it was given still exists; the base
        // TearDown comes last.
        model.reset();
        binder.Unbind<GameRecordStateModel>();
        // The builder is static and would otherwise stay set for whichever test runs next.
        GameRecordStateModel::SetMissionBuilder(nullptr);
        GameDbTest::TearDown();
    }
    inject::InjectionBinder binder;
    std::shared_ptr<GameRecordStateModel> model;
};

TEST_F(MissionRepairTest, MatchingMissionsKeepProgressAndChangedOnesMoveToTheEnd) {
    // N1's second task has activity 9, which differs from its table row, while N2 and D1 match
    // theirs. N1 is therefore rebuilt and appended, and the order N1, N2, D1 becomes N2, D1, N1.
    model->set_missionDatas({Mission("N1", {Task(10, 1, 4), Task(11, 9, 4)}), Mission("N2", {Task(10, 1, 4)}),
                             Mission("D1", {Task(12, 3, 1)}, 1)});
    model->CorrectMissions();
    const auto& missions = model->missionDatas();
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[0].id, "N2");
    EXPECT_EQ(missions[0].taskList[0].curCompleteCount, 5) << "kept with its progress";
    EXPECT_EQ(missions[1].id, "D1");
    EXPECT_EQ(missions[2].id, "N1");
    EXPECT_EQ(missions[2].taskList[1].activity, ActivityType::CleanHair);
    EXPECT_EQ(missions[2].taskList[1].curCompleteCount, 0) << "the table's mission starts fresh";
    ExpectLogContains("QQQQQQ Correct Missions id N1");
    ExpectLogContains("QQQQQQ Correct Missions Amount 1");
}

TEST_F(MissionRepairTest, MissionsMissingFromTheTablesBecomeClaimable) {
    // Four ids the tables don't have. X7 and D99 come in with status 0 and end as Claim with their
    // tasks completed; X8 comes in with status 1 and ends at CountDown, so a mission's own status
    // decides whether it is made claimable. NG9 is exempt because of its id.
    model->set_missionDatas({Mission("NG9", {Task(10, 1, 4)}), Mission("X7", {Task(1, 1, 1)}, 0, 0),
                             Mission("X8", {Task(1, 1, 1)}, 0, 1), Mission("D99", {Task(1, 1, 1)}, 1)});
    model->CorrectMissions();
    const auto& missions = model->missionDatas();
    EXPECT_EQ(missions[0].taskList[0].status, MissionStatus::CountDown)
        << "N and G, not in the table: untouched";
    EXPECT_EQ(missions[1].taskList[0].status, MissionStatus::Complete);
    EXPECT_EQ(missions[1].status, MissionStatus::Claim);
    EXPECT_EQ(missions[2].status, MissionStatus::CountDown);
    EXPECT_EQ(missions[3].status, MissionStatus::Claim);
}

TEST_F(MissionRepairTest, WithoutAMissionReaderNothingIsCompleted) {
    // The same X7 becomes claimable when a builder is set. Without one, absence from the tables
    // proves nothing, so the mission keeps its status.
    GameRecordStateModel::SetMissionBuilder(nullptr);
    model->set_missionDatas({Mission("X7", {Task(1, 1, 1)})});
    model->CorrectMissions();
    EXPECT_EQ(model->missionDatas()[0].status, MissionStatus::None);
}

// An unreadable table must not be taken for a table from which every mission was removed, or the
// player's whole list would turn claimable. A file with just a header row counts as unreadable
// too.
TEST_F(MissionRepairTest, AMissingMissionTableLeavesItsMissionsAsStored) {
    struct Case {
        const char* what;
        const char* naMission; // nullptr: no file
    };
    const std::vector<Case> cases = {
        {"no mission tables", nullptr},
        {"a mission table without missions", "day,order,id,type,activity,building\n"},
    };
    for (const auto& c : cases) {
        // The loop variable refers into the vector, so the pointer difference is the case's index,
        // 0 or 1, and each case gets a directory of its own.
        const auto root = persistentDataPath() / ("resources-" + std::to_string(&c - cases.data()));
        std::filesystem::create_directories(root / "GLD");
        if (c.naMission != nullptr) {
            // The temporary stream is closed at the end of the statement, so the text is in the
            // file before the model reads it.
            std::ofstream(root / "GLD" / "NaMission.csv") << c.naMission;
        }
        // Tables cached by an earlier read would hide the new root. The log is cleared as well, so
        // that messages of the first case can't satisfy the checks of the second.
        engine::Resources::UnloadCachedAssetsForTests();
        engine::Resources::set_root(root.string());
        ClearLog();
        model->set_missionDatas({Mission("N1", {Task(10, 1, 4), Task(11, 9, 4)}),
                                 Mission("N7", {Task(1, 1, 1)}), Mission("D1", {Task(12, 3, 1)}, 1)});
        model->CorrectMissions();
        const auto& missions = model->missionDatas();
        ASSERT_EQ(missions.size(), 3u) << c.what;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            EXPECT_EQ(missions[i].status, MissionStatus::None) << c.what << ": " << missions[i].id;
            EXPECT_EQ(missions[i].taskList[0].status, MissionStatus::CountDown)
                << c.what << ": " << missions[i].id;
            EXPECT_EQ(missions[i].taskList[0].curCompleteCount, 5) << c.what << ": " << missions[i].id;
        }
        // N1 has the mismatching activity 9 again, yet it stays first: with no table to compare
        // against it is neither rebuilt nor moved.
        EXPECT_EQ(missions[0].id, "N1") << c.what;
        ExpectLogContains("the mission table NaMission could not be read");
        ExpectLogContains("the mission table DaMission could not be read");
    }
}

TEST_F(MissionRepairTest, GenericCompetitionMissionsBeyondTheLastLevelAreRemoved) {
    // Level 27 is the last one accepted. G1 at 28 goes and G2 at 27 stays; N5 is also at 28 but
    // has type index 0, so the rule passes it by. G3 goes because of its second task, so one task
    // beyond the limit removes the whole mission.
    model->set_missionDatas({Mission("G1", {Task(30, 0, 11, 28)}, 2), Mission("G2", {Task(30, 0, 11, 27)}, 2),
                             Mission("N5", {Task(30, 0, 11, 28)}, 0),
                             Mission("G3", {Task(1, 0, 0), Task(30, 0, 11, 40)}, 2)});
    model->CheckErrorMissions();
    ASSERT_EQ(model->missionDatas().size(), 2u);
    EXPECT_EQ(model->missionDatas()[0].id, "G2");
    EXPECT_EQ(model->missionDatas()[1].id, "N5");
}

TEST_F(MissionRepairTest, ProgressBookkeeping) {
    // An unknown tutorial reads as step 1, and each Add moves it on by one: 1, 2, 3.
    EXPECT_EQ(model->GetDDNATutorialStepID("ftue"), 1);
    model->AddDDNATutorialStepID("ftue");
    model->AddDDNATutorialStepID("ftue");
    EXPECT_EQ(model->GetDDNATutorialStepID("ftue"), 3);
    model->AddDDNAActivityDoing("N1");
    // Adding an id that is already there is logged and leaves the list as it was; removing an
    // absent one is logged too.
    model->AddDDNAActivityDoing("N1");
    ExpectLogContains("已经包含 ： N1");
    EXPECT_EQ(model->Record().ddnaActivotyDoing.size(), 1u);
    model->RemoveDDNAActivotyDoing("N2");
    ExpectLogContains("不包含 ： N2");
    model->set_FlowStep(6);
    EXPECT_FALSE(model->FlowCompleted());
    model->set_FlowStep(7);
    EXPECT_TRUE(model->FlowCompleted());
    // Reading a missing story creates an empty one and also writes it to the file, which the query
    // on the stored row confirms.
    model->Record().curStory.reset();
    EXPECT_TRUE(model->curStory().empty());
    EXPECT_NE(
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'")
            .find(R"("curStory":{})"),
        std::string::npos);
}

} // namespace

namespace {

TEST_F(MissionRepairTest, FeatureAccessorsSaveWhereTheyShould) {
    // The row as it stands before the changes, to prove that the next two accessors work in memory
    // and write nothing.
    const std::string before =
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    model->AddPurchesedSpecialOfferPack("winter_pack");
    model->AddPurchesedSpecialOfferPack("winter_pack");
    EXPECT_EQ(model->Record().purchesSpecialOfferPack.size(), 1u);
    // Unlike curStory, this getter fills in the missing list without saving it.
    model->Record().FeedPlanList.reset();
    EXPECT_TRUE(model->FeedPlanList().empty());
    EXPECT_TRUE(model->Record().FeedPlanList.has_value());
    EXPECT_EQ(
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'"),
        before);
    model->set_girl0(game::RoleData{});
    // An edit through the returned pointer tells the model nothing. It reaches the file because
    // the set_IsFirstSpin call below stores the whole record, not just its own field.
    model->girl0()->name = "Changed in place";
    model->set_IsFirstSpin(false);
    const std::string stored =
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    EXPECT_NE(stored.find(R"("isFirstSpin":false)"), std::string::npos);
    EXPECT_NE(stored.find(R"("name":"Changed in place")"), std::string::npos) << "saved by the later write";
}

} // namespace
