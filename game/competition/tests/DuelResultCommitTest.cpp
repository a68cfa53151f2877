// A duel's result reaches the file in one commit: the medals it wins and the rest it starts on the
// card. A process killed after any commit of the duel's end, started again from the file, holds
// both or neither.
#include "game/competition/tests/DuelSupport.h"
#include "testing/engine/LooseCommitCheck.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The commits the process makes after the duel started, before it dies (-1: it does not).
class DuelResultCommitTest : public dueltest::DuelWorldTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        DuelWorldTest::SetUp();
        journal_ = std::make_unique<moneytest::MoneyJournalDB>(*db);
        const std::shared_ptr<fw::IGameDB> journal(std::shared_ptr<void>{}, journal_.get());
        Record()._gameDB = journal;
        SaveModule()._gameDB = journal;
    }
    void TearDown() override {
        Record()._gameDB = nullptr;
        if (auto module = binder().GetInstance<game::GameSaveModule>()) {
            module->_gameDB = nullptr;
        }
        DuelWorldTest::TearDown();
        journal_.reset();
    }

    std::unique_ptr<moneytest::MoneyJournalDB> journal_;
};

TEST_P(DuelResultCommitTest, AKillAfterAnyCommitLeavesTheMedalsAndTheCardsRestTogether) {
    const int kill = GetParam();
    {
        const hftest::CaughtLooseCommits arranging; // the test's starting records
        ASSERT_TRUE(Record().SaveState());
        ASSERT_TRUE(SaveModule().SaveState());
    }
    StartDuel();
    data_->opponentCompetitionScoreRandomValue = data_->playerCompetitionScoreRandomValue - 1000.0f;
    {
        const hftest::CaughtLooseCommits arranging; // the tournament's first-time guide is done
        Record().set_DressageMiniGameFtue(false);
    }
    if (kill >= 0) {
        journal_->set_killAfterSaves(journal_->commits() + kill);
    }
    PlayToFirstFigure();
    PlayFigures(0.5f);

    journal_->set_killAfterSaves(-1);
    json::Tree stored = StoredTournament();
    game::DressageCompetiitonSaveData next(stored);
    const bool won = next.curMedalCount() == 10 + kRewardMedals;
    const bool rests = next.coolDownTimeDic().count(std::to_string(kCardIndex)) == 1;
    ASSERT_TRUE(won || next.curMedalCount() == 10) << "medals " << next.curMedalCount();
    EXPECT_EQ(won, rests) << "the medals and the card's rest are one commit";
    if (kill == 0) {
        EXPECT_FALSE(won) << "killed before the duel's end: neither";
    } else if (kill < 0) {
        EXPECT_TRUE(won) << "not killed: both";
    }
}

INSTANTIATE_TEST_SUITE_P(KillPoints, DuelResultCommitTest, ::testing::Values(0, 1, 2, 3, -1),
                         [](const auto& info) {
                             return info.param < 0 ? std::string("Never")
                                                   : "After" + std::to_string(info.param);
                         });

} // namespace
