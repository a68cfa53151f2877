// The production queues, each action killed after every commit it makes and tapped twice: queueing
// a recipe (its goods and its slot) and delivering a done slot (the product and the emptied slot)
// reach the file whole or not at all, so a restart neither loses the paid goods nor delivers the
// slot again.
#include "game/map/tests/BuildingTestSupport.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

namespace moneytest {

enum class QueueAction { Queue, Deliver };

class MoneyQueueTest : public buildingtest::BuildingWorldTest,
                       public ::testing::WithParamInterface<std::tuple<QueueAction, int>> {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        State(game::BuildingType::FoodMill).Level = 1;
        goods_->GetGoods()["Wheat"].count = 4;
        record().SaveState();
        buildings_->SaveData();
    }
    void TearDown() override {
        Route(db.get());
        journal_.reset();
        BuildingWorldTest::TearDown();
    }
    void StartJournal(int killAfter) {
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        journal_->set_killAfterSaves(killAfter);
        Route(journal_.get());
    }
    void Route(fw::IGameDB* to) {
        auto shared = inject::NonOwning<fw::IGameDB>(to);
        record()._gameDB = shared;
        binder().GetInstance<game::BuildingRecordStateModel>()->_gameDB = shared;
    }
    long long StoredGoods(const std::string& name) {
        const auto wallet =
            Wallet::FromRecordJson(goodstest::GoodsWorldTest::StoredRecord()).value_or(Wallet{});
        auto it = wallet.goods.find(name);
        return it == wallet.goods.end() ? 0 : it->second;
    }
    long long StoredSlots() {
        auto queue = FindQueue(StoredRecord(), game::BuildingType::FoodMill);
        return queue ? static_cast<long long>(queue->slots.size()) : 0;
    }

    std::unique_ptr<MoneyJournalDB> journal_;
};

TEST_P(MoneyQueueTest, KilledAfterAnyCommitTheFileHoldsWholeActionsOnly) {
    const auto [action, kill] = GetParam();
    if (action == QueueAction::Queue) {
        StartJournal(kill);
        for (int i = 0; i < 2; ++i) {
            buildings_->DoAddProduce(game::BuildingType::FoodMill, game::ActivityType::Fodder1);
            StepFrames(1);
        }
        // Each queued slot paid its 2 Wheat; the stored goods and slots agree.
        const long long slots = StoredSlots();
        EXPECT_EQ(StoredGoods("Wheat"), 4 - 2 * slots) << "goods paid without their slot, or the reverse";
        if (!journal_->killed()) {
            EXPECT_EQ(slots, 2);
        }
        return;
    }
    ASSERT_EQ(buildings_->DoAddProduce(game::BuildingType::FoodMill, game::ActivityType::Fodder1),
              game::QueControl::AddResult::Added);
    Advance(11 * 60);
    StartJournal(kill);
    for (int i = 0; i < 2; ++i) {
        buildings_->DoCheckBuildingState();
        StepFrames(1);
    }
    // The bag is stored once: delivered with its slot gone, or still waiting in its slot.
    EXPECT_EQ(StoredGoods("Plain Wheat Bag") + StoredSlots(), 1) << "delivered twice, or lost";
    if (!journal_->killed()) {
        EXPECT_EQ(StoredGoods("Plain Wheat Bag"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Queues, MoneyQueueTest,
                         ::testing::Combine(::testing::Values(QueueAction::Queue, QueueAction::Deliver),
                                            ::testing::Range(0, 5)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == QueueAction::Queue ? "Queue"
                                                                                              : "Deliver") +
                                    "KilledAfter" + std::to_string(std::get<1>(info.param));
                         });

} // namespace moneytest
