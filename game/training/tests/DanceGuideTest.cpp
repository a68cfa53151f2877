// The trick game's first-time hint: the first prompt ever shows the hand and stops time until the
// stroke is judged, and remembers that in the saved record, so later prompts (and the next start)
// run without it.
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/training/DanceControl.h"
#include "game/training/DrawGesturesTip.h"
#include "game/training/TrainingData.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Binds a real GameRecordStateModel, because the hint depends on what the saved record holds. run_
// is shared with the game through the binder.
class DanceGuideTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        binder().Bind<fw::StartSignal>().ToSingleton();
        binder().Bind<fw::StartSceneSignal>().ToSingleton();
        binder().Bind<fw::GameStateModel>().ToSingleton();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        game::TrainingData::ResetSettings();
        run_ = std::make_shared<game::TrainingData>();
        binder().Bind<game::TrainingData>().ToValue(run_);
    }
    void TearDown() override {
        // A failed check could leave time stopped at 0, which would stall the tests that follow.
        engine::Time::set_timeScale(1.0f);
        PopupTest::TearDown();
    }
    // Unlike a game without a hand, this one gets a handTip, hidden at first so that its
    // appearance can be tested. It is returned already playing.
    game::DanceControl* GuideGame() {
        auto* object = engine::GameObject::Create("GuideDance");
        auto* dance = object->AddComponent<game::DanceControl>();
        dance->m_UIParent = engine::Ref<engine::Transform>(engine::GameObject::Create("GuideUI")->transform());
        dance->m_GesturesTip = engine::Ref<game::DrawGesturesTip>(
            engine::GameObject::Create("GuideShapes")->AddComponent<game::DrawGesturesTip>());
        dance->handTip = engine::Ref<engine::GameObject>(engine::GameObject::Create("GuideHand"));
        dance->handTip->SetActive(false);
        StepFrames(1);
        dance->Init();
        dance->Play();
        StepFrames(1);
        return dance;
    }
    std::shared_ptr<game::TrainingData> run_;
};

TEST_F(DanceGuideTest, TheFirstPromptEverStopsTimeUntilItsStrokeIsJudged) {
    game::DanceControl* dance = GuideGame();
    // Precondition: a key left by an earlier run would suppress the hint and make the test
    // meaningless.
    ASSERT_FALSE(binder().GetInstance<game::GameRecordStateModel>()->HasKey(game::DanceControl::kGuideKey));
    dance->PlayAnimationEvent();
    StepSeconds(1.0f); // 0.05 s of slow motion
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(run_->trainingTimeScale, 0.0f);
    EXPECT_TRUE(dance->handTip->activeSelf());
    // Five more seconds show that the stop has no timeout and only a judged stroke ends it.
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "it waits for the stroke";
    // A miss counts as judged too, so it must restart time and hide the hand just as a success
    // would.
    game::GameSignals::DrawMissSignal().Dispatch();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(dance->handTip->activeSelf());

    // Binding again drops the singleton, so the next GetInstance creates a new record, which can
    // know the key only if it was saved.
    binder().Unbind<game::GameRecordStateModel>();
    binder().Bind<game::GameRecordStateModel>().ToSingleton();
    EXPECT_TRUE(binder().GetInstance<game::GameRecordStateModel>()->HasKey(game::DanceControl::kGuideKey))
        << "saved for the next start";
    // The same one-second wait as for the first prompt, so a hint would have had time to appear;
    // the scale must stay at the slow value instead of falling to 0.
    dance->PlayAnimationEvent();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), game::DanceControl::kSlowTimeScale) << "no hint the second time";
    EXPECT_FALSE(dance->handTip->activeSelf());
    dance->StopGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
