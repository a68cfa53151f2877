// Tween components: the endless real-time pulse, run counts per wrap mode, disabling mid-run, the
// show-or-hide transition turning around, its 32-component limit and components with nothing to
// animate, world rotation under a rotated parent; and the looping components' timelines.
#include "studio/ui/MirraTweenAlpha.h"
#include "studio/ui/MirraTweenPosition.h"
#include "studio/ui/MirraTweenRotate.h"
#include "studio/ui/MirraTweenScale.h"
#include "studio/ui/MirraTweenShowOrHide.h"
#include "studio/ui/TweenAlpha.h"
#include "studio/ui/TweenPosition.h"
#include "studio/ui/TweenScale.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "testing/engine/EngineFixture.h"

#include "studio/ui/tests/VectorExpect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using studio::MirraTweenShowOrHide;
using studio::MirraTweenWrapMode;

// Frame length handed to the stepping helpers: a 0.5 s run takes 25 frames of 0.02 s. The checks
// below leave room for a frame or two of drift, so a much larger value would push samples outside
// their tolerances.
constexpr float kDt = 0.02f;

class MirraTweenComponentsTest : public hftest::EngineFixture {
protected:
    // An inactive object, so components get their settings before they wake.
    engine::GameObject* MakeInactive(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // Advances game frames of kDt until the given time has passed. Calls add up, so a later check
    // in a test looks at the sum of its earlier steps.
    void Step(float seconds) { StepSeconds(seconds, kDt); }
};

// Loose enough for a frame of drift, yet well under the 0.1 that separates the two ends of the
// default pulse (1 and 1.1), so a wrong end still fails.
constexpr float kTweenTolerance = 0.03f;

TEST_F(MirraTweenComponentsTest, AFreshScaleComponentPulsesOnRealTimeWithoutEnd) {
    // Game time stands still for the whole test, so whatever moves below must be running on
    // unscaled time.
    engine::Time::set_timeScale(0.0f);
    auto* go = engine::GameObject::Create("Pulse");
    // The object is already active, so the component wakes at once with its default settings;
    // nothing else in the test starts the pulse.
    go->AddComponent<studio::MirraTweenScale>();
    StepFrames(1, kDt);
    hftest::ExpectVectorNear(go->transform()->localScale(), {1, 1, 1}, "starts at the from end",
                             kTweenTolerance);
    // Odd legs end at 1.1 and even legs back at 1. Six legs are three full cycles, which rules out
    // a tween that stops after one round trip.
    for (int leg = 1; leg <= 6; ++leg) {
        Step(0.3f);
        const float expected = leg % 2 == 1 ? 1.1f : 1.0f;
        hftest::ExpectVectorNear(go->transform()->localScale(), {expected, expected, expected},
                                 "leg " + std::to_string(leg), 0.02f);
    }
}

TEST_F(MirraTweenComponentsTest, RunsCountedPerWrapMode) {
    struct Case {
        std::string what;
        // Starts the run under test and returns whether a tween really began, which the loop
        // asserts before it measures time.
        std::function<bool(studio::MirraTweenPosition*, std::function<void()>)> play;
        float endsAfter; // seconds of runs of 0.5 s
        Vector3 endsAt;
    };
    // The end time is the number of runs times the 0.5 s tweenTime: two ping-pong legs take 1.0 s
    // and finish back at the from end, while three loop runs take 1.5 s and finish at the to end.
    // Counts 1 and 0 both give one 0.5 s run. A run with reset also lasts 0.5 s but leaves the
    // object at the from end.
    const std::vector<Case> cases = {
        {"ping-pong of 2 legs",
         [](auto* t, auto end) { return t->TweenLoop(false, 2, true, end); },
         1.0f,
         {0, 0, 0}},
        {"ping-pong count 1 is one run",
         [](auto* t, auto end) { return t->TweenLoop(false, 1, true, end); },
         0.5f,
         {10, 0, 0}},
        {"ping-pong count 0 is one run",
         [](auto* t, auto end) { return t->TweenLoop(false, 0, true, end); },
         0.5f,
         {10, 0, 0}},
        {"loop of 3 runs",
         [](auto* t, auto end) { return t->TweenLoop(false, 3, false, end); },
         1.5f,
         {10, 0, 0}},
        {"once with reset",
         [](auto* t, auto end) { return t->TweenOnce(false, true, end); },
         0.5f,
         {0, 0, 0}},
        {"once clamped", [](auto* t, auto end) { return t->TweenOnce(false, false, end); }, 0.5f, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        auto* go = MakeInactive("Mover");
        auto* t = go->AddComponent<studio::MirraTweenPosition>();
        // With the automatic start off, the clock begins at the play call, so endsAfter can be
        // measured from there.
        t->startAutomatically = false;
        t->tweenTime = 0.5f;
        t->tweenEaseType = tween::Ease::Linear;
        // Just the to end is written; the from end keeps its default, which the expected {0, 0, 0}
        // results rely on.
        t->positionRange.set_To({10, 0, 0});
        go->SetActive(true);
        int ends = 0;
        ASSERT_TRUE(c.play(t, [&ends] { ++ends; })) << c.what;
        // The end is bracketed by a sample 0.1 s before it and one 0.1 s after it. For a 0.5 s run
        // these fall at 0.4 s and 0.6 s.
        Step(c.endsAfter - 0.1f);
        EXPECT_EQ(ends, 0) << c.what << ": not before the last run ends";
        Step(0.2f);
        EXPECT_EQ(ends, 1) << c.what;
        hftest::ExpectVectorNear(go->transform()->localPosition(), c.endsAt, c.what, 0.05f);
        // One more second is two run lengths, long enough for an extra run to move the object or
        // call the end action again.
        Step(1.0f);
        EXPECT_EQ(ends, 1) << c.what << ": once only";
        hftest::ExpectVectorNear(go->transform()->localPosition(), c.endsAt, c.what + ", afterwards", 0.05f);
        engine::Object::Destroy(go);
    }
}

TEST_F(MirraTweenComponentsTest, DisablingMidRunStopsWhereItIsAndDropsTheEndAction) {
    auto* go = MakeInactive("Mover");
    auto* t = go->AddComponent<studio::MirraTweenPosition>();
    t->startAutomatically = false;
    t->tweenTime = 1.0f;
    t->tweenEaseType = tween::Ease::Linear;
    t->positionRange.set_To({10, 0, 0});
    go->SetActive(true);
    int ends = 0;
    t->TweenOnce(false, false, [&ends] { ++ends; });
    // Half of a 1 s linear move to 10 puts x near 5; the bounds of 3 and 7 only make sure that the
    // run is neither at its start nor finished.
    Step(0.5f);
    // Disabling ends the run without completing it: x stays put for the next second, the end
    // action is not called, and the tween id goes back to -1, the value for no tween.
    t->set_enabled(false);
    const float stoppedAt = go->transform()->localPosition().x;
    EXPECT_GT(stoppedAt, 3.0f);
    EXPECT_LT(stoppedAt, 7.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, stoppedAt);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(t->m_LastTweenId, -1);
}

TEST_F(MirraTweenComponentsTest, ShowOrHideTurnsAroundMidwayAndCallsOnlyTheLastEndAction) {
    auto* go = MakeInactive("Panel");
    auto* scale = go->AddComponent<studio::MirraTweenScale>();
    // The fader is meant to drive this component, so it must not start a run of its own on waking.
    scale->startAutomatically = false;
    scale->scaleRange.set_From({0, 0, 0});
    scale->scaleRange.set_To({1, 1, 1});
    scale->tweenEaseType = tween::Ease::Linear;
    // Added while the object is still inactive, next to a scale component that already has its
    // range, so waking can put the from look on the object at once.
    auto* fader = go->AddComponent<MirraTweenShowOrHide>();
    go->SetActive(true);
    EXPECT_TRUE(fader->IsHided());
    hftest::ExpectVectorNear(go->transform()->localScale(), {0, 0, 0}, "hidden look", kTweenTolerance);

    int shown = 0, hidden = 0;
    // Between the two resting states the fader is neither shown nor hidden; callers that need to
    // know the direction have to read status().
    fader->Show([&shown] { ++shown; });
    EXPECT_EQ(fader->status(), MirraTweenShowOrHide::Status::Appear);
    EXPECT_FALSE(fader->IsShowed());
    EXPECT_FALSE(fader->IsHided());
    // This has to land inside the transition: far enough for the scale to pass 0.2, but before the
    // end, or the Hide below would have nothing to interrupt.
    Step(0.15f);
    const float midway = go->transform()->localScale().x;
    EXPECT_GT(midway, 0.2f);
    fader->Hide([&hidden] { ++hidden; });
    EXPECT_EQ(fader->status(), MirraTweenShowOrHide::Status::Disappear);
    // Two frames are enough to see the direction. Had Hide first jumped to the full look, the
    // scale would still be above the midway value here.
    StepFrames(2, kDt);
    EXPECT_LT(go->transform()->localScale().x, midway) << "goes back from the current look";
    Step(0.4f);
    EXPECT_TRUE(fader->IsHided());
    EXPECT_EQ(shown, 0) << "the interrupted show's end action is dropped";
    EXPECT_EQ(hidden, 1);
    hftest::ExpectVectorNear(go->transform()->localScale(), {0, 0, 0}, "hidden again", kTweenTolerance);

    // A complete show from rest, after an interrupted one, calls its own end action once; the
    // dropped action of the first Show does not come back with it.
    fader->Show([&shown] { ++shown; });
    Step(0.4f);
    EXPECT_TRUE(fader->IsShowed());
    EXPECT_EQ(shown, 1);
    // No frame passes between this call and the check, so the action has to run inside Show
    // itself.
    fader->Show([&shown] { ++shown; });
    EXPECT_EQ(shown, 2) << "already shown: at once";
    EXPECT_TRUE(fader->IsShowed());
}

TEST_F(MirraTweenComponentsTest, ShowOrHideWithNothingToAnimateArrivesAtOnce) {
    auto* go = MakeInactive("Bare");
    go->AddComponent<studio::MirraTweenAlpha>(); // no image, text or renderer
    auto* fader = go->AddComponent<MirraTweenShowOrHide>();
    go->SetActive(true);
    int shown = 0;
    // No tween can report an end here, so Show has to finish and call the action before it
    // returns. The later 0.5 s makes sure that the action does not come a second time.
    fader->Show([&shown] { ++shown; });
    EXPECT_TRUE(fader->IsShowed());
    EXPECT_EQ(shown, 1);
    Step(0.5f);
    EXPECT_EQ(shown, 1);
}

TEST_F(MirraTweenComponentsTest, ShowOrHideDrivesAtMost32Components) {
    auto* go = MakeInactive("Crowd");
    std::vector<studio::MirraTweenPosition*> tweens;
    // One component more than the limit, so that the last one added is the one left out.
    for (int i = 0; i < 33; ++i) {
        auto* t = go->AddComponent<studio::MirraTweenPosition>();
        t->startAutomatically = false;
        t->tweenEaseType = tween::Ease::Linear;
        // The targets are all different: component i aims at x = i + 1, from 1 up to 33. The
        // resting x therefore tells which component wrote last.
        t->positionRange.set_To({static_cast<float>(i + 1), 0, 0});
        tweens.push_back(t);
    }
    auto* fader = go->AddComponent<MirraTweenShowOrHide>();
    go->SetActive(true);
    int shown = 0;
    fader->Show([&shown] { ++shown; });
    Step(0.5f);
    EXPECT_TRUE(fader->IsShowed());
    // Many tweens end, but the action belongs to the transition as a whole and is called once.
    EXPECT_EQ(shown, 1);
    // All move the one transform: the last tween that ran wins. The 33rd keeps the hidden look,
    // so its to end (33) is never reached; the 32nd's (32) is where the object ends.
    EXPECT_NEAR(go->transform()->localPosition().x, 32.0f, 0.01f);
    EXPECT_EQ(tweens[32]->m_LastTweenId, -1) << "the 33rd never started a tween";
}

TEST_F(MirraTweenComponentsTest, WorldRotationUnderARotatedParent) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    auto* go = engine::GameObject::Create("Child", parent->transform());
    go->SetActive(false);
    auto* t = go->AddComponent<studio::MirraTweenRotate>();
    // The angles below are world angles; the component has to allow for the parent's 90 degrees.
    t->isLocal = false;
    t->startAutomatically = false;
    t->angleRange.set_From({0, 10, 0});
    t->angleRange.set_To({0, 40, 0});
    t->tweenEaseType = tween::Ease::Linear;
    go->SetActive(true);
    // Init puts the from angle on the object without starting a run, so it can be checked before
    // time moves.
    t->Init();
    EXPECT_NEAR(go->transform()->eulerAngles().y, 10.0f, 0.01f);
    // The local angle is the world angle less the parent's: 10 - 90 = -80, which reads as 280 in
    // the range 0 to 360.
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 280.0f, 0.01f);
    t->TweenOnce(false);
    Step(0.5f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 40.0f, 0.05f);
}

// --- The looping components, on game time.

TEST_F(MirraTweenComponentsTest, LoopingScaleGrowsHoldsSnapsAndStopsAtTheStartScale) {
    auto* go = MakeInactive("Grower");
    auto* t = go->AddComponent<studio::TweenScale>();
    t->EndScale = {1.2f, 1.2f, 1.2f};
    go->SetActive(true);
    struct Moment {
        float after; // seconds since the last moment
        float scale;
    };
    // grow 0.5, hold 0.5, snap and grow 0.5, hold...
    const std::vector<Moment> moments = {{0.25f, 1.1f},  {0.27f, 1.2f}, {0.45f, 1.2f},
                                         {0.15f, 1.04f}, {0.45f, 1.2f}, {0.45f, 1.2f}};
    // The steps add up. The fourth moment is at 1.12 s, so 0.12 s into the second growth: 1 + 0.2
    // × 0.12 / 0.5 is about 1.05, which the 0.03 tolerance accepts against 1.04.
    for (std::size_t i = 0; i < moments.size(); ++i) {
        Step(moments[i].after);
        EXPECT_NEAR(go->transform()->localScale().x, moments[i].scale, 0.03f) << "moment " << i;
    }
    // Unlike the position tween stopped mid-run above, this component puts the start scale back
    // when it is disabled.
    go->SetActive(false);
    hftest::ExpectVectorNear(go->transform()->localScale(), {1, 1, 1}, "disabled", kTweenTolerance);
    go->SetActive(true);
    t->m_delaytime = 0.0f;
    // Half of the 0.5 s growth, so 1 + 0.2 × 0.5 = 1.1 again.
    Step(0.25f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.1f, 0.03f) << "starts afresh";
}

TEST_F(MirraTweenComponentsTest, LoopingAlphaResetsTheImageEverySecond) {
    auto* go = MakeInactive("Glow");
    auto* image = go->AddComponent<engine::Image>();
    // A half-transparent grey differs from opaque white in every channel, so the checks below show
    // that the component itself wrote the colour.
    image->set_color(engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    go->AddComponent<studio::TweenAlpha>();
    go->SetActive(true);
    StepFrames(1, kDt); // the wait of no delay ends on the next frame
    EXPECT_EQ(image->color().r, 1.0f) << "opaque white";
    EXPECT_NEAR(image->color().a, 1.0f, 0.05f);
    Step(0.52f);
    EXPECT_NEAR(image->color().a, 0.0f, 0.05f);
    // Brings the total to 0.99 s, just short of the reset.
    Step(0.45f);
    EXPECT_NEAR(image->color().a, 0.0f, 0.05f) << "the faded look holds";
    // At 1.09 s the new fade is less than a tenth of a second old, so alpha is still high.
    Step(0.1f);
    EXPECT_GT(image->color().a, 0.8f) << "reset after a second";
}

TEST_F(MirraTweenComponentsTest, LoopingPositionWithoutTheWayBackRestsAndJumps) {
    auto* go = MakeInactive("Walker");
    auto* t = go->AddComponent<studio::TweenPosition>();
    t->end = {10, 0, 0};
    t->m_bEnableBack = false;
    go->SetActive(true);
    Step(0.52f);
    EXPECT_NEAR(go->transform()->localPosition().x, 10.0f, 0.3f);
    // Brings the total to 0.97 s: the move took the first half second and the rest fills the
    // remainder of the second.
    Step(0.45f);
    EXPECT_NEAR(go->transform()->localPosition().x, 10.0f, 0.01f) << "rests";
    // About 0.07 s into the next move, where x should be near 10 × 0.07 / 0.5 = 1.4.
    Step(0.1f);
    EXPECT_LT(go->transform()->localPosition().x, 3.0f) << "jumped back and moves again";

    // Disabled halfway through a move: the move completes and no other starts.
    Step(0.2f);
    // Disabling this component does not freeze the object, as it does with MirraTweenPosition: the
    // current move still runs to its end point.
    t->set_enabled(false);
    Step(1.5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 10.0f, 0.01f);
    // The start point is written inside the enabling call; no frame passes before the check.
    t->set_enabled(true);
    EXPECT_NEAR(go->transform()->localPosition().x, 0.0f, 0.01f) << "restarts from the start point";
}

} // namespace
