// The stable's finished work, killed after every commit it makes: the experience it grants and the
// stable's rest timer reach the file together, so a restart neither loses the experience nor lets
// the work be done again for it.
#include "game/care/StableSceneManager.h"
#include "game/care/tests/StableSceneSupport.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace moneytest {

class MoneyStableTest : public stabletest::StableWorldTest {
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

TEST_F(MoneyStableTest, KilledAfterAnyCommitTheExperienceAndTheTimerAreStoredTogether) {
    // The finished work played to its end, counting its commits; then once per commit, each time in
    // a fresh world, with the process killed after it.
    const auto play = [this](int killAfter) {
        buildings_->SaveData();
        game::StableSceneManager& stable = StartStable();
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        journal_->set_killAfterSaves(killAfter);
        Route(journal_.get());
        stable.ProcessReward();
        StepSeconds(3.0f);
        return journal_->commits();
    };
    const int commits = play(-1);
    ASSERT_TRUE(StoredBusy());
    ASSERT_GT(commits, 0) << "the run commits nothing to kill after";
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        TearDown();
        SetUp();
        buildings_->SaveData();
        const long long xp = StoredXp();
        ASSERT_FALSE(StoredBusy());
        play(kill);
        const bool busy = StoredBusy();
        EXPECT_EQ(StoredXp() > xp, busy) << "the timer without its experience, or the reverse";
        if (!journal_->killed()) {
            EXPECT_TRUE(busy);
        }
    }
}

} // namespace moneytest
