// The production queues of the food mill, the smith and the water pump: paying, timing, delivering
// through the silo and the mission reports.
#include "game/map/tests/BuildingTestSupport.h"

#include <gtest/gtest.h>

namespace buildingtest {
namespace {

using game::ActivityType;
using game::BuildingType;
using Result = game::QueControl::AddResult;

class ProductionQueueTest : public BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        // Each producer is raised to level 1 so that its queue takes orders. The tests for refused
        // orders rely on this, as another result would otherwise come first.
        State(BuildingType::FoodMill).Level = 1;
        State(BuildingType::Smith).Level = 1;
        State(BuildingType::WaterPump).Level = 1;
    }
    game::ProduceQueData& Queue(BuildingType type) { return *buildings_->GetQueData(type); }
};

// Each order costs 2 Wheat, so 7 becomes 5, 3 and then 1. The fourth order would also be short of
// Wheat, yet the answer is QueueFull: the room in the queue is checked before the goods.
TEST_F(ProductionQueueTest, QueuingPaysTheRecipeAndSlotsRunOneAfterAnother) {
    goods_->GetGoods()["Wheat"].count = 7;
    // The slot times are compared exactly with this moment, so the clock may not move on between
    // here and the orders.
    const base::DateTime start = base::DateTime::Now();
    const Result cases[] = {Result::Added, Result::Added, Result::Added, Result::QueueFull};
    for (Result expected : cases) {
        EXPECT_EQ(buildings_->DoAddProduce(BuildingType::FoodMill, ActivityType::Fodder1), expected);
    }
    EXPECT_EQ(Count("Wheat"), 1) << "three slots of 2 Wheat were paid, the refused one nothing";
    ASSERT_EQ(Queue(BuildingType::FoodMill).slots.size(), 3u);
    // Each slot begins when the one before it ends: minutes 0 to 10, 10 to 20 and 20 to 30 for i =
    // 0, 1 and 2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Queue(BuildingType::FoodMill).slots[i].startTime, start.AddMinutes(10 * i));
        EXPECT_EQ(Queue(BuildingType::FoodMill).slots[i].endTime, start.AddMinutes(10 * (i + 1)));
    }
    EXPECT_EQ(Reloaded()._GameGoods["Wheat"].count, 1) << "the payment is stored";
    EXPECT_EQ(FindQueue(StoredRecord(), BuildingType::FoodMill).value().slots.size(), 3u);

    // Each refusal has a result of its own: a recipe not yet open, an activity that makes nothing
    // here, and a building without a queue.
    EXPECT_EQ(buildings_->DoAddProduce(BuildingType::FoodMill, ActivityType::Fodder2), Result::Locked);
    EXPECT_EQ(buildings_->DoAddProduce(BuildingType::FoodMill, ActivityType::Fodder5), Result::UnknownProduct);
    EXPECT_EQ(buildings_->DoAddProduce(BuildingType::Stable, ActivityType::Fodder1), Result::NoQueue);
    goods_->GetGoods()["Stone"].count = 0;
    EXPECT_EQ(buildings_->DoAddProduce(BuildingType::Smith, ActivityType::HorseShoe), Result::NotEnoughGoods);
    // The Nails would have been enough, only the Stone is missing. The whole recipe is checked
    // before any part of it is paid.
    EXPECT_EQ(Count("Nail"), 2) << "nothing is taken when the recipe is short";
    EXPECT_TRUE(Queue(BuildingType::Smith).slots.empty());
}

// Lets both slots finish while the silo is full, then makes room in two steps and follows each bag
// from the queue into the inventory.
TEST_F(ProductionQueueTest, ADoneSlotDeliversReportsAndAFullSiloHoldsItAtTheHead) {
    goods_->GetGoods()["Wheat"].count = 4;
    ASSERT_EQ(buildings_->DoAddProduce(BuildingType::FoodMill, ActivityType::Fodder1), Result::Added);
    ASSERT_EQ(buildings_->DoAddProduce(BuildingType::FoodMill, ActivityType::Fodder1), Result::Added);
    FillSilo(100); // level 2 holds 100
    // The two slots take 10 minutes each, one after the other, so after 20 minutes both are done.
    Advance(20 * 60);
    buildings_->DoCheckBuildingState();

    EXPECT_EQ(Count("Plain Wheat Bag"), 0);
    EXPECT_EQ(Queue(BuildingType::FoodMill).slots.size(), 2u) << "the done slots wait for room";
    // The queue counts as busy until its slots are delivered, even when their time is over.
    EXPECT_EQ(Queue(BuildingType::FoodMill).State, game::ProduceState::Progress);
    EXPECT_TRUE(missions_->triedTasks().empty());
    // A second check with the silo still full must neither lose a waiting slot nor deliver it.
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(Queue(BuildingType::FoodMill).slots.size(), 2u);

    // At 99 of 100 the first bag fits and fills the silo, so the second stays in the queue.
    FillSilo(99); // room for one bag
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(Count("Plain Wheat Bag"), 1);
    EXPECT_EQ(Queue(BuildingType::FoodMill).slots.size(), 1u);
    // The report comes with the delivery, one for the one bag delivered, and not with the end of
    // the time.
    ASSERT_EQ(missions_->triedTasks().size(), 1u);
    EXPECT_EQ(missions_->triedTasks()[0].missionType, game::MissionType::FoodMill);
    EXPECT_EQ(missions_->triedTasks()[0].propType, "Plain Wheat Bag");
    EXPECT_EQ(missions_->triedTasks()[0].curPropAmount, 1);

    FillSilo(50);
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(Count("Plain Wheat Bag"), 2);
    EXPECT_TRUE(Queue(BuildingType::FoodMill).slots.empty());
    // Idle only once the last slot has left the queue; the stored queue and goods below must agree
    // with that.
    EXPECT_EQ(Queue(BuildingType::FoodMill).State, game::ProduceState::Idle);
    const auto stored = FindQueue(StoredRecord(), BuildingType::FoodMill);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->slots.empty());
    EXPECT_EQ(Reloaded()._GameGoods["Plain Wheat Bag"].count, 2);
}

TEST_F(ProductionQueueTest, ThePumpAndTheSmithDeliverTheirGoodsAndReportThem) {
    ASSERT_EQ(buildings_->DoAddProduce(BuildingType::WaterPump, ActivityType::Pump), Result::Added);
    ASSERT_EQ(buildings_->DoAddProduce(BuildingType::Smith, ActivityType::HorseShoe), Result::Added);
    EXPECT_EQ(Count("Stone"), 2);
    EXPECT_EQ(Count("Nail"), 0);
    // From here on the checks run by frame count, so stepping one full interval is enough for one
    // check to happen.
    buildings_->BeginCheckState();
    Advance(15 * 60);
    StepFrames(game::BuildingStateManager::CheckFrameInterval);
    // The time is over, but the inventory has no entry for Water yet. The slot is kept and logged,
    // and nothing is reported.
    EXPECT_EQ(Queue(BuildingType::WaterPump).slots.size(), 1u) << "goods the inventory does not hold wait";
    ExpectLogContains("the inventory holds no goods [Water]");
    EXPECT_TRUE(missions_->triedTasks().empty());

    // An entry with count 0 is enough: it makes the goods known to the inventory, and the next
    // check can deliver into it.
    goods_->GetGoods()["Water"].count = 0;
    goods_->GetGoods()["Horseshoe"].count = 0;
    StepFrames(game::BuildingStateManager::CheckFrameInterval);
    // One pump slot yields 15 Water, while one smith slot yields a single Horseshoe. The report
    // carries the amount delivered, not the number of slots.
    EXPECT_EQ(Count("Water"), 15);
    EXPECT_EQ(Count("Horseshoe"), 1);
    ASSERT_EQ(missions_->triedTasks().size(), 2u);
    EXPECT_EQ(missions_->triedTasks()[0].missionType, game::MissionType::WaterPump);
    EXPECT_EQ(missions_->triedTasks()[0].propType, "Water");
    EXPECT_EQ(missions_->triedTasks()[0].curPropAmount, 15);
    EXPECT_EQ(missions_->triedTasks()[1].missionType, game::MissionType::Smith);
    EXPECT_EQ(missions_->triedTasks()[1].propType, "Horseshoe");
    EXPECT_TRUE(Queue(BuildingType::WaterPump).slots.empty());
}

} // namespace
} // namespace buildingtest
