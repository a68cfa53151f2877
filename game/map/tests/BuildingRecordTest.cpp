// What the building record stores and what the next start and a cloud import read back.
#include "game/map/tests/BuildingTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace buildingtest {
namespace {

using game::ActivityType;
using game::BuildingType;
using Status = game::BuildingState::Status;

// Tests here compare three views of the same data: the running manager, the text stored in the
// database and a second manager made from that text.
class BuildingRecordTest : public BuildingWorldTest {
protected:
    // A second manager, as the next start makes it, reading the stored record.
    game::BuildingStateManager* NextStart() {
        // The model is loaded again before the new manager starts, so that the manager reads what
        // was stored and not what the running one still holds in memory.
        binder().GetInstance<game::BuildingRecordStateModel>()->Load();
        auto* next = engine::GameObject::Create("NextBuildings")->AddComponent<game::BuildingStateManager>();
        next->Init(false);
        return next;
    }
};

// The record is filled with one of each kind of content: a running work timer (truck), a running
// upgrade (stable) and a queue with one product (mill). Levels are written straight into the
// states; the later starts are what store them.
TEST_F(BuildingRecordTest, TheNextStartReadsEveryBuildingAndQueueBack) {
    State(BuildingType::FoodMill).Level = 2;
    State(BuildingType::Truck).Level = 1;
    buildings_->DoStartMiniGame(ActivityType::Car);
    buildings_->DoStartUpgrade(BuildingType::Stable, 900);
    ASSERT_EQ(buildings_->DoAddProduce(BuildingType::FoodMill, ActivityType::Fodder1),
              game::QueControl::AddResult::Added);

    game::BuildingStateManager* next = NextStart();
    // Comparing the whole JSON covers every member at once; the checks below name the ones that
    // matter, so a failure is easier to place.
    EXPECT_EQ(next->DataJson(), buildings_->DataJson());
    EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::FoodMill)->Level, 2);
    EXPECT_TRUE(next->GetBuildingStateStruct(BuildingType::Truck)->IsInWorking());
    EXPECT_TRUE(next->GetBuildingStateStruct(BuildingType::Stable)->IsInUpgrade());
    ASSERT_NE(next->GetQueData(BuildingType::FoodMill), nullptr);
    EXPECT_EQ(next->GetQueData(BuildingType::FoodMill)->State, game::ProduceState::Progress);
    ASSERT_NE(next->GetQueData(BuildingType::FoodMill)->LastData(), nullptr);
    EXPECT_EQ(next->GetQueData(BuildingType::FoodMill)->LastData()->product, "Plain Wheat Bag");
    // There is exactly one state for each initial type. The competition is not among them, so
    // asking for it gives null.
    EXPECT_EQ(next->AllBuildingState().size(), game::BuildingStateManager::initTypes().size());
    EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::Competition), nullptr);
}

// The copy is taken while the greenhouse is at level 3 with an upgrade running. The live state is
// then moved away from it, so that a resume which did nothing would be noticed.
TEST_F(BuildingRecordTest, ACloudCopyReplacesTheStatesAndIsStored) {
    State(BuildingType::GreenHouse).Level = 3;
    buildings_->DoStartUpgrade(BuildingType::GreenHouse, 120);
    const std::string copy = buildings_->DataJson();

    State(BuildingType::GreenHouse).Level = 1;
    // Collecting a running upgrade completes it first, so level 1 becomes 2, and that is stored.
    // The database now differs from the copy in both level and upgrade state.
    buildings_->DoUpgradeRecover(BuildingType::GreenHouse);
    ASSERT_EQ(Find(StoredRecord(), BuildingType::GreenHouse).value().Level, 2);

    EXPECT_TRUE(buildings_->ResumeDataByJson(copy));
    EXPECT_EQ(buildings_->DataJson(), copy);
    const auto stored = Find(StoredRecord(), BuildingType::GreenHouse);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Level, 3);
    EXPECT_EQ(stored->UpgradeState.State, Status::Progress);

    // A copy from an older version without queues gets them back.
    EXPECT_TRUE(buildings_->ResumeDataByJson(R"({"states":[{"Type_":8,"Level":1}]})"));
    // The copy names only type 8, the silo. Buildings it leaves out are reset to level 0 and not
    // kept from before, and the missing queues are made anew.
    EXPECT_EQ(State(BuildingType::Silo).Level, 1);
    EXPECT_EQ(State(BuildingType::FeedingHouse).Level, 0);
    EXPECT_NE(buildings_->GetQueData(BuildingType::Smith), nullptr);
    // After another start of the same manager, a fresh one must still read the same data from the
    // database.
    buildings_->Init(true);
    EXPECT_EQ(NextStart()->DataJson(), buildings_->DataJson());
}

// A single bad entry refuses the whole copy, in contrast to a stored record at start, where only
// the bad entry is dropped. Both the manager's data and the stored text must stay as they were.
TEST_F(BuildingRecordTest, ABadCloudCopyIsRefusedWholeAndChangesNothing) {
    State(BuildingType::Silo).Level = 2;
    buildings_->DoStartUpgrade(BuildingType::HorseHouse, 300);
    // Memory and database are kept separately, because a refused copy could leak into either one
    // alone.
    const std::string before = buildings_->DataJson();
    const std::string storedBefore = StoredBuildings();

    struct Case {
        const char* what;
        std::string copy;
    };
    // Each row breaks one rule: the shape of the JSON, the types allowed, a level of at least 0,
    // one entry per type, known state numbers, or the queue limits. A queue holds at most three
    // slots, each with a product name and a count above 0.
    const Case cases[] = {
        {"not JSON", "{\"states\":["},
        {"not a record", "[1,2,3]"},
        {"a member of the wrong kind", R"({"states":[{"Type_":"Silo","Level":1}]})"},
        {"the competition", R"({"states":[{"Type_":11,"Level":1}]})"},
        {"an unknown type", R"({"states":[{"Type_":42,"Level":1}]})"},
        {"no type", R"({"states":[{"Level":1}]})"},
        {"a negative level", R"({"states":[{"Type_":1,"Level":-1}]})"},
        {"a listed twice", R"({"states":[{"Type_":1,"Level":1},{"Type_":1,"Level":2}]})"},
        {"an unknown work state", R"({"states":[{"Type_":1,"Level":1,"NormalState":{"State":7}}]})"},
        {"an unknown upgrade state", R"({"states":[{"Type_":1,"Level":1,"UpgradeState":{"State":-1}}]})"},
        {"a queue of a building without one", R"({"states":[],"queues":[{"Type":6,"State":0}]})"},
        {"four slots",
         R"({"queues":[{"Type":13,"State":1,"slots":[{"product":"A","count":1},{"product":"A","count":1},)"
         R"({"product":"A","count":1},{"product":"A","count":1}]}]})"},
        {"an empty slot", R"({"queues":[{"Type":13,"State":1,"slots":[{"product":"","count":1}]}]})"},
        {"a slot of no goods", R"({"queues":[{"Type":12,"State":1,"slots":[{"product":"Water","count":0}]}]})"},
        {"an unknown queue state", R"({"queues":[{"Type":12,"State":5}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is cleared for each row, so the message found below must come from this row's
        // own refusal.
        ClearLog();
        EXPECT_FALSE(buildings_->ResumeDataByJson(c.copy));
        ExpectLogContains("BuildingStateManager->ResumeDataByJson");
        // All rows compare with the same starting text, so a copy that slipped through would also
        // fail the rows after it.
        EXPECT_EQ(buildings_->DataJson(), before);
        EXPECT_EQ(StoredBuildings(), storedBefore);
    }
}

// An entry of unknown type 42 is slipped into the stored text behind the manager's back. The next
// start drops it, logs that, and keeps the smith beside it at level 2.
TEST_F(BuildingRecordTest, AStoredEntryTheGameCannotUseIsDroppedAloneAtTheNextStart) {
    State(BuildingType::Smith).Level = 2;
    // The level was written straight into the state, so it has to be saved before the stored text
    // can contain it.
    buildings_->SaveData();
    std::string stored = StoredBuildings();
    // The closing brace is left off on purpose. The replacement closes the smith's entry early and
    // leaves the new one open, so the rest of the smith's old members and its brace now complete
    // the type 42 entry and the JSON stays valid.
    const std::string smith = R"({"Type_":15,"Level":2)";
    ASSERT_NE(stored.find(smith), std::string::npos);
    stored.replace(stored.find(smith), smith.size(), R"({"Type_":15,"Level":2},{"Type_":42,"Level":1)");
    // The text goes between single quotes in the SQL statement, so it must not contain one itself.
    fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '" + stored +
                                   "' WHERE state_id = 'BuildingRecordState'");

    game::BuildingStateManager* next = NextStart();
    ExpectLogContains("a stored building state is dropped");
    EXPECT_EQ(next->GetBuildingStateStruct(BuildingType::Smith)->Level, 2);
    // The count equals the number of initial types, so the unknown entry left no extra state
    // behind.
    EXPECT_EQ(next->AllBuildingState().size(), game::BuildingStateManager::initTypes().size());
}

} // namespace
} // namespace buildingtest
