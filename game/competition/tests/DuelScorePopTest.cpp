/*
 * Plays the score popup frame by frame, from opening until it closes itself, and checks its bar
 * fills, totals, lead swaps, bursts and reported results; a few tests also cover the overlay's
 * pause, debug and title controls and the versus letters. ScoreSides writes both sides' inputs
 * into the shared duel data, ScoreOpen then opens a popup on that data and records its events, and
 * ScoreReveal steps the frames while collecting fills and bar-top growth. The inputs have to be in
 * place before the popup's first frame, because the start event already carries the final result.
 */
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/MiniGameScorePop.h"
#include "game/competition/MiniGameUIControl.h"
#include "game/competition/MiniGameVSView.h"
#include "game/competition/tests/DuelSupport.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PausePopup.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/MirraLocalization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class DuelScorePopTest : public dueltest::DuelWorldTest {
protected:
    // The build settings are process-wide and the debug button test changes them, so they are
    // reset before the base fixture comes down; otherwise the development flag would reach later
    // tests.
    void TearDown() override {
        fw::BuildSettings::Reset();
        DuelWorldTest::TearDown();
    }
    // Style point value 1, dance move 100: style = points; competition = taps x style + addend.
    void ScoreSides(int playerStyle, float playerTaps, float playerAddend, int opponentStyle, float opponentTaps,
                    float opponentAddend) {
        data_->scoreGLD.StylePointValue = 1;
        data_->scoreGLD.DanceMoveScore = 100;
        data_->CurDressageScoreLeagueGLDData.ClickValueRandomValue = 10;
        data_->PlayerDUStylePoint = playerStyle;
        data_->playerResultTotalValue = playerTaps;
        data_->playerCompetitionScoreRandomValue = playerAddend;
        data_->OpponentDUStylePoint = opponentStyle;
        data_->OpponentClickTotalValue = opponentTaps;
        data_->opponentCompetitionScoreRandomValue = opponentAddend;
    }
    // Opens the popup as the scene does and records both result events and the lead changes.
    game::MiniGameScorePop& ScoreOpen() {
        game::MiniGameScorePop* pop = game::MiniGameScorePop::CreateMiniGameScorePop();
        EXPECT_NE(pop, nullptr);
        // The data is handed over before a frame is stepped, so the popup's first frame already
        // finds the scores.
        pop->data = data_;
        subs_.push_back(pop->GameRusltEvent.SubscribeScoped([this](int r) { atStart_.push_back(r); }));
        subs_.push_back(pop->closeScorePopEvent.SubscribeScoped([this](int r) { atClose_.push_back(r); }));
        // pop_ turns false once the popup has closed itself. The returned reference gives no such
        // sign, so a test must stop using it before the closing stretch and ask pop_ instead.
        pop_ = engine::Ref<game::MiniGameScorePop>(pop);
        return *pop;
    }
    // Steps through the reveal, noting each frame's fills and the grown bar tops.
    void ScoreReveal(float seconds) {
        // One second is about 60 steps. pop_ is read again after each step because the popup may
        // close in the middle of the stretch, and stepping then goes on without it.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            StepFrames(1);
            if (game::MiniGameScorePop* pop = pop_.get()) {
                for (const auto& bar : {pop->leftBarImg, pop->RightBarImg}) {
                    if (bar) {
                        fills_.push_back(bar->fillAmount());
                    }
                }
                // The 1% margin keeps a bar top resting at scale 1 from counting as grown. Both
                // flags latch: once set they stay set for the rest of the test.
                if (pop->RightBarTopScaleObj && pop->RightBarTopScaleObj->localScale().x > 1.01f) {
                    rightGrew_ = true;
                }
                if (pop->LeftBarTopScaleObj && pop->LeftBarTopScaleObj->localScale().x > 1.01f) {
                    leftGrew_ = true;
                }
            }
        }
    }
    // Holds the scoped subscriptions for the length of the test, so events are still recorded
    // after ScoreOpen has returned.
    std::vector<base::Subscription> subs_;
    engine::Ref<game::MiniGameScorePop> pop_;
    std::vector<int> atStart_, atClose_;
    std::vector<float> fills_;
    bool leftGrew_ = false, rightGrew_ = false;
};

// A positive maximum gives total / maximum clamped to 0..1: 50 of 100 is 0.5, 150 is 1 and -20 is
// 0. With a maximum of zero or below, a positive total reads full and the rest read empty; a plain
// 0 / 0 would give NaN.
TEST_F(DuelScorePopTest, ABarFillsByItsMaximumAndWithoutOneReadsEmptyOrFull) {
    struct Case {
        int total, maximum;
        float fill;
    };
    for (const Case c : {Case{0, 100, 0}, Case{50, 100, 0.5f}, Case{150, 100, 1}, Case{-20, 100, 0},
                         Case{0, 0, 0}, Case{30, 0, 1}, Case{-5, 0, 0}, Case{30, -10, 1}}) {
        const float fill = game::MiniGameScorePop::BarFill(c.total, c.maximum);
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_FLOAT_EQ(fill, c.fill) << c.total << " / " << c.maximum;
    }
}

TEST_F(DuelScorePopTest, TheRevealCountsStyleAndCompetitionIntoTheBarsWhileTheLeadSwaps) {
    // Style 50 against 60: the opponent leads after the style count; competition 150 against 60
    // (plus the addends) gives the player the lead back.
    ScoreSides(50, 3, 0, 60, 1, 0);
    game::MiniGameScorePop& pop = ScoreOpen();
    StepFrames(1);
    // The outcome is reported on the first frame, long before the count has reached it: 1 is a
    // player win, 2 an opponent win.
    EXPECT_EQ(atStart_, std::vector<int>{1});
    EXPECT_EQ(pop.leftScoreArr[0]->text(), "50");
    EXPECT_EQ(pop.leftScoreArr[1]->text(), "100");
    EXPECT_EQ(pop.RightScoreArr[2]->text(), "60");
    EXPECT_FLOAT_EQ(pop.LeftScoreObjArr[0]->localPosition().x, -200);
    EXPECT_FALSE(pop.LeftScoreBarObj->activeSelf());
    // Both parts come from the player's style of 50: 1.2 x 50 = 60, and 1.2 x 60 = 72 on top, plus
    // the random value 10, which makes 142.
    EXPECT_EQ(pop.ScorebarMaxValue, static_cast<int>(10 + 60 + 72));

    ScoreReveal(4.6f); // bars, style lines, style count
    EXPECT_EQ(pop.playerTotalScore, 50);
    EXPECT_EQ(pop.opponentTotalScore, 60);
    EXPECT_TRUE(rightGrew_) << "the opponent's bar top grew while it led";
    EXPECT_NEAR(pop.LeftScoreObjArr[0]->localPosition().x, 63, 0.5f);
    EXPECT_NEAR(pop.RightScoreObjArr[0]->localPosition().x, -63, 0.5f);
    // The popup's totals leave the dance-move 100 out, so the player ends at 50 + 150 = 200 and
    // the opponent at 60 + 60 = 120. Both sides would get the same 100, so the winner is
    // unaffected.
    EXPECT_FLOAT_EQ(pop.LeftScoreObjArr[1]->localPosition().x, -200) << "the dance-move line stays out";

    ScoreReveal(2.6f); // competition lines and count
    EXPECT_EQ(pop.playerTotalScore, 200);
    EXPECT_EQ(pop.opponentTotalScore, 120);
    EXPECT_TRUE(leftGrew_) << "the player's bar top grew once it took the lead";
    EXPECT_GE(pop.leadChanges, 3);
    EXPECT_EQ(pop.LeftTotalScoreText->text(), "200");
    EXPECT_FLOAT_EQ(pop.leftBarImg->fillAmount(), 1) << "200 of 142 fills the bar";
    // The popup's own result field is still 0 here, although the start event has already delivered
    // 1.
    EXPECT_EQ(pop.CurResult, 0);

    ScoreReveal(1.0f);
    EXPECT_EQ(atClose_, std::vector<int>{1});
    EXPECT_FALSE(pop_) << "the popup closed itself";
}

// In order, the totals are 150 against 150, 140 against 140, 140 against 141 and 140 against 50. A
// tie goes to the player, and one point more is enough for the opponent to win.
TEST_F(DuelScorePopTest, EqualTotalsWinBothTimesAndANegativeCompetitionCountsDown) {
    struct Case {
        int playerStyle;
        float playerAddend;
        int opponentStyle;
        float opponentTaps, opponentAddend;
        int expected;
    };
    // Totals: 40 + 100 + 0 + addend against the opponent's.
    for (const Case c : {Case{40, 10, 40, 0, 10, 1}, Case{40, 0, 20, 1, 0, 1}, Case{40, 0, 40, 0, 1, 2},
                         Case{40, 0, 40, 0, -90, 1}}) {
        // The recorders keep growing across popups, so they are emptied for each case; otherwise
        // the one-element comparison would fail from the second case on.
        atStart_.clear();
        atClose_.clear();
        ScoreSides(c.playerStyle, 0, c.playerAddend, c.opponentStyle, c.opponentTaps, c.opponentAddend);
        ScoreOpen();
        // Long enough for the whole reveal and the closing, so one case's popup is gone before the
        // next one opens.
        ScoreReveal(8.3f);
        EXPECT_EQ(atStart_, std::vector<int>{c.expected}) << c.opponentAddend;
        EXPECT_EQ(atClose_, std::vector<int>{c.expected}) << c.opponentAddend;
    }
    // The last opponent's bar went below its style count: the competition counted down from 40.
    EXPECT_EQ(data_->GetOpponentCompetitionScore(), -90);
}

TEST_F(DuelScorePopTest, WithoutStylePointsTheBarsNeverDivideByZero) {
    ScoreSides(0, 3, 0, 0, 3, 5);
    // ScoreSides has just set this to 10, so the override has to follow it. With both styles at 0
    // the maximum then becomes exactly 0, which the assertion confirms before the reveal relies on
    // it.
    data_->CurDressageScoreLeagueGLDData.ClickValueRandomValue = 0;
    ASSERT_EQ(data_->GetScoreBarMaxValue(), 0);
    game::MiniGameScorePop& pop = ScoreOpen();
    ScoreReveal(7.2f);
    ASSERT_FALSE(fills_.empty());
    for (float fill : fills_) {
        // NaN equals neither 0 nor 1, so this also catches a division by zero in some frame of the
        // reveal.
        EXPECT_TRUE(fill == 0.0f || fill == 1.0f) << fill;
    }
    // Taps multiply a style of 0, so what remains is the addend: 3 x 0 + 5 = 5 against 0, a full
    // bar against an empty one.
    EXPECT_EQ(pop.opponentTotalScore, 5);
    EXPECT_FLOAT_EQ(pop.RightBarImg->fillAmount(), 1);
    EXPECT_FLOAT_EQ(pop.leftBarImg->fillAmount(), 0);
    ScoreReveal(1.0f);
    EXPECT_EQ(atClose_, std::vector<int>{2});
}

TEST_F(DuelScorePopTest, EachScoreLineBurstsAsItSlidesIn) {
    ScoreSides(50, 3, 0, 60, 1, 0);
    game::MiniGameScorePop& pop = ScoreOpen();
    StepFrames(1);
    // Index 0 is the style line, 1 the dance-move line and 2 the competition line, on both sides.
    for (int line = 0; line < 3; ++line) {
        ASSERT_TRUE(pop.LeftParticleArr[line] && pop.RightParticleArr[line]);
        EXPECT_FALSE(pop.LeftParticleArr[line]->isPlaying());
        EXPECT_GT(pop.LeftParticleArr[line]->main().startLifetime, 0.5f) << "fitted to the screen";
    }
    ScoreReveal(2.7f);
    EXPECT_TRUE(pop.LeftParticleArr[0]->isPlaying()) << "the style lines burst";
    EXPECT_TRUE(pop.RightParticleArr[0]->isPlaying());
    EXPECT_FALSE(pop.LeftParticleArr[2]->isPlaying());
    ScoreReveal(2.5f);
    EXPECT_TRUE(pop.LeftParticleArr[2]->isPlaying()) << "then the competition lines";
    EXPECT_TRUE(pop.RightParticleArr[2]->isPlaying());
    EXPECT_FALSE(pop.LeftParticleArr[1]->isPlaying()) << "the dance-move line never slides in";
}

TEST_F(DuelScorePopTest, ThePauseButtonShowsWithThePlayAndOpensThePausePopupUnderItsParent) {
    auto* overlay = engine::GameObject::Create("DuelUiPause");
    auto* pauseBtn = engine::GameObject::Create("PauseBtn", overlay->transform());
    auto* button = pauseBtn->AddComponent<engine::Button>();
    auto* parent = engine::GameObject::Create("PausePopParent", overlay->transform());
    // The control is added while the overlay is inactive, so both of its fields are filled before
    // the overlay comes on.
    overlay->SetActive(false);
    auto* ui = overlay->AddComponent<game::MiniGameUIControl>();
    ui->PauseBtn = pauseBtn;
    ui->PausePopParent = parent->transform();
    overlay->SetActive(true);
    ui->HidePauseBtn();
    EXPECT_FALSE(pauseBtn->activeSelf());
    ui->ShowPauseBtn();
    EXPECT_TRUE(pauseBtn->activeSelf());

    engine::PointerEventData click(nullptr);
    // The test attaches no listener of its own, so a popup appearing under the parent shows that
    // the control has wired the button.
    button->OnPointerClick(click);
    StepFrames(2);
    ASSERT_EQ(parent->transform()->childCount(), 1) << "the pause popup opens under its parent";
    EXPECT_NE(parent->transform()->GetChild(0)->GetComponent<game::PausePopup>(), nullptr);
}

TEST_F(DuelScorePopTest, TheBackKeyIsSwallowedWhileTheScoresCount) {
    ScoreSides(40, 1, 0, 40, 1, 0);
    game::MiniGameScorePop& pop = ScoreOpen();
    StepSeconds(2.0f);
    // True means the key press was handled here. The popup must stay open and send no close event,
    // since two seconds in the scores are still counting.
    EXPECT_TRUE(pop.OnBackButtonPress());
    StepFrames(2);
    EXPECT_TRUE(pop_);
    EXPECT_TRUE(atClose_.empty());
}

TEST_F(DuelScorePopTest, TheDebugButtonIsAbsentOutsideDevelopmentBuilds) {
    fw::BuildSettings::set_DevelopmentBuild(false);
    auto* ui = engine::GameObject::Create("DuelUi")->AddComponent<game::MiniGameUIControl>();
    ASSERT_TRUE(ui->DebugBtn);
    EXPECT_FALSE(ui->DebugBtn->activeSelf());
    EXPECT_FALSE(game::MiniGameUIControl::DebugButtonAllowed());
    // Calls the handler directly, past the hidden button: the handler has to refuse by itself,
    // opening no popup and logging why.
    ui->DebugBtnClick();
    StepFrames(2);
    EXPECT_FALSE(game::ComPopupManager::Instance()->hasPopup());
    ExpectLogContains("development builds only");

    // A development build without god mode keeps it hidden too.
    fw::BuildSettings::set_DevelopmentBuild(true);
    auto* devUi = engine::GameObject::Create("DuelUiDev")->AddComponent<game::MiniGameUIControl>();
    EXPECT_FALSE(devUi->DebugBtn->activeSelf());
}

TEST_F(DuelScorePopTest, TheOverlayTitlesTheCompetitionAndTheVersusLettersReportTheirEnd) {
    studio::MirraLocalization::Set("English", {{"txt_dressage_Name_Spring", "Spring Cup"}});
    auto* ui = engine::GameObject::Create("DuelUiTitle")->AddComponent<game::MiniGameUIControl>();
    ui->tittleName = engine::GameObject::Create("TitleName", ui->transform())->AddComponent<engine::Text>();
    // The short name is completed to the key txt_dressage_Name_Spring before the lookup.
    ui->SetTitleName("Spring");
    EXPECT_EQ(ui->tittleName->text(), "Spring Cup");

    auto* vs = engine::GameObject::Create("Versus")->AddComponent<game::MiniGameVSView>();
    int ends = 0;
    // The counter is declared before the subscription, so it outlives the callback that refers to
    // it.
    base::Subscription sub = vs->VSShowEndEvent.SubscribeScoped([&ends] { ++ends; });
    vs->InitVS();
    vs->ShowVS();
    StepSeconds(0.6f);
    EXPECT_EQ(ends, 1);
    vs->HideVS();
    EXPECT_EQ(vs->letterScale, 0);
}

} // namespace
