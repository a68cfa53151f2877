// The season claim and the league gifts grant their reward in the commit that records them as
// taken: a process killed after any commit, started again from the file and claiming again, ends
// with the reward held exactly once.
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageRankControl.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/core/GameSaveModule.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "testing/engine/LooseCommitCheck.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

const char* kClaimRankTable = "DressageRankData\n"
                              "League Info\n"
                              "bronze,Bronze,0,49,\"Coin,300\"\n"
                              "gold,Gold,50,99999999,\"Gem,9\"\n"
                              "\n"
                              "Reward Range\n"
                              ",1,1,\"Gem,60\"\n"
                              ",2,3,\"Gem,40\"\n"
                              ",4,10,\"Coin,500\"\n"
                              "\n"
                              "Season Gift\n"
                              "Season,Gift\n"
                              "2,\"Coin,100\"\n"
                              "\n";

struct ClaimCase {
    const char* name;
    // Prepares the tournament record, then takes the reward once.
    std::function<void(game::DressageCompetiitonSaveData&)> prepare;
    std::function<void(game::DressageRankControl&, game::DressageCompetiitonSaveData&)> take;
    int coins, gems;
};

const ClaimCase kClaimCases[] = {
    {"season claim",
     [](game::DressageCompetiitonSaveData& save) {
         // Third of four riders in the finished season 4.
         save.set_CurSeason(5);
         save.set_LastSeason(4);
         save.set_DressageRewardCount(30);
         save.set_lastRankMedal(30);
         save.set_PlayerDataList(comptest::Riders({40, 10, 30, 5}));
     },
     [](game::DressageRankControl& control, game::DressageCompetiitonSaveData& save) {
         control.ProcessRankSeason(save);
     },
     0, 40},
    {"league gifts",
     [](game::DressageCompetiitonSaveData& save) {
         save.set_DressageRewardCount(60);
         save.set_GainedGiftList({});
     },
     [](game::DressageRankControl& control, game::DressageCompetiitonSaveData& save) {
         control.TakeDueLeagueGifts(save);
     },
     300, 0},
};

// The case, and the commits the process makes before it dies (-1: it does not).
class DressageClaimCommitTest : public goodstest::GoodsWorldTest,
                                public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        journal_ = std::make_unique<moneytest::MoneyJournalDB>(*db);
        const std::shared_ptr<fw::IGameDB> journal(std::shared_ptr<void>{}, journal_.get());
        record()._gameDB = journal;
        save()._gameDB = journal;
        control().SetTable(comptest::Rows(kClaimRankTable));
        control().leagueStartValue = 2;
    }
    void TearDown() override {
        record()._gameDB = nullptr;
        save()._gameDB = nullptr;
        GoodsWorldTest::TearDown();
        journal_.reset();
    }
    game::GameSaveModule& save() { return *binder().GetInstance<game::GameSaveModule>(); }
    game::DressageRankControl& control() { return game::DressageRankControl::Current(); }
    // A new start: the process is alive again and both records are read from the file.
    game::DressageCompetiitonSaveData Restart() {
        journal_->set_killAfterSaves(-1);
        record().Load();
        save().Load();
        return game::DressageCompetiitonSaveData(save().DressageSaveData());
    }

    std::unique_ptr<moneytest::MoneyJournalDB> journal_;
};

TEST_P(DressageClaimCommitTest, TheRewardIsHeldOnceAfterAKillAndAClaimAgain) {
    const ClaimCase& c = kClaimCases[std::get<0>(GetParam())];
    const int kill = std::get<1>(GetParam());
    SCOPED_TRACE(c.name);
    game::DressageCompetiitonSaveData tournament(save().DressageSaveData());
    c.prepare(tournament);
    record().set_coinNum(100);
    record().set_diamond(10);
    {
        const hftest::CaughtLooseCommits arranging; // the test's starting records
        ASSERT_TRUE(record().SaveState());
        ASSERT_TRUE(save().SaveState());
    }

    if (kill >= 0) {
        journal_->set_killAfterSaves(journal_->commits() + kill);
    }
    c.take(control(), tournament);

    // What the file holds: the reward stored exactly when the record of it being taken is.
    game::DressageCompetiitonSaveData stored = Restart();
    const bool paid = record().coinNum() == 100 + c.coins && record().diamond() == 10 + c.gems;
    const bool unpaid = record().coinNum() == 100 && record().diamond() == 10;
    ASSERT_TRUE(paid || unpaid) << "coins " << record().coinNum() << ", gems " << record().diamond();
    EXPECT_EQ(paid, kill != 0);

    // The next start claims whatever still waits.
    c.take(control(), stored);
    Restart();
    EXPECT_EQ(record().coinNum(), 100 + c.coins) << "held once";
    EXPECT_EQ(record().diamond(), 10 + c.gems);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, DressageClaimCommitTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(0, 1, -1)),
                         [](const auto& info) {
                             const int kill = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) == 0 ? "Season" : "League") +
                                    (kill < 0 ? std::string("Never") : "After" + std::to_string(kill));
                         });

} // namespace
