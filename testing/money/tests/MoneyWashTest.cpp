// The wash, killed after every commit it makes and scrubbed on after it ended: the water paid, the
// experience and energy granted and the cleaning centre's timer reach the file whole or not at all.
#include "game/care/CleanSceneManager.h"
#include "game/care/tests/WashSceneSupport.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace moneytest {

class MoneyWashTest : public washtest::WashWorldTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        Route(db.get());
        journal_.reset();
        WashWorldTest::TearDown();
    }
    void Route(fw::IGameDB* to) {
        auto shared = inject::NonOwning<fw::IGameDB>(to);
        record()._gameDB = shared;
        binder().GetInstance<game::BuildingRecordStateModel>()->_gameDB = shared;
    }
    // Water, experience, energy and whether the cleaning centre works, as stored.
    std::tuple<long long, long long, long long, bool> Stored() {
        const std::string text = goodstest::GoodsWorldTest::StoredRecord();
        const Wallet wallet = Wallet::FromRecordJson(text).value_or(Wallet{});
        auto water = wallet.goods.find("Water");
        const auto centre = Find(StoredRecord(), game::BuildingType::CleaningCenter);
        return {water == wallet.goods.end() ? 0 : water->second,
                nlohmann::json::parse(text, nullptr, false).value("xp", 0LL), wallet.energy,
                centre && centre->NormalState.State == game::BuildingState::Status::Progress};
    }

    std::unique_ptr<MoneyJournalDB> journal_;
};

TEST_P(MoneyWashTest, KilledAfterAnyCommitTheFileHoldsTheWholeWashOrNone) {
    SetWater(25);
    record().set_energy(0);
    record().SaveState();
    buildings_->SaveData();
    const auto start = Stored();
    ASSERT_FALSE(std::get<3>(start));
    const auto done =
        std::make_tuple(std::get<0>(start) - 20, std::get<1>(start) + 12, std::get<2>(start) + 4, true);

    journal_ = std::make_unique<MoneyJournalDB>(*db);
    journal_->set_killAfterSaves(GetParam());
    Route(journal_.get());
    game::CleanSceneManager& wash = StartWash();
    Press(OnHorse());
    Scrub(2.5f);
    ASSERT_TRUE(wash.alreadyClean);
    Scrub(1.0f); // a second scrub after the end pays nothing
    StepSeconds(5.0f);
    const auto stored = Stored();
    if (!journal_->killed()) {
        EXPECT_EQ(stored, done) << "washed once, whole";
    } else {
        EXPECT_TRUE(stored == start || stored == done) << "the file holds half a wash";
    }
}

INSTANTIATE_TEST_SUITE_P(KilledAfter, MoneyWashTest, ::testing::Range(0, 6));

} // namespace moneytest
