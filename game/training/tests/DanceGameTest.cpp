// The trick game: the weighted draw of tricks, slow motion during a prompt and normal time again at
// every way out (success, miss, failure, and the game's object going mid-prompt), the patterns
// given to the recognizers, and the debug key that starts a prompt in development builds only.
#include "framework/kernel/boot/BuildSettings.h"
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/training/DanceControl.h"
#include "game/training/DrawGesturesTip.h"
#include "game/training/DrawTip.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/time/Time.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "runtime/gestures/PointCloudRecognizer.h"

#include "runtime/engine/core/Templates.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Fixture for a trick game built from bare objects. It counts prompts through PlayDrawSingal in
// shown_ and reads the run's time scale from run_, the same TrainingData that is bound for
// injection.
class DanceGameTest : public activitytest::ActivityWorldTest {
protected:
    void SetUp() override {
        ActivityWorldTest::SetUp();
        // The build flag and the time scale are global, so TearDown puts them back; otherwise one
        // test would change the conditions of the next.
        development_ = fw::BuildSettings::IsDevelopmentBuild();
        // The training scene's own fail popup stays registered for the tests that follow.
        if (!engine::Templates::Has(game::DrawTip::kFailPopup)) {
            AddPopupTemplate(game::DrawTip::kFailPopup);
        }
        game::TrainingData::ResetSettings();
        run_ = std::make_shared<game::TrainingData>();
        context_->injectionBinder().Bind<game::TrainingData>().ToValue(run_);
        prompts_ = game::GameSignals::PlayDrawSingal().AddListener([this](int index) { shown_.push_back(index); });
    }
    void TearDown() override {
        // The listener captures this fixture and the signal outlives it, so it has to go before
        // the fixture does.
        game::GameSignals::PlayDrawSingal().RemoveListener(prompts_);
        fw::BuildSettings::set_DevelopmentBuild(development_);
        engine::Time::set_timeScale(1.0f);
        ActivityWorldTest::TearDown();
    }

    // Returns a game that is initialised but not playing; each test decides when to call Play. The
    // references are wired first, then one frame passes before Init and another after it.
    game::DanceControl* DanceGame() {
        auto* ui = engine::GameObject::Create("DanceUIParent");
        auto* shapes = engine::GameObject::Create("DanceShapes");
        auto* display = shapes->AddComponent<game::DrawGesturesTip>();
        auto* object = engine::GameObject::Create("DanceGame");
        auto* dance = object->AddComponent<game::DanceControl>();
        object->AddComponent<gestures::PointCloudRecognizer>();
        dance->recognizer = engine::Ref<gestures::DrawnShapeRecognizer>(
            engine::GameObject::Create("DanceShapeRecognizer")->AddComponent<gestures::DrawnShapeRecognizer>());
        dance->m_UIParent = engine::Ref<engine::Transform>(ui->transform());
        dance->m_GesturesTip = engine::Ref<game::DrawGesturesTip>(display);
        dance->drawCanvas = engine::Ref<engine::GameObject>(engine::GameObject::Create("DanceCanvas"));
        // Starts hidden so that a test can see the game itself switch drawing on.
        dance->drawCanvas->SetActive(false);
        StepFrames(1);
        dance->Init();
        StepFrames(1);
        return dance;
    }

    std::shared_ptr<game::TrainingData> run_;
    bool development_ = false;
    inject::ListenerId prompts_ = 0;
    std::vector<int> shown_;
};

// One draw: the eight weights, the drawn value v and the expected trick, counted from 1.
struct DrawCase {
    std::array<float, 8> weights;
    float v;
    int trick;
};

TEST(DanceDrawTest, TricksAreDrawnByTheirShareOfTheWeights) {
    const std::array<float, 8> defaults{0.3f, 0.2f, 0.5f, 0, 0, 0, 0, 0};
    const DrawCase cases[] = {
        {defaults, 0.1f, 1},  {defaults, 0.3f, 1}, {defaults, 0.31f, 2}, {defaults, 0.5f, 2},
        {defaults, 0.51f, 3}, {defaults, 1.0f, 3},
        {defaults, 0.0f, 2}, // never the first at exactly 0
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0.7f, 1},
        {{0, 0, 0, 0, 0, 0, 0, 2.0f}, 0.5f, 8},
        {{1.0f, 0, 0, 0, 0, 0, -5.0f, 1.0f}, 0.75f, 8}, // a negative weight counts as 0
    };
    for (const DrawCase& c : cases) {
        EXPECT_EQ(game::DanceControl::PickGesture(c.weights, c.v), c.trick) << "v " << c.v;
    }
}

TEST_F(DanceGameTest, APromptRunsInSlowMotionWithItsTrickPatternsAndASuccessRestoresTime) {
    game::DanceControl* dance = DanceGame();
    ASSERT_TRUE(dance->m_UIRoot);
    ASSERT_TRUE(dance->m_DrawTip);
    dance->Play();
    StepSeconds(1.1f);
    EXPECT_TRUE(dance->drawCanvas->activeSelf()) << "drawing allowed after 1 s";
    // Together with the step before, 3.2 seconds have passed since Play.
    StepSeconds(2.1f);
    ASSERT_EQ(shown_.size(), 1u) << "the first prompt after the interval";
    EXPECT_TRUE(dance->isPlayAnimation);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), game::DanceControl::kSlowTimeScale);
    EXPECT_FLOAT_EQ(run_->trainingTimeScale, game::DanceControl::kSlowTimeScale);
    // The trick comes from a weighted draw, so the test checks its range and then compares the
    // index and the patterns with whichever one was shown.
    const int trick = shown_.front();
    EXPECT_GE(trick, 1);
    EXPECT_LE(trick, 3);
    EXPECT_EQ(dance->animationIndex, trick);
    ASSERT_TRUE(dance->recognizer->patterns.has_value());
    ASSERT_EQ(dance->recognizer->patterns->size(), 1u);
    EXPECT_EQ(dance->recognizer->patterns->front(), dance->GetPatternNames(trick));
    StepFrames(2);
    gestures::ShapeRecognitionResult result;
    // The result is dispatched directly as a signal, so the test needs no drawn points; 0.9 is a
    // score the game takes as a success.
    result.score = 0.9f;
    game::GameSignals::DrawNewGestureSignal().Dispatch(result);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(run_->trainingTimeScale, 1.0f);
    dance->StopGame();
    StepFrames(1);
    EXPECT_FALSE(dance->m_UIRoot);
}

// Covers a judged stroke overtaking the hint that was still on its way. The fresh record has no
// guide key, so this prompt would otherwise bring up the hand and stop time.
TEST_F(DanceGameTest, AStrokeDrawnBeforeTheGuideHandCameLeavesTimeRunning) {
    game::DanceControl* dance = DanceGame();
    // A player who has never seen the guide hand.
    dance->recordStateModel = std::make_shared<game::GameRecordStateModel>();
    dance->Play();
    StepSeconds(3.2f);
    ASSERT_EQ(shown_.size(), 1u);
    StepFrames(2);
    gestures::ShapeRecognitionResult result;
    result.score = 0.9f;
    game::GameSignals::DrawNewGestureSignal().Dispatch(result);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Time runs at normal speed again, so a hint left pending would come due within this second
    // and set the scale to 0.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "no prompt is left to draw: time must not stop";
    EXPECT_FLOAT_EQ(run_->trainingTimeScale, 1.0f);
}

TEST_F(DanceGameTest, TheGameGoingMidPromptPutsTimeBackToNormal) {
    game::DanceControl* dance = DanceGame();
    dance->Play();
    // Starts a prompt at once, without waiting for the interval.
    dance->PlayAnimationEvent();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), game::DanceControl::kSlowTimeScale);
    // Neither StopGame nor a judged stroke comes first, so the destruction itself has to restore
    // both time scales.
    engine::Object::Destroy(dance->gameObject());
    StepFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(run_->trainingTimeScale, 1.0f);
}

TEST_F(DanceGameTest, AFailureInSlowMotionRestoresTimeAndRemovesTheGame) {
    game::DanceControl* dance = DanceGame();
    dance->Play();
    dance->PlayAnimationEvent();
    // Time and the complete flag must change during the dispatch itself; the removal of the UI and
    // the hiding of the objects are checked one frame later.
    game::TrainingData::TrainingFailSignal().Dispatch();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(dance->complete);
    StepFrames(1);
    EXPECT_FALSE(dance->m_UIRoot);
    EXPECT_FALSE(dance->gameObject()->activeSelf());
    EXPECT_FALSE(dance->drawCanvas->activeSelf());
    // The list is emptied but the optional still holds it; dereferencing it here relies on that.
    EXPECT_TRUE(dance->recognizer->patterns->empty());
}

// ProcessBarFinish is a shared signal, so a game that has been initialised but not played must
// ignore it. Playing on to the first prompt shows that it was not quietly ended.
TEST_F(DanceGameTest, AnotherGamesFullBarLeavesAnUnplayedTrickGameAlone) {
    game::DanceControl* dance = DanceGame();
    game::GameSignals::ProcessBarFinish().Dispatch();
    StepFrames(1);
    EXPECT_TRUE(dance->gameObject()->activeSelf());
    EXPECT_TRUE(dance->m_UIRoot);
    dance->Play();
    StepSeconds(3.2f);
    EXPECT_EQ(shown_.size(), 1u) << "it still plays";
    dance->StopGame();
}

TEST_F(DanceGameTest, TheDebugKeyStartsAPromptInDevelopmentBuildsOnly) {
    game::DanceControl* dance = DanceGame();
    // A disabled component would not react to keys at all, and the pass with development off would
    // then succeed for the wrong reason.
    ASSERT_TRUE(dance->isActiveAndEnabled());
    // Play is never called, so a prompt can only come from the key. shown_ is cleared for each
    // pass, and the key is held for one frame and released for the next.
    for (bool development : {false, true}) {
        fw::BuildSettings::set_DevelopmentBuild(development);
        shown_.clear();
        engine::InputSimulator::PressKey(engine::KeyCode::S);
        StepFrames(1);
        engine::InputSimulator::ReleaseKey(engine::KeyCode::S);
        StepFrames(1);
        EXPECT_EQ(shown_.size(), development ? 1u : 0u) << "development " << development;
    }
    // The development pass leaves a prompt open in slow motion, so stopping the game must also
    // bring time back.
    dance->StopGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
