/*
 * Drives MissionProgress, and the UiMissionControl above it, against a GameRecordStateModel that
 * lives in a test database. A test puts missions into the model, then sends task reports or scans
 * live state, and checks the result in memory. Where saving matters it calls Reload, which
 * rebuilds the model from the database, so a change that was made but not written shows up as a
 * failure. A MissionProgress works on the model it was built from, so after a Reload a new one has
 * to be built on the new record.
 */
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/missions/MissionProgress.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::ActivityType;
using game::BuildingType;
using game::MissionData;
using game::MissionProgress;
using game::MissionStatus;
using game::MissionType;
using game::TaskData;

// Sets the type alone and leaves the other fields at their defaults. With those defaults a single
// matching report completes the task, which many tests below count on.
TaskData Task(MissionType type) {
    TaskData task;
    task.missionType = type;
    return task;
}

// The tests use typeIndex 0 for narrative, 1 for daily and 2 for generic missions. The default
// cluster also applies to daily missions, so a "D1" built without a cluster still belongs to
// "NC1".
MissionData Mission(const std::string& id, std::vector<TaskData> tasks, int typeIndex = 0,
                    const std::string& cluster = "NC1") {
    MissionData mission;
    mission.id = id;
    mission.cluster = cluster;
    mission.typeIndex = typeIndex;
    mission.taskList = std::move(tasks);
    return mission;
}

class MissionProgressTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The design data is reached through static calls and outlives a test, so it is cleared on
        // both sides: here against leftovers, in TearDown for whoever runs next.
        game::GameAssetsControl::ResetForTests();
        // The fixture's base keeps ownership of the database, so the binder gets a pointer that it
        // must not delete. All bindings have to stand before GetInstance builds the model.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<game::GameRecordStateModel>().ToSingleton();
        model = binder.GetInstance<game::GameRecordStateModel>();
    }
    void TearDown() override {
        // The model and the binder's singleton go first, so that neither is still held when the
        // base class takes the database down.
        model.reset();
        binder.Unbind<game::GameRecordStateModel>();
        game::GameAssetsControl::ResetForTests();
        GameDbTest::TearDown();
    }
    // Drops the model and reads the record back from the database, as the next start does.
    game::GameRecordStateModel& Reload() {
        // Both holders must let go: with the singleton still bound, GetInstance would hand back
        // the same object and the test would only see memory, not the database. References into
        // the old record, such as a TaskData taken from missionDatas(), are dead after this call.
        model.reset();
        binder.Unbind<game::GameRecordStateModel>();
        binder.Bind<game::GameRecordStateModel>().ToSingleton();
        model = binder.GetInstance<game::GameRecordStateModel>();
        return *model;
    }
    // Returns the raw saved text, so two calls can be compared to show that nothing was written in
    // between.
    std::string Stored() {
        return fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    }
    inject::InjectionBinder binder;
    std::shared_ptr<game::GameRecordStateModel> model;
};

TEST_F(MissionProgressTest, ReportsCountOnTheTasksTheyMatch) {
    // The catalogue holds just two items: top_3 with style 3 and saddle_1 with style 0. Reports
    // name an item by id and carry no style, so the style cases below pass or fail on the value
    // looked up here.
    game::GameAssetsControl::InitClothDatas(
        "", "type,roles,id,model,mats,order,lock,show,coin,dia,level,style\n"
            "Tops,girl,top_3,m,,1,Non,1,0,0,1,3\n"
            "Saddle,horse,saddle_1,m,,1,Non,1,0,0,1,0\n");
    // Builds a changed task inside one expression, so that the case table can stay a plain list of
    // values.
    auto with = [](MissionType type, auto set) {
        TaskData task = Task(type);
        set(task);
        return task;
    };
    // The level goes into skillPoint, which reads differently on each side: in the wanted task it
    // is the least level that counts, in a report it is the level reached. Wanting 5 rejects a
    // report of 4 and accepts 5.
    auto scene = [&](ActivityType activity, int level = 0) {
        return with(MissionType::CompleteScene, [&](TaskData& t) { t.activity = activity, t.skillPoint = level; });
    };
    // A level or medal of 0 leaves that side open, and so does -1. Medals are places, so a smaller
    // number is better: a wanted 2 accepts 2 but not 3.
    auto competition = [&](int level, int medal) {
        return with(MissionType::Competition, [&](TaskData& t) { t.competitionLevel = level, t.competitionMedal = medal; });
    };
    // ClothesType::None and an empty id leave the kind and the item open, and a style of 0 asks
    // for no style. The wanted style travels in skillPoint.
    auto clothes = [&](MissionType type, game::ClothesType clothesType, const char* id, int style = 0) {
        return with(type, [&](TaskData& t) { t.clothesType = clothesType, t.id = id, t.skillPoint = style; });
    };
    // The reports are applied in order, and complete is compared once, after the last of them.
    struct Case {
        const char* what;
        TaskData task;
        std::vector<TaskData> reports;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"scene of the same activity", scene(ActivityType::CleanComb), {scene(ActivityType::CleanComb)}, true},
        {"scene of another activity", scene(ActivityType::CleanComb), {scene(ActivityType::CleanHair)}, false},
        {"a task without activity never counts", scene(ActivityType::None), {scene(ActivityType::None)}, false},
        {"training below the skill level", scene(ActivityType::TrainObstacle, 5), {scene(ActivityType::TrainObstacle, 4)}, false},
        {"training at the skill level", scene(ActivityType::TrainObstacle, 5), {scene(ActivityType::TrainObstacle, 5)}, true},
        {"another type never counts", scene(ActivityType::CleanComb),
         {with(MissionType::EnterScene, [](TaskData& t) { t.activity = ActivityType::CleanComb; })}, false},
        {"upgrade to a lower level",
         with(MissionType::UpgradeBuilding, [](TaskData& t) { t.buildingType = BuildingType::Stable, t.skillPoint = 3; }),
         {with(MissionType::UpgradeBuilding, [](TaskData& t) { t.buildingType = BuildingType::Stable, t.skillPoint = 2; })}, false},
        {"upgrade of another building",
         with(MissionType::UpgradeBuilding, [](TaskData& t) { t.buildingType = BuildingType::Stable, t.skillPoint = 3; }),
         {with(MissionType::UpgradeBuilding, [](TaskData& t) { t.buildingType = BuildingType::Silo, t.skillPoint = 5; })}, false},
        {"competition any level, first or second: second", competition(0, 2), {competition(7, 2)}, true},
        {"competition any level, first or second: third", competition(0, 2), {competition(7, 3)}, false},
        {"competition of level 4, any medal: level 3", competition(4, 0), {competition(3, 1)}, false},
        {"competition of level 4, first: level 4 first", competition(4, 1), {competition(4, 1)}, true},
        {"competition of anything", competition(-1, -1), {competition(9, 3)}, true},
        {"truck", Task(MissionType::SendCar), {Task(MissionType::SendCar)}, true},
        {"office is never reported", Task(MissionType::Office), {Task(MissionType::Office)}, false},
        {"any clothes of style 3", clothes(MissionType::DressGirl, game::ClothesType::None, "", 3),
         {clothes(MissionType::DressGirl, game::ClothesType::Tops, "top_3")}, true},
        {"any clothes of style 2", clothes(MissionType::DressGirl, game::ClothesType::None, "", 2),
         {clothes(MissionType::DressGirl, game::ClothesType::Tops, "top_3")}, false},
        {"a saddle wanted, a top bought", clothes(MissionType::BuyHorseClothes, game::ClothesType::Saddle, ""),
         {clothes(MissionType::BuyHorseClothes, game::ClothesType::Tops, "top_3")}, false},
        {"a saddle wanted and bought", clothes(MissionType::BuyHorseClothes, game::ClothesType::Saddle, ""),
         {clothes(MissionType::BuyHorseClothes, game::ClothesType::Saddle, "saddle_1")}, true},
        {"an item the catalogue does not know", clothes(MissionType::DressGirl, game::ClothesType::None, ""),
         {clothes(MissionType::DressGirl, game::ClothesType::Tops, "nope")}, false},
    };
    // The tasks are handed in directly, so the model needs no missions and one MissionProgress can
    // serve all cases.
    MissionProgress progress(*model);
    for (const auto& c : cases) {
        // TryToCompleteTask writes status and counters into the task, so each case works on a copy
        // of its table entry.
        TaskData task = c.task;
        for (const auto& report : c.reports) {
            progress.TryToCompleteTask(task, report);
        }
        EXPECT_EQ(task.status == MissionStatus::Complete, c.complete) << c.what;
    }
}

TEST_F(MissionProgressTest, GoodsAddUpToTheNeededAmountAndCountCompletions) {
    MissionProgress progress(*model);
    // In a report curPropAmount is the amount just sold, while in the wanted task the same field
    // is the running total.
    auto sell = [](const char* goods, int amount) {
        TaskData t = Task(MissionType::SellProps);
        t.propType = goods;
        t.curPropAmount = amount;
        return t;
    };
    TaskData task = Task(MissionType::SellProps);
    task.propType = "Corn";
    task.needPropAmount = 10;
    progress.TryToCompleteTask(task, sell("Corn", 4));
    // The Wheat amount is chosen so that counting it by mistake would give 4 + 6 = 10 and finish
    // the task early. Only the second Corn sale may reach 10.
    progress.TryToCompleteTask(task, sell("Wheat", 6));
    EXPECT_EQ(task.curPropAmount, 4) << "other goods do not count";
    progress.TryToCompleteTask(task, sell("Corn", 6));
    EXPECT_EQ(task.status, MissionStatus::Complete);

    // No propType is set, so any goods count. Selling 12 fills the amount to 10 and gives
    // completion 1 of 2. The amount is not emptied afterwards, which is why a single Milk is
    // enough for the second completion.
    TaskData any = Task(MissionType::SellProps);
    any.needPropAmount = 10;
    any.needCompleteCount = 2;
    progress.TryToCompleteTask(any, sell("Wheat", 12));
    EXPECT_EQ(any.curPropAmount, 10) << "clamped to the need";
    EXPECT_EQ(any.curCompleteCount, 1);
    EXPECT_EQ(any.status, MissionStatus::None);
    progress.TryToCompleteTask(any, sell("Milk", 1));
    EXPECT_EQ(any.status, MissionStatus::Complete);

    TaskData zero = Task(MissionType::SendCar);
    zero.needCompleteCount = 0;
    progress.TryToCompleteTask(zero, Task(MissionType::SendCar));
    EXPECT_EQ(zero.status, MissionStatus::Complete) << "a need of 0 completes on the first event";
}

TEST_F(MissionProgressTest, AMissionBecomesClaimableWhenItsLastTaskIsDoneAndTheRecordKeepsIt) {
    TaskData comp = Task(MissionType::Competition);
    comp.competitionLevel = 0;
    comp.competitionMedal = 2;
    // Both missions want a truck, but only D1 is finished by it. N80 keeps its competition task
    // open and must not be returned by the first report.
    model->set_missionDatas({Mission("N80", {Task(MissionType::SendCar), comp}),
                             Mission("D1", {Task(MissionType::SendCar)}, 1)});
    // The story step has to exist beforehand, since the check further down reads its curStatus
    // after the cluster is finished.
    model->curStory().emplace("NC1", game::StoryStepData{});
    MissionProgress progress(*model);

    // One report is offered to every mission in the record, and the result lists only those that
    // this report made claimable.
    auto claimable = progress.TryToCompleteMission(Task(MissionType::SendCar));
    ASSERT_EQ(claimable.size(), 1u);
    EXPECT_EQ(claimable[0].id, "D1");
    // Level 5 fits the open level 0, and first place is better than the wanted second.
    TaskData result = Task(MissionType::Competition);
    result.competitionLevel = 5;
    result.competitionMedal = 1;
    claimable = progress.TryToCompleteMission(result);
    ASSERT_EQ(claimable.size(), 1u);
    EXPECT_EQ(claimable[0].id, "N80");

    auto& stored = Reload();
    ASSERT_EQ(stored.missionDatas().size(), 2u);
    const auto& n80 = stored.missionDatas()[0];
    EXPECT_EQ(n80.status, MissionStatus::Claim);
    // The result that was reached, 5 and 1, is kept in the final_ fields, apart from the wanted 0
    // and 2.
    EXPECT_EQ(n80.taskList[1].final_competitionLevel, 5);
    EXPECT_EQ(n80.taskList[1].final_competitionMedal, 1);
    EXPECT_EQ(stored.specialNcMission(), std::vector<std::string>{"N80"});
    EXPECT_EQ(stored.curStory().get("NC1")->curStatus, 2) << "its cluster is finished";
    EXPECT_EQ(stored.finishedStoryList(), std::vector<std::string>{"NC1"});
    const auto& daily = stored.missionDatas()[1].taskList[0];
    EXPECT_TRUE(daily.isAuto) << "its start event went out with its completion";
    EXPECT_TRUE(daily.ddnaStartedSent);
    EXPECT_TRUE(daily.ddnaCompletedSent);
    EXPECT_FALSE(n80.taskList[0].ddnaStartedSent) << "only daily missions report here";

    // Built on the reloaded record, because the model behind the earlier object was dropped by
    // Reload.
    MissionProgress again(stored);
    EXPECT_TRUE(again.TryToCompleteMission(Task(MissionType::SendCar)).empty())
        << "a claimable mission takes no more reports";
}

// Covers the two ways a mission becomes claimable without a new report: a countdown that runs out,
// and live building or skill levels that already meet the task.
TEST_F(MissionProgressTest, ClaimScanSettlesEndedWaitsAndLiveState) {
    TaskData wait = Task(MissionType::SendCar);
    // With a wait set, the matching report does not complete the task but starts a countdown of
    // 120 seconds. D1 has no wait, so the same report makes it claimable at once.
    wait.timeValue = 120.0f;
    TaskData build = Task(MissionType::BuildBuilding);
    build.buildingType = BuildingType::Silo;
    TaskData jump = Task(MissionType::CompleteScene);
    jump.activity = ActivityType::TrainObstacle;
    jump.skillPoint = 3;
    TaskData wash = Task(MissionType::CompleteScene);
    wash.activity = ActivityType::CleanComb;
    model->set_missionDatas({Mission("N1", {wait}), Mission("N2", {build}), Mission("N3", {jump}),
                             Mission("N4", {wash}), Mission("D1", {Task(MissionType::SendCar)}, 1)});
    MissionProgress progress(*model);
    progress.TryToCompleteMission(Task(MissionType::SendCar));
    EXPECT_EQ(model->missionDatas()[0].taskList[0].status, MissionStatus::CountDown);

    // The callbacks below capture these by reference, so changing a number here changes what the
    // next scan sees.
    int siloLevel = 0;
    int jumpLevel = 2;
    // Answers for the Silo only and gives no level for other buildings. A level of 0 does not yet
    // satisfy the build task.
    progress.live.buildingLevel = [&](BuildingType type) -> std::optional<int> {
        return type == BuildingType::Silo ? std::optional<int>(siloLevel) : std::nullopt;
    };
    progress.live.skillLevel = [&](ActivityType) { return jumpLevel; };

    // The offset shifts the game clock in seconds. 110 stays short of the 120 second wait with
    // some room for the time the test itself takes, and 125 further down is past it.
    model->set_timeOffset(110);
    auto scan = progress.ForceCheckHasClaim();
    EXPECT_EQ(scan.claimNum, 0) << "the daily mission claimable since the report is not counted";
    EXPECT_TRUE(scan.newlyClaimable.empty());
    EXPECT_TRUE(scan.haveWashMission);
    EXPECT_TRUE(scan.taskPending);

    // Now N1, N2 and N3 are due together: 125 is past 120, the silo has level 1, and the jump
    // level 3 meets the wanted 3. N4 has nothing to settle it and stays open.
    model->set_timeOffset(125);
    siloLevel = 1;
    jumpLevel = 3;
    scan = progress.ForceCheckHasClaim();
    ASSERT_EQ(scan.newlyClaimable.size(), 3u);
    EXPECT_EQ(scan.claimNum, 3);
    EXPECT_TRUE(scan.haveNarrativeClaimMission == false) << "set only by missions claimable before";
    // The repeated scan separates the two results: claimNum counts the standing claims and stays
    // 3, while newlyClaimable holds only what the scan itself changed and is empty.
    scan = progress.ForceCheckHasClaim();
    EXPECT_EQ(scan.claimNum, 3);
    EXPECT_TRUE(scan.haveNarrativeClaimMission);
    EXPECT_TRUE(scan.newlyClaimable.empty());

    auto& stored = Reload();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored.missionDatas()[static_cast<std::size_t>(i)].status, MissionStatus::Claim) << i;
    }
    EXPECT_EQ(stored.missionDatas()[3].status, MissionStatus::None);
}

// A task's wait from the table counts down from the game clock and is held at the calendar's end:
// a huge or infinite wait never ends in play, and nothing throws out of the report.
TEST_F(MissionProgressTest, ATaskWaitPastTheCalendarCountsDownToTheCalendarsEnd) {
    // The last value matters because it is an ordinary finite number of seconds, yet about 9,500
    // years, so adding it to the current date still passes year 9999.
    for (const float seconds : {1e30f, std::numeric_limits<float>::infinity(), 3.0e11f}) {
        SCOPED_TRACE(seconds);
        TaskData wait = Task(MissionType::SendCar);
        wait.timeValue = seconds;
        // Replaces the whole list, so each round starts with a task that has not begun its
        // countdown.
        model->set_missionDatas({Mission("N1", {wait})});
        MissionProgress progress(*model);
        EXPECT_NO_THROW(progress.TryToCompleteMission(Task(MissionType::SendCar)));
        const TaskData& task = model->missionDatas()[0].taskList[0];
        EXPECT_EQ(task.status, MissionStatus::CountDown);
        EXPECT_EQ(task.timeCounter.Year(), 9999);
        // A million seconds is about eleven and a half days, far from the end of the calendar. The
        // offset is set back afterwards because the rounds share one model.
        model->set_timeOffset(1000000);
        EXPECT_EQ(progress.ForceCheckHasClaim().claimNum, 0) << "the wait has not ended";
        model->set_timeOffset(0);
    }
}

TEST_F(MissionProgressTest, AMissionMadeClaimableByLiveStateIsStoredWithoutAnEndedWait) {
    TaskData build = Task(MissionType::BuildBuilding);
    build.buildingType = BuildingType::Silo;
    model->set_missionDatas({Mission("N2", {build})});
    // Stores the mission while it is still open. The Claim found after Reload can then only come
    // from a save made by the scan, and no countdown has ended that could have caused one.
    model->SaveState();
    MissionProgress progress(*model);
    progress.live.buildingLevel = [](BuildingType) -> std::optional<int> { return 1; };
    EXPECT_EQ(progress.ForceCheckHasClaim().newlyClaimable.size(), 1u);
    EXPECT_EQ(Reload().missionDatas()[0].status, MissionStatus::Claim) << "the next start still shows it claimable";
}

// CheckNaAllCanClaim looks at story clusters: NC2 has its only mission claimable and moves from
// status 1 to 3, while NC3 still has N6 open and stays at 0.
TEST_F(MissionProgressTest, TheSecondDayStoryMovesTheFlowOn) {
    game::StoryStepData day2;
    day2.SetDay(2);
    day2.curStatus = 1;
    model->curStory().emplace("NC2", day2);
    game::StoryStepData day3;
    day3.SetDay(3);
    model->curStory().emplace("NC3", day3);
    // The task list is empty, so no report could make this mission claimable and its status is set
    // by hand.
    auto claimed = Mission("N5", {}, 0, "NC2");
    claimed.status = MissionStatus::Claim;
    model->set_missionDatas({claimed, Mission("N6", {Task(MissionType::SendCar)}, 0, "NC3"),
                             Mission("D1", {Task(MissionType::SendCar)}, 1, "NC3")});
    MissionProgress progress(*model);
    // The return value tells whether the call changed anything, so the second call on the settled
    // record gives false.
    EXPECT_TRUE(progress.CheckNaAllCanClaim());
    EXPECT_FALSE(progress.CheckNaAllCanClaim()) << "nothing more changes";
    auto& stored = Reload();
    EXPECT_EQ(stored.curStory().get("NC2")->curStatus, 3);
    EXPECT_EQ(stored.curStory().get("NC3")->curStatus, 0) << "its narrative mission is in progress";
    EXPECT_EQ(stored.FlowStep(), 10);
    EXPECT_EQ(stored.finishedStoryList(), std::vector<std::string>{"NC2"});
}

TEST_F(MissionProgressTest, QueriesAndRemoval) {
    TaskData office = Task(MissionType::Office);
    office.activity = ActivityType::Office;
    auto claimed = Mission("G1", {office}, 2, "NA");
    claimed.status = MissionStatus::Claim;
    // G2 stands before D1 in the list, so finding D1 shows that the search goes by mission type
    // and not by position.
    model->set_missionDatas({Mission("G2", {office}, 2, "NA"), claimed, Mission("D1", {office}, 1, "NA"),
                             Mission("N1", {Task(MissionType::SendCar)}, 0, "NC1"),
                             Mission("N2", {Task(MissionType::SendCar)}, 0, "NC1")});
    MissionProgress progress(*model);
    ASSERT_NE(progress.CheckHaveMission(MissionType::Office, ActivityType::Office), nullptr);
    EXPECT_EQ(progress.CheckHaveMission(MissionType::Office, ActivityType::Office)->id, "D1")
        << "daily before generic";
    EXPECT_EQ(progress.CheckHaveTask(MissionType::Office, ActivityType::Office)->missionType, MissionType::Office);
    EXPECT_EQ(progress.CheckHaveMission(MissionType::Office, ActivityType::Car), nullptr);
    // Claimable missions are included in this count, and also in the remaining number, which
    // covers all five. Only getMissionClaimNum narrows it down, here to G1.
    EXPECT_EQ(progress.getMissionNumByType({2}), 2);
    EXPECT_EQ(progress.getMissionClaimNum({0, 2}), 1);
    EXPECT_EQ(progress.getMissionRemainingNumByType({0, 1, 2}), 5);

    // The saved text is compared, not just the mission count, so an unneeded save that altered the
    // record would be noticed too.
    const std::string before = Stored();
    progress.CleanMissionById("X9");
    progress.CleanMissionByCluster("NC7");
    EXPECT_EQ(Stored(), before) << "nothing removed, nothing saved";
    progress.CleanMissionByCluster("NC1");
    EXPECT_EQ(Reload().missionDatas().size(), 3u);
    // Each removal runs on the record just reloaded. Type 2 takes G1 and G2 and leaves D1, and -1
    // then stands for every type and empties the list.
    MissionProgress(*model).CleanMissionByTypeIndex(2);
    EXPECT_EQ(Reload().missionDatas().size(), 1u);
    MissionProgress(*model).CleanMissionByTypeIndex(-1);
    EXPECT_TRUE(Reload().missionDatas().empty());
}

TEST_F(MissionProgressTest, TheControlReportsOnTheRecordAndAnnouncesClaimableMissions) {
    model->set_missionDatas({Mission("N1", {Task(MissionType::SendCar)}),
                             Mission("N2", {Task(MissionType::GrowPlant)})});
    auto* control = engine::GameObject::Create("Missions")->AddComponent<game::UiMissionControl>();
    ASSERT_EQ(game::UiMissionControl::instance(), control);
    // The model is assigned by hand, so the control works on the same record that the fixture
    // reloads at the end.
    control->recordStateModel = model;
    auto* tip = engine::GameObject::Create("ClaimTip");
    // Starts hidden, so that finding it active later proves the scan switched it on.
    tip->SetActive(false);
    control->claimTip = engine::Ref<engine::GameObject>(tip);
    std::vector<std::string> announced;
    // The subscription lasts as long as this variable, so it must be kept in a local. It is
    // declared after announced, which its callback writes to, and is therefore destroyed first.
    auto subscription = game::UiMissionControl::haveNewClaimEvent().SubscribeScoped(
        [&](const std::vector<MissionData>& missions) {
            for (const auto& m : missions) {
                announced.push_back(m.id);
            }
        });

    control->CompleteMissionByType(MissionType::SendCar);
    control->CompletePlantMission(MissionType::GrowPlant, "Corn", 1);
    EXPECT_EQ(announced, (std::vector<std::string>{"N1", "N2"}));
    EXPECT_EQ(control->triedTasks().size(), 2u);
    // The reports announced the missions, but it is this scan that the checks on claimNum and the
    // tip rely on.
    control->ForceCheckHasClaim();
    EXPECT_EQ(control->claimNum, 2);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(Reload().missionDatas()[1].status, MissionStatus::Claim);
}

} // namespace
