// The dressage selection screen's paying taps: a card's entry and a card's rush, each tapped twice
// and killed after every commit it makes (the stored wallet and the stored tournament agree: both
// changed by one whole action, or neither); a rush tapped again while its card slides pays nothing
// and draws no further competition; the select button of a resting card pays nothing and enters
// nothing.
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "runtime/engine/ui/Button.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace moneytest {

class MoneyDressageTest : public dressagetest::DressageSceneWorldTest {
protected:
    void SetUp() override {
        DressageSceneWorldTest::SetUp();
        SetWeek();
        Tournament().set_coolDownTimeDic({{"2", record().nowTime().AddSeconds(600)}});
        save().SaveState();
    }
    void TearDown() override {
        binder().Unbind<fw::IGameDB>();
        binder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        DressageSceneWorldTest::TearDown();
        journal_.reset();
    }

    // A process over the file whose writes stop `killAfter` commits after the scene started (-1:
    // never): the record, the game save and the bars on the journal, then the scene.
    void StartProcess(int killAfter) {
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        binder().Unbind<fw::IGameDB>();
        binder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(journal_.get()));
        binder().Unbind<game::GameRecordStateModel>();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        save().InitData();
        engine::Object::Destroy(coin_->gameObject());
        StepFrames(1);
        auto* hud = engine::GameObject::Create("Hud");
        coin_ = hud->AddComponent<game::UiCoinControl>();
        gem_ = hud->AddComponent<game::UiDiamondControl>();
        StartScene(3.0f);
        if (killAfter >= 0) {
            // Counted from the taps on: the scene's own start saves first.
            journal_->set_killAfterSaves(journal_->commits() + killAfter);
        }
    }
    // The tournament as the next start reads it.
    game::DressageCompetiitonSaveData StoredTournament() {
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        save().InitData();
        return Tournament();
    }
    void TapTwice(engine::Button* button) {
        for (int i = 0; i < 2; ++i) {
            button->onClick().Invoke();
            StepFrames(1);
        }
        StepSeconds(1.0f);
    }

    std::unique_ptr<MoneyJournalDB> journal_;
};

struct DressageTapCase {
    const char* name;
    int card;
    bool rush;
    // The wallet change of one whole action.
    int coins, gems;
};

class MoneyDressageKillTest : public MoneyDressageTest,
                              public ::testing::WithParamInterface<std::tuple<DressageTapCase, int>> {};

TEST_P(MoneyDressageKillTest, KilledAfterAnyCommitTheFileHoldsTheWholeActionOrNone) {
    const auto& [c, kill] = GetParam();
    const game::GameRecordData start = Reloaded();
    StartProcess(kill);
    game::CompetitionDemandElement* card = Screen().Card(c.card);
    ASSERT_NE(card, nullptr);
    TapTwice(c.rush ? card->rushButton.get() : card->selectButton.get());
    const game::GameRecordData stored = Reloaded();
    const game::DressageCompetiitonSaveData tournament = StoredTournament();
    const bool done = c.rush ? tournament.coolDownTimeDic().empty() : tournament.HavePurchased(c.card);
    EXPECT_EQ(done, kill != 0) << "one commit holds the whole action";
    EXPECT_EQ(stored.coinNum, start.coinNum + (done ? c.coins : 0)) << "the wallet agrees with the tournament";
    EXPECT_EQ(stored.diamond, start.diamond + (done ? c.gems : 0)) << "the wallet agrees with the tournament";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, MoneyDressageKillTest,
    ::testing::Combine(::testing::Values(DressageTapCase{"EntryInCoins", 0, false, -500, 0},
                                         DressageTapCase{"EntryInGems", 1, false, 0, -1},
                                         DressageTapCase{"RushOfARest", 2, true, 0, -5}),
                       ::testing::Values(0, 1, -1)),
    [](const auto& info) {
        const int kill = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) +
               (kill < 0 ? "NotKilled" : "KilledAfter" + std::to_string(kill));
    });

TEST_F(MoneyDressageTest, ARushTappedAgainWhileItsCardSlidesPaysNothingAndDrawsNoFurtherCompetition) {
    StartProcess(-1);
    std::vector<int> drawn;
    const auto listener = game::DressageCompetitionDataManager::CompetitionDemandUpdateSignal().AddListener(
        [&drawn](int index) { drawn.push_back(index); });
    game::CompetitionDemandElement* card = Screen().Card(2);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->inRefresh);
    const int price = card->SpeedUpCost;
    card->rushButton->onClick().Invoke();
    StepFrames(1); // the card slides out
    card->rushButton->onClick().Invoke();
    StepFrames(1);
    card->rushButton->onClick().Invoke();
    StepSeconds(1.0f);
    game::DressageCompetitionDataManager::CompetitionDemandUpdateSignal().RemoveListener(listener);
    EXPECT_EQ(drawn, std::vector<int>{2}) << "one new competition for one rush";
    EXPECT_EQ(Reloaded().diamond, 20 - price);
    EXPECT_EQ(record().diamond(), 20 - price);
    EXPECT_EQ(Count("transaction"), 1);
}

TEST_F(MoneyDressageTest, TheSelectButtonOfARestingCardPaysNothingAndEntersNothing) {
    Tournament().set_coolDownTimeDic({{"0", record().nowTime().AddSeconds(600)}});
    save().SaveState();
    StartProcess(-1);
    game::CompetitionDemandElement* card = Screen().Card(0);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->inRefresh);
    TapTwice(card->selectButton.get());
    EXPECT_EQ(Reloaded().coinNum, 1000);
    EXPECT_FALSE(StoredTournament().HavePurchased(0));
    ASSERT_NE(scene_->_dressageDuControl.get(), nullptr);
    EXPECT_FALSE(scene_->_dressageDuControl->InStep) << "the dress-up step stays closed";
    EXPECT_EQ(Count("transaction"), 0);
}

} // namespace moneytest
