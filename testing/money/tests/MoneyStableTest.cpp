// The stable's finished work, killed after every commit it makes: the experience it grants and the
// stable's rest timer reach the file together, so a restart neither loses the experience nor lets
// the work be done again for it.
#include "game/care/StableSceneManager.h"
#include "game/care/tests/StableSceneSupport.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace moneytest {

class MoneyStableTest : public stabletest::StableWorldTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        Route(db.get());
        journal_.reset();
        StableWorldTest::TearDown();
    }
    void Route(fw::IGameDB* to) {
        auto shared = inject::NonOwning<fw::IGameDB>(to);
        record()._gameDB = shared;
        binder().GetInstance<game::BuildingRecordStateModel>()->_gameDB = shared;
    }
    long long StoredXp() {
        return nlohmann::json::parse(goodstest::GoodsWorldTest::StoredRecord(), nullptr, false)
            .value("xp", 0LL);
    }
    bool StoredBusy() {
        const auto stable = Find(StoredRecord(), game::BuildingType::Stable);
        return stable && stable->NormalState.State == game::BuildingState::Status::Progress;
    }

    std::unique_ptr<MoneyJournalDB> journal_;
};

TEST_P(MoneyStableTest, KilledAfterAnyCommitTheExperienceAndTheTimerAreStoredTogether) {
    buildings_->SaveData();
    const long long xp = StoredXp();
    ASSERT_FALSE(StoredBusy());
    game::StableSceneManager& stable = StartStable();
    journal_ = std::make_unique<MoneyJournalDB>(*db);
    journal_->set_killAfterSaves(GetParam());
    Route(journal_.get());
    stable.ProcessReward();
    StepSeconds(3.0f);
    const bool busy = StoredBusy();
    EXPECT_EQ(StoredXp() > xp, busy) << "the timer without its experience, or the reverse";
    if (!journal_->killed()) {
        EXPECT_TRUE(busy);
    }
}

INSTANTIATE_TEST_SUITE_P(KilledAfter, MoneyStableTest, ::testing::Range(0, 4));

} // namespace moneytest
