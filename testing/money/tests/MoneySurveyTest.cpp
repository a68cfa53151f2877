// The survey reward, killed after every commit it makes (the game database's and the preferences')
// and reported twice by the service: the gems are stored once, with the transaction noted as paid in
// the same commit, so a restart neither pays it again nor loses it.
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "platform/services/GameTapResearchControl.h"
#include "game/core/GameTapResearchRewardPlayer.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/SurveyPanelSdk.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>

namespace moneytest {

using platform::GameTapResearchControl;

class MoneySurveyTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
        GameTapResearchControl::SetApiTokens("0123456789abcdef0123456789abcdef",
                                             "fedcba9876543210fedcba9876543210");
        StartGoods();
        StepFrames(1);
        record().set_diamond(20);
        record().SaveState();
    }
    void TearDown() override {
        Route(db.get());
        journal_.reset();
        GameTapResearchControl::ResetApiTokens();
        fw::BuildSettings::Reset();
        GoodsWorldTest::TearDown();
    }
    void Route(fw::IGameDB* to) { record()._gameDB = inject::NonOwning<fw::IGameDB>(to); }
    // A start of the game: the record and the preferences as the files hold them, the control wired.
    void Start(int killAfter) {
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        journal_->set_killAfterSaves(killAfter);
        journal_->WatchPreferences();
        Route(journal_.get());
        engine::PlayerPrefs::ReloadFromDiskForTests();
        record().Load();
        GameTapResearchControl& control = *GameTapResearchControl::Instance();
        control.Init();
        control.OnRewardCollectAction = &game::GameTapResearchRewardPlayer::OnReceiveRewardCollection;
        control.IsGrantedAction = &game::GameTapResearchRewardPlayer::IsGranted;
        control.HandOverPending();
    }
    long long StoredGems() { return Wallet::FromRecordJson(StoredRecord()).value_or(Wallet{}).gems; }

    std::unique_ptr<MoneyJournalDB> journal_;
};

TEST_F(MoneySurveyTest, KilledAfterAnyCommitTheRewardIsStoredOnceAfterTheRestart) {
    const sdk::SurveyPlacement placement{"p1", "gems", 1, true, 40};
    // A run whose reward is reported twice, the second time after the wall closed. Each world has
    // its own survey service.
    const auto play = [&](int killAfter) {
        Start(killAfter);
        sdk::SurveyPanelSdk& sdk = sdk::SurveyPanelSdk::Current();
        sdk.RaisePlacementReady(placement);
        GameTapResearchControl::Instance()->Show("p1");
        sdk.RaiseSurveyWallOpened(placement);
        sdk.RaiseRewardCollection({{"t1", "gems", "p1", 5}});
        sdk.RaiseSurveyWallDismissed(placement);
        sdk.RaiseRewardCollection({{"t1", "gems", "p1", 5}});
        sdk.RaiseSurveyWallDismissed(placement);
        return journal_->commits();
    };
    // Counted once whole; then killed after each of its commits, each time in a fresh world.
    const int commits = play(-1);
    ASSERT_EQ(StoredGems(), 25);
    ASSERT_GT(commits, 0) << "the run commits nothing to kill after";
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        TearDown();
        SetUp();
        play(kill);
        const long long afterRun = StoredGems();
        EXPECT_TRUE(afterRun == 20 || afterRun == 25) << afterRun;

        // The next start reads both files and hands over what waits; the service reports it once more.
        Start(-1);
        sdk::SurveyPanelSdk& sdk = sdk::SurveyPanelSdk::Current();
        sdk.RaiseRewardCollection({{"t1", "gems", "p1", 5}});
        sdk.RaiseSurveyWallDismissed(placement);
        EXPECT_EQ(StoredGems(), 25) << "the reward was lost, or paid again after the restart";
    }
}

// A hand-over whose commit fails (a full disk) stores nothing and keeps the reward waiting: the next
// start grants it once.
TEST_F(MoneySurveyTest, ARewardWhoseCommitFailedStaysPendingAndIsGrantedOnceAtTheNextStart) {
    Start(-1);
    sdk::SurveyPanelSdk& sdk = sdk::SurveyPanelSdk::Current();
    const sdk::SurveyPlacement placement{"p1", "gems", 1, true, 40};
    sdk.RaisePlacementReady(placement);
    GameTapResearchControl::Instance()->Show("p1");
    sdk.RaiseSurveyWallOpened(placement);
    sdk.RaiseRewardCollection({{"t1", "gems", "p1", 5}});
    journal_->set_diskFull(true);
    sdk.RaiseSurveyWallDismissed(placement);
    journal_->set_diskFull(false);
    EXPECT_EQ(StoredGems(), 20);
    EXPECT_EQ(record().diamond(), 20) << "the failed commit is undone in memory";
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameTapResearchControl::kPendingRewardsKey))
        << "the reward still waits";

    Start(-1);
    EXPECT_EQ(StoredGems(), 25) << "handed over at the next start";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameTapResearchControl::kPendingRewardsKey));
    Start(-1);
    EXPECT_EQ(StoredGems(), 25) << "once";
}

} // namespace moneytest
