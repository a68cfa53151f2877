// The end of a competition run stores its gift and the level record in one commit: a process that
// dies after any commit of the run leaves both or neither in the file, and the next start reads the
// gift once with the record that earned it.
#include "game/competition/tests/CompSceneSupport.h"
#include "testing/engine/LooseCommitCheck.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

#include <memory>

namespace compscenetest {

class CompSettleCommitTest : public CompSceneWorldTest {
protected:
    void SetUp() override {
        CompSceneWorldTest::SetUp();
        journal_ = std::make_unique<moneytest::MoneyJournalDB>(*db);
        // Both records the result writes go through the journal.
        const std::shared_ptr<fw::IGameDB> journal(std::shared_ptr<void>{}, journal_.get());
        record()._gameDB = journal;
        save()._gameDB = journal;
        const hftest::CaughtLooseCommits arranging; // the test's starting records
        record().SaveState();
        save().SaveState();
    }
    void TearDown() override {
        record()._gameDB = nullptr;
        save()._gameDB = nullptr;
        CompSceneWorldTest::TearDown();
        journal_.reset();
    }

    struct Stored {
        int xp = 0;
        int trophies = 0;
        int sceneLevel = 0;
    };
    Stored StoredNow() {
        Stored s;
        s.xp = Reloaded().xp;
        const std::string row =
            fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameSaveData'");
        auto read = json::FromJson<game::GameSaveData>(row);
        EXPECT_TRUE(read.ok());
        if (read.ok()) {
            const game::LevelSaveData levels = game::LevelSaveData::Read(read.value().LevelSaveData);
            s.trophies = levels.GainTrophiesCount;
            s.sceneLevel = levels.CurSceneLevel;
        }
        return s;
    }

    std::unique_ptr<moneytest::MoneyJournalDB> journal_;
};

// Commits after the start of play before the process dies (-1: it never does).
class CompSettleKillTest : public CompSettleCommitTest, public ::testing::WithParamInterface<int> {};

TEST_P(CompSettleKillTest, StoresTheGiftWithTheRecordThatEarnedItOrNeither) {
    SetReferenceScores({400, 300, 200, 100, 90, 80, 70, 60});
    const Stored before = StoredNow();
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    const int atPlay = journal_->commits();
    if (GetParam() >= 0) {
        journal_->set_killAfterSaves(atPlay + GetParam());
    }
    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 60.0f));
    ASSERT_EQ(data_->CurLevelRanking, 1);
    ASSERT_EQ(data_->BoxGift.GetRewardCount("XP"), 30);

    // What the next start reads.
    const Stored after = StoredNow();
    const bool gift = after.xp == before.xp + 30;
    const bool trophy = after.trophies == before.trophies + 1 && after.sceneLevel == 2;
    EXPECT_TRUE(gift || after.xp == before.xp) << "the stored experience is " << after.xp;
    EXPECT_EQ(gift, trophy) << "the gift and the record that earned it are stored together";
    EXPECT_EQ(gift, GetParam() != 0) << "the end of the run is the first commit after the start of play";
}

INSTANTIATE_TEST_SUITE_P(KillPoints, CompSettleKillTest, ::testing::Values(0, 1, -1),
                         [](const auto& info) {
                             return info.param < 0 ? std::string("Never") : "After" + std::to_string(info.param);
                         });

} // namespace compscenetest
