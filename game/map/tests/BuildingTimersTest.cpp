// Work and upgrade timers of the map's buildings: start, check, rush, recover, the order of the
// reports and signals, and what is stored.
#include "framework/data/LooseCommit.h"
#include "game/map/tests/BuildingTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace buildingtest {
namespace {

using game::ActivityType;
using game::BuildingType;
using Status = game::BuildingState::Status;

// Turns a status into the word used in the event strings, so that an expected sequence reads as
// plain transitions such as "work Idle->Progress".
std::string Name(Status status) {
    switch (status) {
    case Status::Idle:
        return "Idle";
    case Status::Progress:
        return "Progress";
    case Status::Finish:
        return "Finish";
    }
    // Reached only by a value outside the three named states.
    return "?";
}

// The training requirement's rows as the shipped table has them: the ring's jumping and the riding
// centre's rider training; the ring's running has no section.
const char* kTrainingSections = "\n"
                                "Horse Jump Activity\n"
                                "Building level,Minutes,Skill,XP,Power\n"
                                "1,3,10,10,5\n2,5,15,15,6\n3,7,20,20,7\n4,9,25,25,8\n5+,11,30,30,9\n"
                                "\n"
                                "Horse Run Activity (rider)\n"
                                "Building level,Minutes,Skill,XP,Power\n"
                                "1,4,10,10,5\n2+,7,15,15,6\n";

// Four signals write into one list, so the tests can check the order between different signals and
// not just how often each one came.
class BuildingTimersTest : public BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        // The tables are loaded a second time with the training sections added to the basic
        // activities, because the shared fixture knows only the latter.
        LoadTables(kResource, (std::string(kActivities) + kTrainingSections).c_str());
        // The listener notes the report count and the work state at the moment of the signal. An
        // entry with "reports=1 state=Finish" thus proves that the mission report was sent and the
        // state changed before listeners were told.
        buildings_->MiniGameCompleteSignal.AddListener([this](BuildingType type, ActivityType activity) {
            const auto* state = buildings_->GetBuildingStateStruct(type);
            events_.push_back("complete " + std::to_string(static_cast<int>(type)) + "/" +
                              std::to_string(static_cast<int>(activity)) + " reports=" +
                              std::to_string(missions_->triedTasks().size()) + " state=" +
                              Name(state->NormalState.State));
        });
        buildings_->BuildingMiniGameStateChageSignal.AddListener([this](BuildingType, Status from, Status to) {
            events_.push_back("work " + Name(from) + "->" + Name(to));
        });
        // The level is read inside the signal, so the entry shows that it has already risen when
        // listeners hear of the upgrade.
        buildings_->UpgradeCompleteSignal.AddListener([this](BuildingType type) {
            events_.push_back("upgraded " + std::to_string(static_cast<int>(type)) + " level=" +
                              std::to_string(buildings_->GetBuildingStateStruct(type)->Level) + " reports=" +
                              std::to_string(missions_->triedTasks().size()));
        });
        buildings_->BuildingUpgradeStateChageSignal.AddListener([this](BuildingType, Status from, Status to) {
            events_.push_back("upgrade " + Name(from) + "->" + Name(to));
        });
    }

    std::vector<std::string> events_;
};

// One row gives the activity to start, the building expected to run it, that building's level, and
// the time in seconds that the tables give for that level.
struct TimerCase {
    ActivityType activity;
    BuildingType building;
    int level;
    int seconds;
};

// Each row takes one timer through its whole life: start, a check one second early, a check on
// time, then collecting. After every change both the live state and the stored record are read.
TEST_F(BuildingTimersTest, WorkTimersRunTheirActivityTimeCompleteAtTheCheckAndAreCollected) {
    // A level with no row of its own falls under the last row marked with a plus. Feeding at level
    // 3 uses "2+" and takes 10 minutes, and jumping at level 5 uses "5+" and takes 11. Running has
    // no section in the tables and falls back to 180 seconds.
    const TimerCase cases[] = {
        {ActivityType::FeedHorse, BuildingType::FeedingHouse, 1, 5 * 60},
        {ActivityType::FeedHorse, BuildingType::FeedingHouse, 3, 10 * 60},
        {ActivityType::Picnic, BuildingType::Picnic, 1, 10 * 60},
        {ActivityType::CleanComb, BuildingType::CleaningCenter, 1, 5 * 60},
        {ActivityType::CleanHair, BuildingType::CleaningCenter, 2, 5 * 60},
        {ActivityType::ChangeHorseshoe, BuildingType::Stable, 1, 10 * 60},
        {ActivityType::CleaningStable, BuildingType::Stable, 1, 10 * 60},
        {ActivityType::Car, BuildingType::Truck, 1, 30 * 60},
        {ActivityType::TrainObstacle, BuildingType::HorseRing, 2, 5 * 60},
        {ActivityType::TrainObstacle, BuildingType::HorseRing, 5, 11 * 60},
        {ActivityType::TrainRiding, BuildingType::RidingCenter, 2, 7 * 60},
        {ActivityType::TrainRunning, BuildingType::HorseRing, 1, 180}, // no requirement row
    };
    // All rows share one world. Some use the same building, such as the two stable rows, which
    // works only because each row ends with its timer collected and idle.
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.activity));
        events_.clear();
        State(c.building).Level = c.level;
        // The end time is compared exactly, so the clock must stand still between this reading and
        // the start below.
        const base::DateTime start = base::DateTime::Now();

        buildings_->DoStartMiniGame(c.activity);
        EXPECT_EQ(State(c.building).NormalState.State, Status::Progress);
        EXPECT_EQ(State(c.building).NormalState.Type, static_cast<int>(c.activity));
        EXPECT_EQ(State(c.building).NormalState.CountDownEndTime, start.AddSeconds(c.seconds));
        const auto stored = Find(StoredRecord(), c.building);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->NormalState.State, Status::Progress);
        EXPECT_EQ(stored->NormalState.CountDownEndTime, start.AddSeconds(c.seconds));

        // One second before the end the check must leave the timer running; one second later,
        // exactly at the end time, it must finish it. The end itself counts as done.
        Advance(c.seconds - 1);
        buildings_->DoCheckBuildingState();
        EXPECT_EQ(State(c.building).NormalState.State, Status::Progress);
        Advance(1);
        // Reports pile up over the rows, so each row counts from the number it finds here.
        const std::size_t reports = missions_->triedTasks().size();
        buildings_->DoCheckBuildingState();
        EXPECT_EQ(State(c.building).NormalState.State, Status::Finish);
        ASSERT_EQ(missions_->triedTasks().size(), reports + 1);
        EXPECT_EQ(missions_->triedTasks().back().missionType, game::MissionType::CompleteScene);
        EXPECT_EQ(missions_->triedTasks().back().activity, c.activity);
        EXPECT_EQ(Find(StoredRecord(), c.building).value().NormalState.State, Status::Finish);

        buildings_->DoMiniGameRecover(c.building, c.activity);
        EXPECT_EQ(State(c.building).NormalState.State, Status::Idle);
        // Collecting also throws the old end time far into the past, so an idle timer keeps no
        // leftover end time that could pass for a running one.
        EXPECT_LT(State(c.building).NormalState.CountDownEndTime, base::DateTime::Now().AddDays(-300));
        EXPECT_EQ(Find(StoredRecord(), c.building).value().NormalState.State, Status::Idle);

        // The completion is announced before the change from Progress to Finish, and collecting
        // adds only the last line.
        const std::vector<std::string> expected = {
            "work Idle->Progress",
            "complete " + std::to_string(static_cast<int>(c.building)) + "/" +
                std::to_string(static_cast<int>(c.activity)) + " reports=" + std::to_string(reports + 1) +
                " state=Finish",
            "work Progress->Finish",
            "work Finish->Idle",
        };
        EXPECT_EQ(events_, expected);
    }
}

// The jumping skill is put at level 4 in the game record, and the report of a finished obstacle
// training has to carry that 4 as its skill point. The ring's own level is 1, so the two cannot be
// mixed up.
TEST_F(BuildingTimersTest, ATrainingReportsTheTrainedSkillsLevel) {
    record().jumpSkill() = json::Tree{{"level", 4}, {"curXp", 0}, {"maxLv", 15}};
    State(BuildingType::HorseRing).Level = 1;
    buildings_->DoStartMiniGame(ActivityType::TrainObstacle);
    buildings_->DoMiniGameComplete(BuildingType::HorseRing);
    ASSERT_FALSE(missions_->triedTasks().empty());
    EXPECT_EQ(missions_->triedTasks().back().skillPoint, 4);
    EXPECT_EQ(missions_->triedTasks().back().activity, ActivityType::TrainObstacle);
}

// Completing needs no elapsed time, so the clock is never moved here. The feeding house is rushed
// and left finished; the stable is collected while still running.
TEST_F(BuildingTimersTest, RushingCompletesAtOnceAndCollectingARunningTimerCompletesItFirst) {
    State(BuildingType::FeedingHouse).Level = 1;
    buildings_->DoStartMiniGame(ActivityType::FeedHorse);
    buildings_->DoMiniGameComplete(BuildingType::FeedingHouse);
    EXPECT_EQ(State(BuildingType::FeedingHouse).NormalState.State, Status::Finish);
    // The second call must send no second report, since a finished timer is no longer in progress.
    buildings_->DoMiniGameComplete(BuildingType::FeedingHouse); // nothing runs any more
    EXPECT_EQ(missions_->triedTasks().size(), 1u);

    State(BuildingType::Stable).Level = 1;
    buildings_->DoStartMiniGame(ActivityType::CleaningStable);
    // Collecting in the middle of a run does not skip the completion: the stable goes Progress to
    // Finish with its report, then Finish to Idle, all in this one call.
    buildings_->DoMiniGameRecover(BuildingType::Stable, ActivityType::CleaningStable);
    EXPECT_EQ(State(BuildingType::Stable).NormalState.State, Status::Idle);
    EXPECT_EQ(missions_->triedTasks().size(), 2u) << "the rushed stable reported its activity";
    EXPECT_EQ(Find(StoredRecord(), BuildingType::Stable).value().NormalState.State, Status::Idle);

    // The numbers are building and activity: 1/13 is the feeding house with feeding, 6/30 the
    // stable with cleaning. The feeding house has no Finish to Idle line because it is never
    // collected.
    const std::vector<std::string> expected = {
        "work Idle->Progress", "complete 1/13 reports=1 state=Finish", "work Progress->Finish",
        "work Idle->Progress", "complete 6/30 reports=2 state=Finish", "work Progress->Finish",
        "work Finish->Idle",
    };
    EXPECT_EQ(events_, expected);
}

// Two requests must do nothing: an activity that belongs to no building, which is logged, and a
// second start on a truck already under way.
TEST_F(BuildingTimersTest, AnActivityNoBuildingRunsOrABusyBuildingChangesNothing) {
    const int saves = buildings_->saveCount();
    buildings_->DoStartMiniGame(ActivityType::DressGirl);
    ExpectLogContains("--------Input Correct ActivityType");

    State(BuildingType::Truck).Level = 1;
    buildings_->DoStartMiniGame(ActivityType::Car);
    const base::DateTime end = State(BuildingType::Truck).NormalState.CountDownEndTime;
    // Time moves on by a minute before the second start. Without that, a restarted timer would get
    // the same end time and the comparison could not tell the difference.
    Advance(60);
    buildings_->DoStartMiniGame(ActivityType::Car);
    EXPECT_EQ(State(BuildingType::Truck).NormalState.CountDownEndTime, end) << "a running truck is not restarted";
    // Only the first truck start saves; neither the rejected activity nor the repeated start
    // writes anything.
    EXPECT_EQ(buildings_->saveCount(), saves + 1);
    EXPECT_EQ(events_, std::vector<std::string>{"work Idle->Progress"});
}

// What a timer's change signals (the experience of a collected upgrade, a mission's report) is written
// by its listeners inside the commit that stores the building record: a stop between them cannot
// keep the one without the other.
TEST_F(BuildingTimersTest, EveryTimerChangeStoresItsListenersWritesInTheSameCommit) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The order matters, because each step needs the state left by the one before: the feeding
    // house's work and then the mill's upgrade are started, completed and collected.
    const std::vector<Case> cases = {
        {"start work", [this] { buildings_->DoStartMiniGame(ActivityType::FeedHorse); }},
        {"complete work", [this] { buildings_->DoMiniGameComplete(BuildingType::FeedingHouse); }},
        {"collect work",
         [this] { buildings_->DoMiniGameRecover(BuildingType::FeedingHouse, ActivityType::FeedHorse); }},
        {"start upgrade", [this] { buildings_->DoStartUpgrade(BuildingType::FoodMill, 60); }},
        {"complete upgrade", [this] { buildings_->DoUpgradeComplete(BuildingType::FoodMill); }},
        {"collect upgrade", [this] { buildings_->DoUpgradeRecover(BuildingType::FoodMill); }},
    };
    std::vector<bool> insideACommit;
    // Stands in for a real listener: it notes whether a commit is open, then adds one coin and
    // saves the game record, which is a different record from the buildings' own.
    auto grant = [&] {
        insideACommit.push_back(fw::OpenCommit::Any());
        record().set_coinNum(record().coinNum() + 1);
        record().SaveState();
    };
    buildings_->BuildingMiniGameStateChageSignal.AddListener([&](BuildingType, Status, Status) { grant(); });
    buildings_->BuildingUpgradeStateChageSignal.AddListener([&](BuildingType, Status, Status) { grant(); });
    // The coins are counted before the first change, so the final sum does not depend on what a
    // new game starts with.
    const int coinsBefore = record().coinNum();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        insideACommit.clear();
        c.change();
        // Each step moves one timer by one state, so exactly one change signal is due. This is
        // checked first because the next line reads the first element.
        ASSERT_EQ(insideACommit.size(), 1u);
        EXPECT_TRUE(insideACommit[0]) << "the listener's grant joins the building's commit";
    }
    // Six steps give one coin each. The sum is read from the database itself, so coins that
    // reached only memory would not count.
    EXPECT_EQ(fw::testdata::QueryInt(dbFile, "SELECT json_extract(state_data, '$.coinNum') FROM state "
                                             "WHERE state_id = 'GameRecordState'"),
              coinsBefore + static_cast<int>(cases.size()));
    const auto mill = Find(StoredRecord(), BuildingType::FoodMill);
    ASSERT_TRUE(mill.has_value());
    // The mill went from 0 to 1 when its upgrade completed, and collecting left that level alone.
    EXPECT_EQ(mill->Level, 1);
    EXPECT_EQ(mill->UpgradeState.State, Status::Idle);
}

// Takes the mill through two upgrades: the first, from level 0, ends by the timer check and the
// second is completed directly. The level rises when an upgrade completes, and collecting must
// come before the next start.
TEST_F(BuildingTimersTest, UpgradesCompleteAtTheCheckAndReportBuildingThenUpgrading) {
    const base::DateTime start = base::DateTime::Now();
    buildings_->DoStartUpgrade(BuildingType::FoodMill, 600);
    EXPECT_TRUE(State(BuildingType::FoodMill).IsInUpgrade());
    EXPECT_EQ(Find(StoredRecord(), BuildingType::FoodMill).value().UpgradeState.CountDownEndTime, start.AddSeconds(600));
    // At 599 of 600 seconds the level must still be 0; the one second added next reaches the end
    // time exactly and completes the upgrade.
    Advance(599);
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(State(BuildingType::FoodMill).Level, 0);
    Advance(1);
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(State(BuildingType::FoodMill).Level, 1);
    EXPECT_EQ(State(BuildingType::FoodMill).UpgradeState.State, Status::Finish);
    ASSERT_EQ(missions_->triedTasks().size(), 1u);
    // Going from level 0 to 1 is reported as building, while 1 to 2 further down is reported as
    // upgrading. In both, skillPoint carries the level just reached.
    EXPECT_EQ(missions_->triedTasks()[0].missionType, game::MissionType::BuildBuilding);
    EXPECT_EQ(missions_->triedTasks()[0].buildingType, BuildingType::FoodMill);
    EXPECT_EQ(missions_->triedTasks()[0].skillPoint, 1);

    buildings_->DoUpgradeComplete(BuildingType::FoodMill); // the finished upgrade waits to be collected
    EXPECT_EQ(State(BuildingType::FoodMill).Level, 1);
    buildings_->DoUpgradeRecover(BuildingType::FoodMill);
    buildings_->DoStartUpgrade(BuildingType::FoodMill, 60);
    buildings_->DoUpgradeComplete(BuildingType::FoodMill);
    ASSERT_EQ(missions_->triedTasks().size(), 2u);
    EXPECT_EQ(missions_->triedTasks()[1].missionType, game::MissionType::UpgradeBuilding);
    EXPECT_EQ(missions_->triedTasks()[1].skillPoint, 2);

    const auto stored = Find(StoredRecord(), BuildingType::FoodMill);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Level, 2);
    EXPECT_EQ(stored->UpgradeState.State, Status::Finish);
    // 13 is the mill. Each completion is announced with its new level and its report already
    // counted, and only then does the state change to Finish. The second upgrade is never
    // collected, so the list ends there.
    const std::vector<std::string> expected = {
        "upgrade Idle->Progress",  "upgraded 13 level=1 reports=1", "upgrade Progress->Finish",
        "upgrade Finish->Idle",    "upgrade Idle->Progress",        "upgraded 13 level=2 reports=2",
        "upgrade Progress->Finish",
    };
    EXPECT_EQ(events_, expected);
}

// The upgrade has an hour to go when it is collected. One call completes it, raising the silo from
// 2 to 3, and returns it to idle.
TEST_F(BuildingTimersTest, CollectingARunningUpgradeFinishesItFirstAndSavesOnce) {
    State(BuildingType::Silo).Level = 2;
    buildings_->DoStartUpgrade(BuildingType::Silo, 3600);
    const int saves = buildings_->saveCount();
    buildings_->DoUpgradeRecover(BuildingType::Silo);

    EXPECT_EQ(State(BuildingType::Silo).Level, 3);
    EXPECT_EQ(State(BuildingType::Silo).UpgradeState.State, Status::Idle);
    // Completing and collecting would be two saves if done apart; inside one call they must share
    // a single one.
    EXPECT_EQ(buildings_->saveCount(), saves + 1);
    // Level 3 falls under the "3+" row of the silo table, so the new capacity already applies
    // after the call.
    EXPECT_EQ(silo_->GetMaxCapacity(), 150);
    const auto stored = Find(StoredRecord(), BuildingType::Silo);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Level, 3);
    EXPECT_EQ(stored->UpgradeState.State, Status::Idle);
    const std::vector<std::string> expected = {"upgrade Idle->Progress", "upgraded 8 level=3 reports=1",
                                               "upgrade Progress->Finish", "upgrade Finish->Idle"};
    EXPECT_EQ(events_, expected);
}

// The picnic's 10 minutes are already over before any frame runs, so the only thing left to decide
// when it finishes is the frame count.
TEST_F(BuildingTimersTest, OnceBegunEvery11thFrameChecksTheTimers) {
    State(BuildingType::Picnic).Level = 1;
    buildings_->DoStartMiniGame(ActivityType::Picnic);
    Advance(600);
    StepFrames(30);
    EXPECT_EQ(State(BuildingType::Picnic).NormalState.State, Status::Progress) << "no checks before they begin";

    buildings_->BeginCheckState();
    EXPECT_EQ(buildings_->saveInterval(), 4);
    // Ten frames are one short of a check, so the overdue timer still reads as running.
    StepFrames(10);
    EXPECT_EQ(State(BuildingType::Picnic).NormalState.State, Status::Progress);
    // Called at frame 10 on purpose: if it started the count again, the next frame would be the
    // first and not the eleventh, and the picnic would stay unfinished.
    buildings_->BeginCheckState(); // a second call changes nothing
    StepFrames(1);
    EXPECT_EQ(State(BuildingType::Picnic).NormalState.State, Status::Finish);
    EXPECT_EQ(Find(StoredRecord(), BuildingType::Picnic).value().NormalState.State, Status::Finish);
}

// Only the horse ring makes the horse busy and only the riding centre the girl; a running feeding
// house or picnic leaves both idle.
TEST_F(BuildingTimersTest, WhoIsBusyFollowsTheRingAndTheRidingCentre) {
    for (auto type : {BuildingType::HorseRing, BuildingType::RidingCenter, BuildingType::FeedingHouse,
                      BuildingType::Picnic}) {
        State(type).Level = 1;
    }
    buildings_->DoStartMiniGame(ActivityType::FeedHorse);
    buildings_->DoStartMiniGame(ActivityType::Picnic);
    EXPECT_TRUE(buildings_->GetHorseIsIdle()) << "the feeding house only cools down";
    EXPECT_TRUE(buildings_->GetGirlIsIdle());

    buildings_->DoStartMiniGame(ActivityType::TrainRunning);
    EXPECT_FALSE(buildings_->GetHorseIsIdle());
    // Addresses are compared, so the manager has to hand out its own state and not a copy.
    EXPECT_EQ(buildings_->HorseWorkBuilding(), &State(BuildingType::HorseRing));
    // The stable is held up by the work in the ring. The ring gets null for itself, and the picnic
    // and silo get null because the ring's work does not concern them.
    EXPECT_EQ(buildings_->GetRelativeWorkingBuilding(BuildingType::Stable), &State(BuildingType::HorseRing));
    EXPECT_EQ(buildings_->GetRelativeWorkingBuilding(BuildingType::HorseRing), nullptr);
    EXPECT_EQ(buildings_->GetRelativeWorkingBuilding(BuildingType::Picnic), nullptr);
    EXPECT_EQ(buildings_->GetRelativeWorkingBuilding(BuildingType::Silo), nullptr);

    buildings_->DoStartMiniGame(ActivityType::TrainRiding);
    EXPECT_EQ(buildings_->GirlWorkBuilding(), &State(BuildingType::RidingCenter));
    // The rider's house follows the riding centre in the same way as the stable follows the ring.
    EXPECT_EQ(buildings_->GetRelativeWorkingBuilding(BuildingType::RiderHouse), &State(BuildingType::RidingCenter));
}

// A built care building is offered only when the stock covers its needs. With nothing built the
// list still holds the cleaning centre, so callers can count on at least one entry.
TEST_F(BuildingTimersTest, CareScenesAvailableByStockAndNeverNone) {
    EXPECT_EQ(buildings_->GetAvailableSatisfyScenes(), std::vector<BuildingType>{BuildingType::CleaningCenter})
        << "nothing built: the cleaning centre stands in";
    for (auto type : {BuildingType::CleaningCenter, BuildingType::FeedingHouse, BuildingType::Stable}) {
        State(type).Level = 1;
    }
    // The feeding plan asks for 5 Grass, one more than the 4 that the goods table starts with.
    record().FeedPlanList() = {json::Tree{{"name", "Grass"}, {"needCount", 5}}};
    // Grooming costs 20 Water, so exactly enough counts as enough. The stable's cleaning request
    // wants 3 Wheat, and 2 leave it out.
    goods_->GetGoods()["Water"].count = 20;
    goods_->GetGoods()["Wheat"].count = 2;
    EXPECT_EQ(buildings_->GetAvailableSatisfyScenes(), std::vector<BuildingType>{BuildingType::CleaningCenter});
    // Grass and Wheat now just reach the 5 and 3 needed, which brings in the feeding house and the
    // stable. The comparison also fixes the order of the list.
    goods_->GetGoods()["Grass"].count = 5;
    goods_->GetGoods()["Wheat"].count = 3;
    const std::vector<BuildingType> all = {BuildingType::CleaningCenter, BuildingType::FeedingHouse,
                                           BuildingType::Stable};
    EXPECT_EQ(buildings_->GetAvailableSatisfyScenes(), all);
}

} // namespace
} // namespace buildingtest
