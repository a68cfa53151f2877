// The building record across a device clock set back or forward and a design table that now ends
// lower: the next start keeps every building, its level and its timers, stores nothing for it, and
// a far timer completes once at the first check.
#include "game/core/GameAssetsControl.h"
#include "game/map/tests/BuildingTestSupport.h"

#include "runtime/base/LocalTimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace buildingtest {
namespace {

using game::ActivityType;
using game::BuildingType;
using Status = game::BuildingState::Status;

// The silo table of the world with its top at level 3 instead of 5.
const char* kLowerSiloTable = "Silo Building,Construct,1\n"
                              "Level,Player level,Coins,Time (min),XP,Stone,Wood,Nail\n"
                              "0,1,0,0,25,0,0,0\n1,4,600,10,50,2,3,0\n2,7,1350,40,75,4,6,2\n"
                              "3+,10,2400,90,100,6,9,4\n";

// Plays a restart inside one test: the first manager, buildings_, stores its record, then the
// clock or the table changes and Restart() builds a second manager from what was stored. Tests
// compare the level a manager plays at with the level in the stored record, since the two may
// differ.
class BuildingClockTest : public BuildingWorldTest {
protected:
    // A second manager, as the next start makes it, reading the stored record.
    game::BuildingStateManager* Restart() {
        // Reads the record again from storage, so the new manager starts from what was saved and
        // not from what the first manager still holds in memory.
        binder().GetInstance<game::BuildingRecordStateModel>()->Load();
        auto* next = engine::GameObject::Create("RestartedBuildings")->AddComponent<game::BuildingStateManager>();
        next->Init(false);
        // Only the truck's completions are counted. The listener captures the fixture, so managers
        // from Restart() add to the same counter.
        next->MiniGameCompleteSignal.AddListener([this](BuildingType type, ActivityType) {
            if (type == BuildingType::Truck) {
                ++truckCompletions;
            }
        });
        return next;
    }
    void RestoreTable() { game::GameAssetsControl::InitGLD("upgraded", goodstest::kUpgraded, ""); }

    int truckCompletions = 0;
};

// Each case puts clock and table back, starts a truck run, a stable upgrade and a mill slot,
// stores them, moves the clock or lowers the table, and restarts. It then checks the state right
// after the start, after the first checks, after a save, and after one more restart with the old
// table.
TEST_F(BuildingClockTest, TheNextStartKeepsEveryBuildingWhateverTheClockOrTheTable) {
    struct Case {
        const char* what;
        base::TimeSpan clockMove;
        bool lowerTable;
        bool timersDue; // at the first check after the start
        // The level the restarted manager plays at: 5 with the full table, 3 when the table ends
        // at 3. The stored level stays 5 in both.
        int playedSiloLevel;
    };
    // A day back leaves the timers running, only further from their end. Two years back puts the
    // stored ends so far ahead that they are expected to be due at once, and a year forward has
    // simply passed them.
    const Case cases[] = {
        {"clock back a day", base::TimeSpan::FromDays(-1), false, false, 5},
        {"clock back two years", base::TimeSpan::FromDays(-730), false, true, 5},
        {"clock forward a year", base::TimeSpan::FromDays(365), false, true, 5},
        {"the table's top lowered", base::TimeSpan::Zero, true, false, 3},
    };
    // Taken once before the loop, because each case moves the clock and the next one must begin at
    // the same moment.
    const base::DateTime start = base::DateTime::Now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wallClock().Set(start.ToUniversalTime());
        RestoreTable();
        game::BuildingStateStruct silo = State(BuildingType::Silo);
        silo.Level = 5;
        buildings_->SetBuildingStateStruct(silo);
        // The loop starts the truck and the stable again in each case, so both are first set back
        // to the same level and to Idle.
        State(BuildingType::Truck).Level = 1;
        State(BuildingType::Truck).NormalState.State = Status::Idle;
        State(BuildingType::Stable).Level = 2;
        State(BuildingType::Stable).UpgradeState.State = Status::Idle;
        game::ProduceQueData* mill = buildings_->GetQueData(BuildingType::FoodMill);
        ASSERT_NE(mill, nullptr);
        game::ProduceData slot;
        slot.activity = static_cast<int>(ActivityType::Fodder1);
        slot.product = "Plain Wheat Bag";
        slot.count = 1;
        slot.startTime = base::DateTime::Now();
        slot.endTime = slot.startTime.AddMinutes(10);
        // The slot is written straight into the queue, and before the two starts below, whose
        // saving carries it into the stored record.
        mill->State = game::ProduceState::Progress;
        mill->slots = {slot};
        buildings_->DoStartMiniGame(ActivityType::Car);
        // The length is in seconds: 900 makes the upgrade end 15 minutes after the start, 5
        // minutes after the mill's slot.
        buildings_->DoStartUpgrade(BuildingType::Stable, 900);
        // The stored text as it was before the restart; the comparison after Restart() shows that
        // loading alone rewrites nothing, not even a repaired timer or a lowered level.
        const std::string stored = StoredBuildings();
        ASSERT_EQ(Find(StoredRecord(), BuildingType::Silo)->Level, 5);
        ASSERT_EQ(Find(StoredRecord(), BuildingType::Truck)->NormalState.State, Status::Progress);

        wallClock().Advance(c.clockMove);
        if (c.lowerTable) {
            game::GameAssetsControl::InitGLD("upgraded", kLowerSiloTable, "");
        }
        // Log and counter are cleared after the setup, so the checks below see only what the
        // restarted manager did.
        ClearLog();
        truckCompletions = 0;
        game::BuildingStateManager* next = Restart();

        // Every building is there with its level and timers; the start stored nothing.
        EXPECT_EQ(StoredBuildings(), stored);
        EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::Silo)->Level, c.playedSiloLevel);
        EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::Truck)->Level, 1);
        EXPECT_TRUE(next->GetBuildingStateStruct(BuildingType::Truck)->IsInWorking());
        EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::Stable)->Level, 2);
        EXPECT_TRUE(next->GetBuildingStateStruct(BuildingType::Stable)->IsInUpgrade());
        EXPECT_FALSE(LogContains("is dropped"));
        const game::ProduceQueData* restartedMill = next->GetQueData(BuildingType::FoodMill);
        ASSERT_NE(restartedMill, nullptr);
        ASSERT_EQ(restartedMill->slots.size(), 1u);
        EXPECT_EQ(restartedMill->slots[0].product, "Plain Wheat Bag");
        // With the clock a day back, the 10-minute slot ends a day and 10 minutes ahead and is not
        // due. With it two years back, the end must already lie at or before now.
        EXPECT_EQ(restartedMill->slots[0].endTime <= base::DateTime::Now(), c.timersDue);
        if (c.lowerTable) {
            ExpectLogContains("above the table's top 3");
        }

        next->BeginCheckState();
        // Three intervals leave room for more than one check, so a count of exactly 1 shows that a
        // finished truck is not completed again.
        StepFrames(game::BuildingStateManager::CheckFrameInterval * 3);
        EXPECT_EQ(truckCompletions, c.timersDue ? 1 : 0);
        EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::Truck)->NormalState.State,
                  c.timersDue ? Status::Finish : Status::Progress);
        // A due upgrade takes the stable from 2 to 3; one still running leaves it at 2.
        EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::Stable)->Level, c.timersDue ? 3 : 2);

        // Whatever the next save writes, the silo keeps the level the player reached.
        next->SaveData();
        const auto silo5 = Find(StoredRecord(), BuildingType::Silo);
        ASSERT_TRUE(silo5.has_value());
        EXPECT_EQ(silo5->Level, 5);
        EXPECT_EQ(Find(StoredRecord(), BuildingType::Truck)->NormalState.State,
                  c.timersDue ? Status::Finish : Status::Progress);
        EXPECT_EQ(Find(StoredRecord(), BuildingType::Stable)->Level, c.timersDue ? 3 : 2);

        // The table back at its old top: the silo plays at level 5 again.
        RestoreTable();
        game::BuildingStateManager* after = Restart();
        EXPECT_EQ(after->GetBuildingStateStruct(BuildingType::Silo)->Level, 5);
        // Both managers go at once, so that neither runs its checks or adds to the truck counter
        // while the next case steps its frames.
        engine::Object::DestroyImmediate(after->gameObject());
        engine::Object::DestroyImmediate(next->gameObject());
    }
}

TEST_F(BuildingClockTest, ACloudCopyFromBeforeTheClockWentBackIsRepairedNotRefused) {
    // The truck's end lies two years ahead, as it would after the device clock was set back by
    // that much.
    const std::string far = json::ToJson(base::DateTime::Now().AddYears(2));
    const std::string copy = R"({"states":[{"Type_":8,"Level":6},{"Type_":9,"Level":1,"NormalState":{"State":1,)"
                             R"("Type":7,"CountDownEndTime":)" +
                             far + "}}]}";
    std::string why;
    // Reading the copy already repairs the timer: the far end comes back as a time not later than
    // the one passed in. The manager's own state is untouched until ResumeDataByJson below.
    const auto read = game::BuildingStateManager::ReadCloudCopy(copy, base::DateTime::Now(), &why);
    ASSERT_TRUE(read.has_value()) << why;
    EXPECT_LE(Find(*read, BuildingType::Truck)->NormalState.CountDownEndTime, base::DateTime::Now());

    ASSERT_TRUE(buildings_->ResumeDataByJson(copy));
    // Above the silo's top of 5: it plays as 5 and the stored record keeps 6.
    EXPECT_EQ(State(BuildingType::Silo).Level, 5);
    EXPECT_EQ(Find(StoredRecord(), BuildingType::Silo)->Level, 6);
    // The repaired timer is over but the truck still counts as working, because finishing it is
    // left to the next check, which also sends the completion signal.
    EXPECT_TRUE(State(BuildingType::Truck).IsInWorking());
    EXPECT_LE(State(BuildingType::Truck).NormalState.CountDownEndTime, base::DateTime::Now());

    int completions = 0;
    buildings_->MiniGameCompleteSignal.AddListener([&](BuildingType, ActivityType) { ++completions; });
    buildings_->BeginCheckState();
    StepFrames(game::BuildingStateManager::CheckFrameInterval * 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Find(StoredRecord(), BuildingType::Truck)->NormalState.State, Status::Finish);
    // The checks have stored the record again by now, with the truck finished, and the silo's 6
    // has survived that save.
    EXPECT_EQ(Find(StoredRecord(), BuildingType::Silo)->Level, 6);
}

TEST_F(BuildingClockTest, ACountdownStartedBeforeAClockChangeEndsAfterItsRealTime) {
    // The expected local times below hold only in a zone with these clock changes, so the test
    // sets one instead of using the machine's.
    base::ScopedLocalTimeZone zone("Europe/Berlin");
    using base::DateTime;
    using base::DateTimeKind;
    struct Case {
        const char* what;
        DateTime start; // UTC: 23:00 local the evening before the change
        DateTime upgradeEnd; // local, five hours of real time later
    };
    // Five hours after 23:00 is 04:00 on a plain night. On 29 March the clock skips an hour and
    // shows 05:00; on 25 October it repeats one and shows 03:00.
    const Case cases[] = {
        {"no change", DateTime(2026, 6, 1, 21, 0, 0, DateTimeKind::Utc), DateTime(2026, 6, 2, 4, 0, 0, DateTimeKind::Local)},
        {"clocks forward", DateTime(2026, 3, 28, 22, 0, 0, DateTimeKind::Utc),
         DateTime(2026, 3, 29, 5, 0, 0, DateTimeKind::Local)},
        {"clocks back", DateTime(2026, 10, 24, 21, 0, 0, DateTimeKind::Utc),
         DateTime(2026, 10, 25, 3, 0, 0, DateTimeKind::Local)},
    };
    // The truck's work lasts as long on every night.
    wallClock().Set(DateTime(2026, 6, 10, 10, 0, 0, DateTimeKind::Utc));
    buildings_->DoStartMiniGame(ActivityType::Car);
    // The length of the truck's work is measured on a day without a clock change, so the test does
    // not depend on the number in the table. Both ends are UTC, which makes the difference real
    // time.
    const base::TimeSpan work = State(BuildingType::Truck).NormalState.CountDownEndTime.ToUniversalTime() -
                                DateTime(2026, 6, 10, 10, 0, 0, DateTimeKind::Utc);
    ASSERT_GT(work, base::TimeSpan::Zero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wallClock().Set(c.start);
        State(BuildingType::Truck).NormalState.State = Status::Idle;
        State(BuildingType::Stable).Level = 2;
        State(BuildingType::Stable).UpgradeState.State = Status::Idle;
        buildings_->DoStartMiniGame(ActivityType::Car);
        buildings_->DoStartUpgrade(BuildingType::Stable, 5 * 3600);
        // The upgrade's end is compared as local time, the form in which the clock change is
        // visible; the truck's end is compared in UTC, where adding the work's length is exact on
        // every night.
        EXPECT_EQ(Find(StoredRecord(), BuildingType::Stable)->UpgradeState.CountDownEndTime, c.upgradeEnd);
        EXPECT_EQ(Find(StoredRecord(), BuildingType::Truck)->NormalState.CountDownEndTime.ToUniversalTime(),
                  c.start + work);

        // A second before the five hours the upgrade still runs; at them it is done.
        wallClock().Set(c.start.AddHours(5).AddSeconds(-1));
        buildings_->DoCheckBuildingState();
        EXPECT_TRUE(State(BuildingType::Stable).IsInUpgrade());
        wallClock().Set(c.start.AddHours(5));
        buildings_->DoCheckBuildingState();
        EXPECT_EQ(State(BuildingType::Stable).Level, 3);
    }
}

// A paid upgrade must not vanish when the table has shrunk: the silo has level 5 stored, plays at
// 3, and its upgrade is stored as 5 + 1 = 6, not as 3 + 1 = 4.
TEST_F(BuildingClockTest, AnUpgradeAboveTheTablesTopCountsFromTheKeptLevelAndIsKept) {
    game::BuildingStateStruct silo = State(BuildingType::Silo);
    silo.Level = 5;
    buildings_->SetBuildingStateStruct(silo);
    buildings_->SaveData();
    game::GameAssetsControl::InitGLD("upgraded", kLowerSiloTable, "");
    game::BuildingStateManager* next = Restart();
    ASSERT_EQ(next->GetBuildingStateStruct(BuildingType::Silo)->Level, 3) << "plays at the table's top";

    next->DoStartUpgrade(BuildingType::Silo, 60);
    // Two minutes are more than the 60 seconds of the upgrade, so the next check finds it over.
    wallClock().Advance(base::TimeSpan::FromMinutes(2));
    next->DoCheckBuildingState();
    next->DoUpgradeRecover(BuildingType::Silo);
    EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::Silo)->Level, 3) << "still plays at the top";
    EXPECT_EQ(Find(StoredRecord(), BuildingType::Silo)->Level, 6)
        << "the paid upgrade is stored from level 5";

    // The next start keeps it.
    game::BuildingStateManager* after = Restart();
    EXPECT_EQ(after->GetBuildingStateStruct(BuildingType::Silo)->Level, 3);
    // Saves from a manager that has only loaded the record and plays at 3, to show that the 6
    // outlives a further restart and save.
    after->SaveData();
    EXPECT_EQ(Find(StoredRecord(), BuildingType::Silo)->Level, 6);
    // The table is loaded through a static call, so the lowered one is taken out again before the
    // test ends.
    RestoreTable();
}

} // namespace
} // namespace buildingtest
