// What a training run ends on: the progress bar filled by 5s reaches full after 20 adds and finishes
// once; the win popup shows the experience with its skill bonus and closes once after its button; the
// game settings read from the level table (a broken cell keeps its setting).
#include "framework/kernel/boot/BuildSettings.h"
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/core/GameData.h"
#include "game/core/GameSignals.h"
#include "game/training/TrainingData.h"
#include "game/training/TrainingPopupWinView.h"
#include "game/training/TrainingProcessView.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Plays the end of a training in a stepped world: signals, clicks and table rows go in, and the
// view fields, popup texts and shared data that come out are checked once the animations have had
// time to run. The bar takes the Init and Fill signals and answers with Finish, while the popup
// takes its numbers from GameData and writes the raised experience back there. Signals, build flag
// and training settings are shared by the whole process, so the settings are reset before a test,
// and the tests that add a listener or change the build flag undo it themselves.
class TrainRunResultTest : public activitytest::ActivityWorldTest {
protected:
    void SetUp() override {
        ActivityWorldTest::SetUp();
        // The settings are static and outlive a test; the values one test reads from a level row
        // would otherwise be the starting values of the next.
        game::TrainingData::ResetSettings();
    }
};

TEST_F(TrainRunResultTest, TwentyAddsOfFiveFillTheBarAndFinishItOnce) {
    auto* bar = engine::GameObject::Create("TrainRunBar");
    auto* image = bar->AddComponent<engine::Image>();
    engine::GameObject::Create("TrainRunBarIcon", bar->transform())->AddComponent<engine::Animation>();
    auto* view = bar->AddComponent<game::TrainingProcessView>();
    view->imgPro = engine::Ref<engine::Image>(image);
    int finished = 0;
    // The listener captures a local by reference, so it has to be removed before the test returns;
    // a later finish signal would write to a dead variable.
    const inject::ListenerId listener = game::GameSignals::ProcessBarFinish().AddListener([&] { ++finished; });
    StepFrames(1);
    game::GameSignals::ProcessBarInit().Dispatch();
    // Nineteen adds of 5 make 95, one add short of the top. Each gets 0.6 seconds to settle, so
    // that the drawn fill can be compared with the value: 95 / 100 = 0.95.
    for (int add = 0; add < 19; ++add) {
        game::GameSignals::ProcessBarFill().Dispatch(5);
        StepSeconds(0.6f);
    }
    EXPECT_FLOAT_EQ(view->value, 95.0f);
    EXPECT_NEAR(image->fillAmount(), 0.95f, 1e-4f);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(global_->isFillAddEffect) << "a settled bar leaves the shared flag clear";
    // Two adds without a frame between them ask for 95 + 5 + 5 = 105. The value has to stop at
    // 100, and the surplus add must not raise a second finish.
    game::GameSignals::ProcessBarFill().Dispatch(5);
    game::GameSignals::ProcessBarFill().Dispatch(5);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(view->value, 100.0f) << "progress past the top is cut";
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_TRUE(view->tFinish);
    EXPECT_EQ(finished, 1);
    game::GameSignals::ProcessBarFill().Dispatch(5);
    StepSeconds(1.0f);
    EXPECT_EQ(finished, 1);
    // A new game starts the bar empty and can finish again.
    game::GameSignals::ProcessBarInit().Dispatch();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    // A single add of 100 takes the bar from empty to full. The count can reach 2 only because
    // Init also cleared the finished state, since the add to the full bar above raised nothing.
    game::GameSignals::ProcessBarFill().Dispatch(100);
    StepSeconds(1.5f);
    EXPECT_EQ(finished, 2);
    game::GameSignals::ProcessBarFinish().RemoveListener(listener);
}

TEST_F(TrainRunResultTest, TheFillKeyWorksInDevelopmentBuildsOnly) {
    auto* bar = engine::GameObject::Create("TrainRunKeyBar");
    auto* view = bar->AddComponent<game::TrainingProcessView>();
    StepFrames(1);
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development);
        fw::BuildSettings::set_DevelopmentBuild(development);
        // Emptying the bar in both passes makes the value the result of this one tap: 0 with the
        // flag off, 20 with it on.
        view->InitProcess();
        engine::InputSimulator::TapKey(engine::KeyCode::W);
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(view->value, development ? 20.0f : 0.0f);
    }
    fw::BuildSettings::Reset();
}

TEST_F(TrainRunResultTest, TheWinPopupAddsTheSkillBonusOnceAndClosesOnceAfterItsButton) {
    struct Case {
        int skill, xp;
        const char* bonus;
        int shownXp;
    };
    // The bonus is the skill taken as a percentage of the experience: 60 * 25 / 100 = 15 gives 75,
    // and 70 * 10 / 100 = 7 gives 77. A skill of zero or below gives an empty text and leaves the
    // experience as it was.
    for (const Case c : {Case{25, 60, "(basic)60+15 0.25(bouns)", 75}, Case{0, 60, "", 60},
                         Case{10, 70, "(basic)70+7 0.1(bouns)", 77}, Case{-5, 70, "", 70}}) {
        SCOPED_TRACE(c.skill);
        // BonusText raises its second argument in place, so it needs a variable of its own; a
        // second call on the same variable would add the bonus again.
        int xp = c.xp;
        EXPECT_EQ(game::TrainingPopupWinView::BonusText(c.skill, xp), c.bonus);
        EXPECT_EQ(xp, c.shownXp);
    }

    engine::Templates::Register("TrainRunWin", [] {
        auto* root = engine::GameObject::Create("TrainRunWin");
        auto* popup = root->AddComponent<game::TrainingPopupWinView>();
        popup->bounsText = engine::Ref<engine::Text>(
            engine::GameObject::Create("Bouns", root->transform())->AddComponent<engine::Text>());
        popup->xpText = engine::Ref<engine::Text>(
            engine::GameObject::Create("Xp", root->transform())->AddComponent<engine::Text>());
        return root;
    });
    templates_.push_back("TrainRunWin");
    // Both numbers have to be in place before the popup is shown, because it works out its texts
    // and the new total from them.
    game::GameData::Instance()->gameSkillPoint = 25;
    game::GameData::Instance()->gameWinXp = 60;
    auto* popup = game::ComPopupManager::ShowPopupOf<game::TrainingPopupWinView>(
        "TrainRunWin", game::PrePopHideType::HideAll, "TrainRunResultTest");
    ASSERT_NE(popup, nullptr);
    StepSeconds(1.0f);
    EXPECT_EQ(popup->bounsText->text(), "(basic)60+15 0.25(bouns)");
    EXPECT_EQ(popup->xpText->text(), "+75");
    EXPECT_EQ(game::GameData::Instance()->gameWinXp, 75);
    // The reference turns false when the popup is destroyed, which the raw pointer cannot show, so
    // closing is checked through it.
    engine::Ref<game::TrainingPopupWinView> held(popup);
    // A key other than the success key must not start the closing. The 2.5 seconds equal the whole
    // time the real close gets below, so a wrongly started one would show.
    popup->ClickChildBtn("Other");
    StepSeconds(2.5f);
    EXPECT_TRUE(held);
    popup->ClickChildBtn(game::TrainingPopupWinView::kSuccessKey);
    StepSeconds(1.0f);
    // The second click comes one second after the first, while the popup still waits. It must
    // neither disturb the closing nor add the bonus to the stored 75 again.
    popup->ClickChildBtn(game::TrainingPopupWinView::kSuccessKey);
    EXPECT_TRUE(held) << "the popup waits before it closes";
    StepSeconds(1.5f);
    EXPECT_FALSE(held);
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
    EXPECT_EQ(game::GameData::Instance()->gameWinXp, 75);
}

TEST_F(TrainRunResultTest, LevelRowsSetTheTrickGameOnlyOutsideTestMode) {
    engine::Resources::set_root(HF_SOURCE_DIR "/assets/Resources");
    const auto shipped = game::TrainingData::SetData(3);
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ((*shipped)[0], "3");
    EXPECT_FALSE(game::TrainingData::SetData(99).has_value());

    // The heading and the row starting with "x" must not stop the search for level 7. Counting
    // cells from 0, cell 1 holds the moves (8), cell 2 the interval (1.5), cell 3 the unreadable
    // "abc" and cell 4 the score to pass (0.9). The weights come from cells 5 to 8 and 11 to 14;
    // the row ends at cell 13, so the eighth weight stays 0.
    const game::GLDRows rows = game::CsvParser2::Parse("Level,a\n"
                                                       "x,9\n"
                                                       "7,8,1.5,abc,0.9,0.1,0.2,0.3,0.4,9,9,0.5,0.6,0.7\n");
    const auto row = game::TrainingData::FindRow(rows, 7);
    ASSERT_TRUE(row.has_value());
    game::TrainingData::ApplyLevelRow(*row);
    EXPECT_EQ(game::TrainingData::maxOfMoves(), 5) << "test mode keeps the defaults";
    game::TrainingData::isTestMode() = false;
    game::TrainingData::ApplyLevelRow(*row);
    EXPECT_EQ(game::TrainingData::maxOfMoves(), 8);
    EXPECT_FLOAT_EQ(game::TrainingData::intervalTime(), 1.5f);
    EXPECT_FLOAT_EQ(game::TrainingData::timePerGesture(), 2.0f) << "an unreadable cell keeps its setting";
    EXPECT_FLOAT_EQ(game::TrainingData::totalScoreToPass(), 0.9f);
    const std::array<float, 8> weights{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.0f};
    EXPECT_EQ(game::TrainingData::gesturePercent(), weights) << "cells 9 and 10 are skipped; a short row keeps the rest";
    ExpectLogContains("GLD/MGTrainingData row 7 cell 3 is not a number");
    ExpectLogContains("GLD/MGTrainingData row 7 cell 14 is not a number");
}

} // namespace
