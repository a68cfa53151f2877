// The activity frame: the progress bar's animated fill steps and its full-bar callback, the shared
// progress signal, the hearts lost from the last to the first, and when an activity takes input.

#include "game/care/ActivityBase.h"
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/core/GameSignals.h"
#include "game/ui/ComPopupManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the bar, the hearts and the base activity by direct calls or the shared progress signal,
// stepping time between the calls and the checks. Every test that builds a bar steps one frame
// first, because the first frame runs the start that resets the pieces and lets a bar listen to
// the signal. A bar holds a target (curValue and toPercent) apart from the fill its image shows,
// and the image catches up with the target over time. The flag global_->isFillAddEffect is shared
// by the whole game, so the tests check that it is down once a step is over.
class ActivityFrameTest : public activitytest::ActivityWorldTest {};

// The target is clamped at both ends: 60 + 60 stops at 100, and 40 - 70 would be -30 but stops at
// 0. In that last case the image stays at 0.4, so target and picture may differ for good.
TEST_F(ActivityFrameTest, FillStepsClampAtTheMaximumAndTheVisibleBarFollows) {
    struct Case {
        std::vector<float> amounts;
        float value;
        float fill;
    };
    // The visible bar only rises: taking points back moves the target, not the shown fill.
    const Case cases[] = {
        {{30.0f}, 30.0f, 0.3f},
        {{150.0f}, 100.0f, 1.0f},
        {{60.0f, 60.0f}, 100.0f, 1.0f},
        {{40.0f, -70.0f}, 0.0f, 0.4f},
    };
    for (const Case& c : cases) {
        auto* bar = MakeBar();
        StepFrames(1);
        for (float amount : c.amounts) {
            bar->AddFillValue(amount);
            // At 0.2 of fill a second, the longest rise here, from 0 to 1, takes five seconds. The
            // sixth leaves room for the icon's hold before it.
            StepSeconds(6.0f);
        }
        EXPECT_FLOAT_EQ(bar->curValue, c.value);
        EXPECT_FLOAT_EQ(bar->toPercent, c.value / 100.0f);
        EXPECT_NEAR(BarFill(bar), c.fill, 1e-5f);
        EXPECT_EQ(bar->isCompleted(), c.value >= 100.0f);
        EXPECT_FALSE(global_->isFillAddEffect);
        engine::Object::Destroy(bar->gameObject());
        StepFrames(1);
    }
}

TEST_F(ActivityFrameTest, ACompleteBarIgnoresFurtherPoints) {
    auto* bar = MakeBar();
    StepFrames(1);
    bar->AddFillValue(120);
    StepSeconds(6.0f);
    ASSERT_FLOAT_EQ(BarFill(bar), 1.0f);
    // The bar is already at 100, so this call must start neither the icon nor the shared flag, and
    // the target stays put.
    bar->AddFillValue(10);
    StepFrames(1);
    EXPECT_FALSE(bar->isPlaying);
    EXPECT_FALSE(global_->isFillAddEffect);
    EXPECT_FLOAT_EQ(bar->curValue, 100.0f);
}

TEST_F(ActivityFrameTest, StepsStartedTogetherAddUpAndPlayTheIconOnce) {
    auto* bar = MakeBar();
    StepFrames(1);
    // The first step starts the icon and keeps its 20 back, so the 25 of the next call reaches the
    // target first.
    bar->AddFillValue(20);
    EXPECT_TRUE(bar->isPlaying);
    bar->AddFillValue(25.0f);
    // The second step found the icon running: it moved the target at once.
    EXPECT_FLOAT_EQ(bar->curValue, 25.0f);
    StepFrames(1);
    // The held 20 has now joined the 25.
    EXPECT_FLOAT_EQ(bar->curValue, 45.0f);
    // The visible bar waits while the icon step holds.
    EXPECT_FLOAT_EQ(BarFill(bar), 0.0f);
    // The rise to 0.45 takes 2.25 seconds, and the rest covers the hold.
    StepSeconds(4.0f);
    EXPECT_NEAR(BarFill(bar), 0.45f, 1e-5f);
}

TEST_F(ActivityFrameTest, TheVisibleBarRisesAtItsSpeedAndCallsBackAfterEachRise) {
    auto* bar = MakeBar();
    int calls = 0;
    std::vector<float> fillsAtCall;
    // The fill is recorded inside the callback, which proves that the call comes at the end of a
    // rise and not at its start. Despite the event's name it also fires when the bar is not full,
    // here at 0.1 and at 0.4.
    bar->onFullBarEvent.Subscribe([&] {
        ++calls;
        fillsAtCall.push_back(BarFill(bar));
    });
    StepFrames(1);
    bar->AddFillValue(10);
    // Shorter than the half second the rise needs, so the image must be caught on its way whatever
    // the hold takes.
    StepSeconds(0.4f);
    // 0.2 of fill a second: the tenth takes half a second once the hold is over.
    const float early = BarFill(bar);
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.1f);
    EXPECT_EQ(calls, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    bar->AddFillValue(30);
    // From 0.1 to 0.4 is 1.5 seconds of rising, well inside this wait.
    StepSeconds(3.0f);
    ASSERT_EQ(calls, 2);
    EXPECT_NEAR(fillsAtCall[0], 0.1f, 1e-5f);
    EXPECT_NEAR(fillsAtCall[1], 0.4f, 1e-5f);
    EXPECT_FALSE(bar->isCompleted());
}

TEST_F(ActivityFrameTest, RegisteredBarsTakeTheSharedProgressSignal) {
    auto* bar = MakeBar();
    StepFrames(1);
    game::GameSignals::ProcessBarFill().Dispatch(40);
    StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(bar->curValue, 40.0f);
    EXPECT_NEAR(BarFill(bar), 0.4f, 1e-5f);

    engine::Object::Destroy(bar->gameObject());
    StepFrames(1);
    // A bar that went away no longer listens.
    game::GameSignals::ProcessBarFill().Dispatch(40);
    StepFrames(2);
    // The bar can no longer be read, so the shared flag is what is left to check for a step
    // started by the second dispatch.
    EXPECT_FALSE(global_->isFillAddEffect);
}

TEST_F(ActivityFrameTest, InitEmptiesTheBar) {
    auto* bar = MakeBar();
    StepFrames(1);
    bar->AddFillValue(70);
    StepSeconds(5.0f);
    bar->InitUis();
    EXPECT_FLOAT_EQ(bar->curValue, 0.0f);
    EXPECT_FLOAT_EQ(bar->toPercent, 0.0f);
    EXPECT_FLOAT_EQ(BarFill(bar), 0.0f);
    // A second more shows that no earlier rise carries on and refills the image after the reset.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(BarFill(bar), 0.0f);
}

TEST_F(ActivityFrameTest, HeartsDarkenFromTheLastAndLosingAllCallsOnce) {
    auto* hearts = MakeHearts(3);
    int lost = 0;
    hearts->onLoseAllHartEvent = [&] { ++lost; };
    // The hearts were built with alpha 0; this call shows them and takes the count from the list.
    hearts->InitUis();
    EXPECT_EQ(hearts->curHartNum, 3);
    for (const auto& heart : hearts->hartUis) {
        EXPECT_FLOAT_EQ(heart->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    }
    // One row per call. The fourth call finds no heart left, so it changes nothing and must not
    // report the loss again.
    const std::vector<std::vector<bool>> litAfter = {
        {true, true, false}, {true, false, false}, {false, false, false}, {false, false, false}};
    for (size_t call = 0; call < litAfter.size(); ++call) {
        SCOPED_TRACE(call);
        hearts->DecreaseHart();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(HeartLit(hearts, i), litAfter[call][static_cast<size_t>(i)]) << i;
        }
        // Index 2 is the third loss, the one that takes the last heart; the count stays at 1
        // afterwards.
        EXPECT_EQ(lost, call >= 2 ? 1 : 0);
    }
    EXPECT_EQ(hearts->curHartNum, 0);
    EXPECT_TRUE(hearts->isLose());
    EXPECT_EQ(hearts->hartUis[0]->GetComponent<engine::Image>()->color(),
              game::ActivityHartUiControl::LostHeartColor());
}

TEST_F(ActivityFrameTest, StartResetsTheFrameAndInputNeedsPlayWithoutPopups) {
    auto* bar = MakeBar();
    auto* hearts = MakeHearts(2);
    // Both values are set wrong before the first frame, so only a reset made by the activity's
    // start can bring them to 2 hearts and 0 points.
    hearts->curHartNum = 0;
    bar->curValue = 50.0f;
    auto* activity = engine::GameObject::Create("Activity")->AddComponent<game::ActivityBase>();
    activity->fillBar = engine::Ref<game::ActivityFillBar>(bar);
    activity->heartUiControl = engine::Ref<game::ActivityHartUiControl>(hearts);
    StepFrames(1);
    EXPECT_FLOAT_EQ(bar->curValue, 0.0f);
    EXPECT_EQ(hearts->curHartNum, 2);
    EXPECT_FALSE(activity->canOperate());

    activity->curStatus = game::GameStatus::Play;
    EXPECT_TRUE(activity->canOperate());
    AddPopupTemplate("ActivityTestPopup");
    game::ComPopupBase* popup = game::ComPopupManager::Instance()->ShowPopupWithBase("ActivityTestPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(activity->canOperate());
    // The activity takes input again once the popup is closed and a frame has passed.
    popup->CloseWithoutAnimation();
    StepFrames(1);
    EXPECT_TRUE(activity->canOperate());
    activity->curStatus = game::GameStatus::Lose;
    EXPECT_FALSE(activity->canOperate());
}

// Both references stay empty here, so the start has to cope without them. The base sequence leaves
// the status at PrepareStart; moving on to Play is up to an activity's own sequence, as the hay
// stacking does.
TEST_F(ActivityFrameTest, AnActivityWithoutBarOrHeartsStartsAndItsBaseSequenceLeavesTheState) {
    auto* activity = engine::GameObject::Create("BareActivity")->AddComponent<game::ActivityBase>();
    StepFrames(1);
    activity->StartCoroutine(activity->PrepareStartGame());
    StepFrames(1);
    EXPECT_EQ(activity->curStatus, game::GameStatus::PrepareStart);
    EXPECT_FALSE(activity->canOperate());
}

} // namespace
