// One trick prompt judged: the grade of a stroke's score (its result image, the points added to the
// bar, a heart for a miss), the misses and moves that fail the game, and the time limit, which runs
// in slow motion and stops while time is paused.
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/core/GameSignals.h"
#include "game/training/DrawGesturesTip.h"
#include "game/training/DrawTip.h"
#include "game/training/DrawTipModelControl.h"
#include "game/training/TrainingData.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"

#include "runtime/engine/core/Templates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays prompts through the game's own signals and checks what comes back. The fixture binds a
// fresh TrainingData, counts what the signals report and builds the prompt from the "UI_Dance"
// resource. PromptUI() has to run first, because Prompt() and Stroke() merely dispatch signals
// while the helpers read hearts and result images through tip_. Prompt(index) then opens a prompt
// and Stroke(score) answers it. The counters run on through a test, so a test that loops over
// cases sets back the ones it compares.
class DrawPromptTest : public activitytest::ActivityWorldTest {
protected:
    void SetUp() override {
        ActivityWorldTest::SetUp();
        // The training scene's own fail popup stays registered for the tests that follow.
        if (!engine::Templates::Has(game::DrawTip::kFailPopup)) {
            AddPopupTemplate(game::DrawTip::kFailPopup);
        }
        game::TrainingData::ResetSettings();
        run_ = std::make_shared<game::TrainingData>();
        // Bound by value, so the prompt adds its scores to the same object the tests read through
        // run_.
        context_->injectionBinder().Bind<game::TrainingData>().ToValue(run_);
        // The signals are static and outlive the fixture, while these listeners capture this. The
        // ids are kept so that TearDown can remove them; a listener left behind would be called on
        // a destroyed fixture.
        fills_ = game::GameSignals::ProcessBarFill().AddListener([this](int add) { points_ += add; });
        misses_ = game::GameSignals::DrawMissSignal().AddListener([this] { ++missed_; });
        // A success dispatched with completed false leaves the count as it is.
        successes_ = game::GameSignals::DrawSuccessSignal().AddListener(
            [this](const engine::Vector3&, bool completed) { succeeded_ += completed ? 1 : 0; });
        fails_ = game::TrainingData::TrainingFailSignal().AddListener([this] { ++failed_; });
    }
    void TearDown() override {
        game::GameSignals::ProcessBarFill().RemoveListener(fills_);
        game::GameSignals::DrawMissSignal().RemoveListener(misses_);
        game::GameSignals::DrawSuccessSignal().RemoveListener(successes_);
        game::TrainingData::TrainingFailSignal().RemoveListener(fails_);
        // Prompt() leaves the global time scale in slow motion, which would carry over into
        // whatever test runs next.
        engine::Time::set_timeScale(1.0f);
        ActivityWorldTest::TearDown();
    }

    // Builds the display with its two shape roots and hands it to the prompt before the first
    // frame is stepped. Each call replaces display_ and tip_, so the helpers below read the latest
    // prompt.
    game::DrawTip* PromptUI() {
        auto* shapes = engine::GameObject::Create("PromptShapes");
        display_ = shapes->AddComponent<game::DrawGesturesTip>();
        display_->m_TipRoot_01 = engine::Ref<engine::Transform>(engine::GameObject::Create("Root1", shapes->transform())->transform());
        display_->m_TipRoot_02 = engine::Ref<engine::Transform>(engine::GameObject::Create("Root2", shapes->transform())->transform());
        auto* templ = engine::Resources::Load<engine::GameObject>("UI_Dance");
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand
        // in a function that returns a pointer.
        EXPECT_NE(templ, nullptr);
        auto* ui = engine::Object::Instantiate(templ);
        tip_ = ui->GetComponent<game::DrawTip>();
        tip_->SetGesturesTip(display_);
        StepFrames(1);
        return tip_;
    }
    // A prompt of the index, in play after its first frame, at the game's slow motion.
    void Prompt(int index) {
        // Set before the dispatch, so that the prompt's first frame already runs in slow motion.
        engine::Time::set_timeScale(game::DrawTip::kPromptTimeScale);
        game::GameSignals::PlayDrawSingal().Dispatch(index);
        StepFrames(1);
    }
    // Skips the recogniser and dispatches a finished result. The name is the same for every
    // stroke, so the tests differ by score alone.
    static void Stroke(float score) {
        gestures::ShapeRecognitionResult result;
        result.name = "Pattern_bow";
        result.score = score;
        game::GameSignals::DrawNewGestureSignal().Dispatch(result);
    }
    int HeartsAlive() const {
        int alive = 0;
        for (auto& heart : tip_->hearts) {
            // A heart that has begun to fade has an alpha below 1 and already counts as lost.
            alive += heart->color().a >= 1.0f ? 1 : 0;
        }
        return alive;
    }
    // The result images shown: active copies under the results' parent.
    std::string ShownResults() const {
        // The names are joined with ";", so two results shown together would give a longer string
        // and fail the comparison with a single name.
        std::string shown;
        engine::Transform* results = tip_->m_ResultOK->transform()->parent();
        for (int i = 0; i < results->childCount(); ++i) {
            engine::Transform* child = results->GetChild(i);
            if (child->gameObject()->activeSelf()) {
                shown += child->gameObject()->name() + ";";
            }
        }
        return shown;
    }
    bool FailShown() {
        game::ComPopupManager* popups = game::ComPopupManager::Instance();
        // Counts any open popup, and reads a missing manager as nothing shown.
        return popups != nullptr && popups->PopupCount() > 0;
    }

    std::shared_ptr<game::TrainingData> run_;
    game::DrawGesturesTip* display_ = nullptr;
    game::DrawTip* tip_ = nullptr;
    inject::ListenerId fills_ = 0, misses_ = 0, successes_ = 0, fails_ = 0;
    int points_ = 0, missed_ = 0, succeeded_ = 0, failed_ = 0;
};

// What one stroke on a new prompt should lead to. The points are the score times 25 without the
// fraction: 0.70 gives 17.5 and is listed as 17, 0.8801 gives 22.0025 and is listed as 22.
struct JudgeCase {
    float score;
    game::GLDGestureJudgeType judge;
    const char* image;
    int points;
    int hearts;
    int successes;
};

TEST_F(DrawPromptTest, AStrokeIsGradedByItsScoreAtTheBoundaries) {
    // 0.88 is still Good and 0.8801 is Perfect, so the upper limit of Good includes 0.88. The
    // Wrong row is the one that loses a heart, yet it still adds its points.
    const JudgeCase cases[] = {
        {0.70f, game::GLDGestureJudgeType::Wrong, "Result_Wrong(Clone);", 17, 2, 0},
        {0.80f, game::GLDGestureJudgeType::OK, "Result_OK(Clone);", 20, 3, 1},
        {0.88f, game::GLDGestureJudgeType::Good, "Result_Good(Clone);", 22, 3, 1},
        {0.8801f, game::GLDGestureJudgeType::Perfect, "Result_Perfect(Clone);", 22, 3, 1},
        {1.0f, game::GLDGestureJudgeType::Perfect, "Result_Perfect(Clone);", 25, 3, 1},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(game::DrawTip::GetJudgeType(c.score), c.judge);
        // Both counters are fixture members and would otherwise carry the previous round's values
        // into this one.
        points_ = succeeded_ = 0;
        game::DrawTip* tip = PromptUI();
        Prompt(3);
        ASSERT_TRUE(tip->InPlay());
        ASSERT_NE(display_->m_TipModel_01.get(), nullptr);
        EXPECT_EQ(display_->m_TipModel_01->m_ModelName, "gestures_bow");
        Stroke(c.score);
        StepFrames(2);
        EXPECT_EQ(ShownResults(), c.image);
        EXPECT_EQ(points_, c.points);
        EXPECT_EQ(HeartsAlive(), c.hearts);
        EXPECT_EQ(succeeded_, c.successes);
        EXPECT_FALSE(tip->InPlay());
        EXPECT_EQ(display_->m_TipModel_01.get(), nullptr) << "the shape is closed either way";
        EXPECT_FLOAT_EQ(run_->allScoreValue, c.score);
        // run_ is shared by the five rounds, and the check above expects the score of one stroke.
        run_->allScoreValue = 0.0f;
        // The old prompt and display go before the next round builds new ones; otherwise two
        // prompts would be alive when the signals are dispatched.
        engine::Object::Destroy(tip->gameObject());
        engine::Object::Destroy(display_->gameObject());
        StepFrames(1);
    }
}

// Each round opens a prompt and misses it, so the hearts go 2, 1, 0 and the game fails with three
// of its five moves used.
TEST_F(DrawPromptTest, ThreeMissesFailTheGameOnceEvenBeforeTheMovesRunOut) {
    game::DrawTip* tip = PromptUI();
    for (int miss = 0; miss < 3; ++miss) {
        Prompt(2);
        Stroke(0.0f); // recognised with score 0: no shape matched
        StepFrames(1);
        EXPECT_EQ(HeartsAlive(), 2 - miss);
    }
    EXPECT_EQ(missed_, 3);
    EXPECT_EQ(points_, 0);
    EXPECT_TRUE(tip->isFail);
    EXPECT_EQ(failed_, 1);
    EXPECT_TRUE(FailShown());
    // Longer than the 1.5 s the move check waits, so a second failure would have been counted by
    // now.
    StepSeconds(2.0f);
    EXPECT_EQ(failed_, 1) << "the later move check does not fail it again";
}

// A score of 0.95 keeps the three hearts, which leaves the number of moves as the one reason to
// fail.
TEST_F(DrawPromptTest, FiveMovesWithAHeartLeftFailTheGameAfterTheLastStroke) {
    game::DrawTip* tip = PromptUI();
    for (int move = 0; move < 5; ++move) {
        Prompt(1);
        Stroke(0.95f);
        StepFrames(1);
    }
    EXPECT_EQ(tip->countIndex, 5);
    EXPECT_EQ(failed_, 0) << "the check waits 1.5 s";
    // Just past the 1.5 s wait that starts with the fifth stroke.
    StepSeconds(1.6f);
    EXPECT_EQ(failed_, 1);
    EXPECT_EQ(HeartsAlive(), 3);
    EXPECT_TRUE(FailShown());
}

TEST_F(DrawPromptTest, TheTimeLimitRunsInSlowMotionAndStopsWhileTimeIsPaused) {
    game::DrawTip* tip = PromptUI();
    Prompt(3);
    engine::Time::set_timeScale(0.0f);
    StepSeconds(5.0f);
    EXPECT_TRUE(tip->InPlay()) << "paused: no time-out";
    // Neither the prompt's first frame nor the 5 s stepped at time scale 0 has been counted.
    EXPECT_FLOAT_EQ(tip->startTime, 0.0f);
    engine::Time::set_timeScale(game::DrawTip::kPromptTimeScale);
    // 1.5 s leaves the prompt open; the 0.6 s stepped below makes 2.1 s and passes the limit of 2
    // s, which is 0.16 s of game time at a scale of 0.08.
    StepSeconds(1.5f);
    EXPECT_TRUE(tip->InPlay());
    EXPECT_GT(display_->m_TipModel_01->m_OffsetPercent, 0.99f) << "traced in the first quarter";
    StepSeconds(0.6f);
    EXPECT_FALSE(tip->InPlay()) << "2 s of real time at 0.08";
    EXPECT_EQ(missed_, 1);
    EXPECT_EQ(HeartsAlive(), 2);
    EXPECT_EQ(tip->countIndex, 1);
    StepFrames(2);
    EXPECT_EQ(ShownResults(), "Result_Late(Clone);");
    Stroke(1.0f);
    // The time-out itself used up the move, so the count was 1 before this stroke came.
    EXPECT_EQ(tip->countIndex, 1) << "a stroke after the prompt is ignored";
}

TEST_F(DrawPromptTest, ATwoShapePromptClosesAWrongShapeWithoutAMissAndCompletesOnTheOther) {
    game::DrawTip* tip = PromptUI();
    Prompt(305);
    ASSERT_NE(display_->m_TipModel_02.get(), nullptr);
    EXPECT_EQ(display_->m_TipModel_01->m_ModelName, "gestures_trot");
    EXPECT_EQ(display_->m_TipModel_02->m_ModelName, "gestures_bow");
    // On a prompt with one shape this score would cost a heart. Here it closes one of the two
    // shapes and the prompt waits for the other.
    Stroke(0.5f);
    StepFrames(1);
    EXPECT_EQ(missed_, 0);
    EXPECT_EQ(HeartsAlive(), 3);
    EXPECT_TRUE(tip->InPlay());
    Stroke(0.9f);
    StepFrames(1);
    // One success for the whole prompt, although its average of 0.7 would be graded Wrong as a
    // single stroke.
    EXPECT_EQ(succeeded_, 1);
    EXPECT_EQ(points_, 17) << "(0.5 + 0.9) / 2 × 25";
}

// 0 and 9 have no value of their own and read 0. The function is static, so the test needs no
// fixture.
TEST(DrawPromptValues, TrickAddValuesAndNames) {
    EXPECT_FLOAT_EQ(game::DrawTip::GetAddValue(1), -0.02f);
    EXPECT_FLOAT_EQ(game::DrawTip::GetAddValue(6), 0.12f);
    EXPECT_FLOAT_EQ(game::DrawTip::GetAddValue(0), 0.0f);
    EXPECT_FLOAT_EQ(game::DrawTip::GetAddValue(9), 0.0f);
}

} // namespace
