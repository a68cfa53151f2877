/*
 * Plays duels from StartDuel towards the return to dressage and checks what they leave behind:
 * saved medals, participation, the card's rest, the events sent and the popups shown. The scene
 * records its steps by name, and the tests look for them after letting game time pass. A win or
 * loss is fixed through data_ once the duel has started and before the figures, since the result
 * is settled as the scores begin. Tests that play figures to the end switch the first-time guide
 * off beforehand, because it stops time until the tap.
 */
#include "game/competition/DressageRankControl.h"
#include "game/competition/MiniGamRetryPop.h"
#include "game/competition/MiniGameResultPop.h"
#include "game/competition/tests/DuelSupport.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using dueltest::DuelWorldTest;

class DuelSceneTest : public DuelWorldTest {
protected:
    // The opponent ends ahead (loss) or behind (win) whatever the taps.
    void DuelSceneDecide(bool playerWins) {
        data_->opponentCompetitionScoreRandomValue =
            data_->playerCompetitionScoreRandomValue + (playerWins ? -1000.0f : 1000.0f);
    }
    // A record without the key counts as 0, and looking it up with find does not add the key.
    int DuelSceneParticipation() {
        const json::Tree& tree = SaveTree();
        auto it = tree.find("ParticipateCount");
        return it == tree.end() ? 0 : it->get<int>();
    }
    bool DuelScenePaidMarkKept() {
        const json::Tree& list = SaveTree()["HavePurchaseList"];
        return std::find(list.begin(), list.end(), json::Tree(kCardIndex)) != list.end();
    }
};

TEST_F(DuelSceneTest, AWonDuelAddsTheMedalsSavesAndReturnsToDressageAfterTheResult) {
    game::MiniGameSceneManager& scene = StartDuel();
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].data.Status, "started");
    EXPECT_EQ(sent_[0].data.CompetitionID, "L0_C2");
    // Starting the duel uses up the card's paid mark, so it is gone before a figure is ridden.
    EXPECT_FALSE(DuelScenePaidMarkKept());
    EXPECT_EQ(scene.CompetitionMedalCount, kRewardMedals);
    DuelSceneDecide(true);

    // No game time stops here: the tutorial has been seen.
    Record().set_DressageMiniGameFtue(false);
    PlayToFirstFigure();
    PlayFigures(0.5f);
    // A tap at 0.5, the middle of the bar, is judged Perfect; the duel has three figures, hence
    // three clicks.
    EXPECT_EQ(data_->playerClicks, (std::vector<game::ClickResultType>(3, game::ClickResultType::Perfect)));
    // Settled as the score popup starts, before its reveal.
    EXPECT_EQ(Save().curMedalCount(), 10 + kRewardMedals);
    EXPECT_EQ(DuelSceneParticipation(), 1);
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[1].data.Status, "completed");
    EXPECT_EQ(sent_[1].data.Result, "win");
    EXPECT_EQ(sent_[1].data.MedalsResult, kRewardMedals);
    // CurRank counts from 0 and the event's place from 1, so rank 0 is sent as place 1.
    EXPECT_EQ(sent_[1].data.LeaderboardPlace, Save().CurRank() + 1);

    // 7.6 s carries the duel through the score popup to the result popup; the 6 s further down let
    // the gift reach the medal bar at half its size.
    StepSeconds(7.6f);
    ASSERT_TRUE(Ran("win"));
    game::MiniGameResultPop* result = scene.resultPop.get();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->YouWin->activeSelf());
    EXPECT_FALSE(result->NiceTry->activeSelf());
    EXPECT_TRUE(result->winParticle->activeSelf());
    EXPECT_EQ(result->MetalCount, kRewardMedals);
    EXPECT_EQ(result->winGiftText->text(), "<color=#FFFFFF>+" + std::to_string(kRewardMedals) + "</color>");
    StepSeconds(6.0f);
    EXPECT_TRUE(result->medalsFlown);
    EXPECT_TRUE(result->winGift->gameObject()->activeSelf());
    EXPECT_NEAR(engine::Vector3::Distance(result->winGift->position(), result->FlyTargetPos), 0.0f, 1e-3f)
        << "the gift flew to the medal bar";
    EXPECT_NEAR(result->winGift->localScale().x, 0.5f, 1e-3f);
    EXPECT_FALSE(result->Image->activeSelf());
    EXPECT_FALSE(result->CountText->activeSelf());
    EXPECT_FALSE(result->lightEffect->activeSelf());
    ASSERT_TRUE(Ran("leave"));
    EXPECT_FALSE(scene.retryPop);
    StepSeconds(1.3f);
    EXPECT_EQ(dressageEntered_, 1);

    // What the next start reads.
    const json::Tree stored = StoredTournament();
    game::DressageCompetiitonSaveData next(const_cast<json::Tree&>(stored));
    EXPECT_EQ(next.curMedalCount(), 10 + kRewardMedals);
    EXPECT_EQ(stored["ParticipateCount"], 1);
    EXPECT_TRUE(stored["coolDownTimeDic"].contains(std::to_string(kCardIndex)));
    EXPECT_TRUE(Record().GetBool("DressageGuideKey"));
}

TEST_F(DuelSceneTest, ALostDuelKeepsTheMedalsAndWaitsForTheRetryPopupBeforeLeaving) {
    game::MiniGameSceneManager& scene = StartDuel();
    DuelSceneDecide(false);
    Record().set_DressageMiniGameFtue(false);
    PlayToFirstFigure();
    PlayFigures(0.0f);
    EXPECT_EQ(Save().curMedalCount(), 10);
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[1].data.Result, "lose");
    EXPECT_EQ(sent_[1].data.MedalsResult, 0);

    StepSeconds(7.6f);
    ASSERT_TRUE(Ran("loss"));
    game::MiniGameResultPop* result = scene.resultPop.get();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->NiceTry->activeSelf());
    EXPECT_FALSE(result->YouWin->activeSelf());
    EXPECT_FALSE(result->winParticle->activeSelf());
    // The red minus is display text: the saved medals stayed at 10 above, and the stored record
    // still says 10 at the end.
    EXPECT_EQ(result->winGiftText->text(), "<color=#FF0000>-" + std::to_string(result->MetalCount) + "</color>");
    StepSeconds(6.0f);
    EXPECT_FALSE(result->lightParticle->activeSelf());
    EXPECT_FALSE(result->medalsFlown);
    EXPECT_FALSE(result->winGift->gameObject()->activeSelf()) << "no medals are shown flying";
    EXPECT_FALSE(result->lightEffect->activeSelf());
    EXPECT_TRUE(result->Image->activeSelf());
    ASSERT_TRUE(scene.retryPop);
    // Three more seconds must not end the duel: while the retry popup is open, leaving waits for
    // the player.
    StepSeconds(3.0f);
    EXPECT_EQ(dressageEntered_, 0);
    // The player closes it by its close button; it shrinks away before the scene leaves.
    std::string why;
    ASSERT_TRUE(
        game::ScreenTouch::Tap(game::ScreenTouch::Find(scene.retryPop->transform(), "Body/CloseBtn"), &why))
        << why;
    StepSeconds(1.0f);
    EXPECT_EQ(dressageEntered_, 1);
    EXPECT_EQ(StoredTournament()["DressageRewardCount"], 10);
}

TEST_F(DuelSceneTest, AWinWhileASeasonResultWaitsGrantsNothingShowsNothingAndTheSeasonIsClaimedOnce) {
    game::DressageCompetiitonSaveData save = Save();
    // Together these make season 4 an ended season that the player took part in and has not
    // claimed, with season 5 running. They are written before StartDuel, so the duel is settled
    // while that result waits.
    save.set_CurSeason(5);
    save.set_LastSeason(4);
    save.set_lastRankMedal(10);
    game::DressagaRankData finished;
    finished.ParticipateState = true;
    save.SetSeasonRecord(4, finished);
    game::MiniGameSceneManager& scene = StartDuel();
    DuelSceneDecide(true);
    Record().set_DressageMiniGameFtue(false);
    PlayToFirstFigure();
    PlayFigures(0.5f);
    EXPECT_EQ(Save().curMedalCount(), 10);
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[1].data.Result, "win");
    EXPECT_EQ(sent_[1].data.MedalsResult, 0);
    StepSeconds(7.6f);
    ASSERT_NE(scene.resultPop.get(), nullptr);
    EXPECT_TRUE(scene.resultPop->YouWin->activeSelf());
    EXPECT_EQ(scene.resultPop->MetalCount, 0);

    // The map's season check then claims the waiting result once.
    game::DressageRankControl& control = game::DressageRankControl::Current();
    control.SetTable(
        comptest::Rows("DressageRankData\nLeague Info\nbronze,Bronze,0,99999999,\"Coin,300\"\n\n"
                       "Reward Range\n,1,50,\"Gem,5\"\n\nSeason Gift\nSeason,Gift\n1,\"Coin,1\"\n\n"));
    std::vector<game::GameRewardData> granted;
    std::vector<bool> queued;
    // These hooks capture locals of the test by reference. They are cleared at the end because the
    // control comes from Current() and could otherwise call them after the locals are gone.
    control.grantReward = [&granted](const game::GameRewardData& r) { granted.push_back(r); };
    control.popupQueue = [&queued](bool add) { queued.push_back(add); };
    game::DressageCompetiitonSaveData now = Save();
    EXPECT_EQ(control.CheckSeasonReward(now, 5), game::DressageRankControl::SeasonCheck::PopupQueued);
    control.ProcessRankSeason(now);
    // The second call finds lastRankMedal at -1, which the first claim left behind, and grants
    // nothing more, so the list holds one reward.
    control.ProcessRankSeason(now);
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_EQ(now.lastRankMedal(), -1);
    control.grantReward = nullptr;
    control.popupQueue = nullptr;
}

TEST_F(DuelSceneTest, ADuelLeftBeforeTheScoresIsAbandonedAndDoesNotCount) {
    game::MiniGameSceneManager& scene = StartDuel();
    PlayToFirstFigure();
    engine::Object::Destroy(scene.gameObject());
    StepFrames(2);
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[1].buttonId, "exitButton");
    EXPECT_EQ(sent_[1].data.Status, "abandoned");
    EXPECT_EQ(sent_[1].data.Result, "NA");
    EXPECT_EQ(DuelSceneParticipation(), 0);
    // An unfinished duel still costs the entry: the paid mark stays gone, though no participation,
    // rest or medal change is recorded.
    EXPECT_FALSE(DuelScenePaidMarkKept());
    EXPECT_FALSE(SaveTree().contains("coolDownTimeDic"));
    EXPECT_EQ(Save().curMedalCount(), 10);
    // The guide is left on in this test and the time scale is global, so it is set back to 1 for
    // whatever runs next.
    engine::Time::set_timeScale(1);
}

TEST_F(DuelSceneTest, TheFirstDuelsTutorialStopsTimeWithThePinInThePerfectWindowUntilTheTap) {
    StartDuel();
    ASSERT_TRUE(Record().DressageMiniGameFtue());
    PlayToFirstFigure();
    StepSeconds(2.0f); // half a pass, then time stands still
    game::MiniGameTrotPop* pop = scene_->trotPop.get();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pop->ftueObjShown);
    EXPECT_EQ(game::DressageMiniGameData::JudgePin(pop->pin, pop->greenPercent, pop->yellowPercent,
                                                   pop->redPercent),
              game::ClickResultType::Perfect);
    pop->MaskButtonClick();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Record().DressageMiniGameFtue());
    EXPECT_EQ(data_->playerClicks.back(), game::ClickResultType::Perfect);
    // The badge shows for 0.9 s before the bar drops.
    StepSeconds(0.8f);
    // 0.8 s falls short of the badge's 0.9 s, and the 0.2 s after it brings the total to 1.0 s,
    // just past it.
    EXPECT_TRUE(pop->badgeShown);
    StepSeconds(0.2f);
    EXPECT_FALSE(pop->badgeShown);
}

TEST_F(DuelSceneTest, AFigureWithoutATapIsJudgedAMissWhenItsTimeRunsOut) {
    StartDuel();
    Record().set_DressageMiniGameFtue(false);
    PlayToFirstFigure();
    StepSeconds(6.2f);
    // A single entry shows that the timeout judged the first figure once and that no second figure
    // has been judged by 6.2 s.
    ASSERT_EQ(data_->playerClicks.size(), 1u);
    EXPECT_EQ(data_->playerClicks[0], game::ClickResultType::miss);
    EXPECT_FALSE(scene_->trotPop->tapActive);
}

TEST_F(DuelSceneTest, SkippingTheEntranceEndsItOnceEvenWhenTheCameraAnimationEndsToo) {
    game::MiniGameSceneManager& scene = StartDuel();
    StepSeconds(7.0f);
    ASSERT_TRUE(Ran("entrance"));
    scene.SkipEnterSceneBtn();
    StepSeconds(0.4f);
    // The camera's own end arrives 0.4 s after the skip. Both lead out of the entrance, so the
    // later one must find it already ended, or ready and countdown would run twice.
    CameraStateEnds("CameraWalkToCenter2");
    StepSeconds(6.0f);
    EXPECT_EQ(std::count(scene.steps.begin(), scene.steps.end(), "ready"), 1);
    EXPECT_EQ(std::count(scene.steps.begin(), scene.steps.end(), "countdown"), 1);
    EXPECT_FALSE(Ran("walk to centre"));
}

TEST_F(DuelSceneTest, TheShippedAnimationsCarryTheDuelToItsEndWithOneTapPerFigure) {
    // With the root at the shipped assets, state ends come from the animations as they play
    // instead of being raised by hand. It is set before StartDuel so that the scene is built from
    // those assets.
    engine::Resources::set_root((std::filesystem::path(HF_SOURCE_DIR) / "assets" / "Resources").string());
    Record().set_DressageMiniGameFtue(false);
    game::MiniGameSceneManager& scene = StartDuel();
    DuelSceneDecide(true);
    float elapsed = 0;
    // The limit of 120 s of game time turns a duel that hangs into a failed check rather than an
    // endless loop.
    while (dressageEntered_ == 0 && elapsed < 120) {
        game::MiniGameTrotPop* pop = scene.trotPop.get();
        // The tap comes while the pin is between 0.46 and 0.54, around the Perfect middle. The pin
        // stays in that band for more than one frame, so tapActive is what keeps a figure to a
        // single tap.
        if (pop != nullptr && pop->tapActive && std::fabs(pop->pin - 0.5f) < 0.04f) {
            pop->MaskButtonClick();
        }
        StepFrames(1);
        elapsed += 1.0f / 60.0f;
    }
    EXPECT_EQ(dressageEntered_, 1);
    EXPECT_EQ(data_->playerClicks, (std::vector<game::ClickResultType>(3, game::ClickResultType::Perfect)));
    const std::vector<std::string> order = {
        "match",    "entrance", "walk to centre", "ready",  "countdown", "figures", "figure 1", "turn",
        "figure 2", "figure 3", "slow-down",      "salute", "scores",    "win",     "leave",    "dressage"};
    EXPECT_EQ(scene.steps, order);
    EXPECT_EQ(Save().curMedalCount(), 10 + kRewardMedals);
}

TEST_F(DuelSceneTest, NoInterstitialShowsEnteringOrLeavingTheDuel) {
    // With the flag on, a refusal points to the pair of scenes; Map to Dressage, still allowed,
    // shows that the flag took effect.
    global_->showInterstitial = true;
    using studio::MirraSceneID;
    EXPECT_FALSE(
        global_->CanShowInterstitialBetweenScene(MirraSceneID::Dressage, MirraSceneID::Dressage_Competition));
    EXPECT_FALSE(
        global_->CanShowInterstitialBetweenScene(MirraSceneID::Dressage_Competition, MirraSceneID::Dressage));
    EXPECT_TRUE(global_->CanShowInterstitialBetweenScene(MirraSceneID::Map, MirraSceneID::Dressage));
}

} // namespace
