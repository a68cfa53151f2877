/*
 * Checks the life of a single tween: start, delay, easing, loops, completion, kill, and control
 * through its handle. Tests create a tween, usually over a Box, move time with Step or with
 * separate scaled and unscaled deltas, and compare the written value with one worked out by hand.
 * Callbacks count or log into local variables, which show the order and how often each fired.
 * Creating a tween needs a current manager, which the fixture provides; the last test runs without
 * one.
 */
#include "runtime/tween/tests/TweenTestSupport.h"

#include <limits>

namespace tween {
namespace {

using engine::Vector3;
using testing::Box;

class TweenerTest : public testing::TweenFixture {};

TEST_F(TweenerTest, StartsAtTheNextUpdateAndRunsItsDuration) {
    Box box;
    int completes = 0;
    TweenHandle h = box.To(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    // Creating the tween writes nothing; the first value comes with the first update.
    EXPECT_EQ(box.x, 0.0f);
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float e : expected) {
        EXPECT_TRUE(h.IsActive());
        Step(0.25f);
        EXPECT_FLOAT_EQ(box.x, e);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
    // The finished tween is no longer active, yet its handle still reports that it completed.
    EXPECT_TRUE(h.IsComplete());
    Step(0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager.TotalActiveTweens(), 0);
}

TEST_F(TweenerTest, DelayThenDurationFrameByFrame) {
    Box box;
    std::vector<std::string> events;
    box.To(10, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { events.push_back("start x=" + std::to_string(static_cast<int>(box.x))); })
        .OnPlay([&] { events.push_back("play"); })
        .OnComplete([&] { events.push_back("complete"); });
    // Frame times 0.2, 0.4, 0.6 ...: the delay ends inside the third frame, whose remaining 0.1 s plays.
    const float expected[] = {0.0f, 0.0f, 1.0f, 3.0f, 5.0f, 7.0f, 9.0f, 10.0f};
    for (size_t i = 0; i < std::size(expected); ++i) {
        Step(0.2f);
        // In the third frame 0.6 - 0.5 = 0.1 s is left to play, which gives 10 * 0.1 = 1. Each
        // later frame adds 0.2 s, or 2, until the end value caps it.
        EXPECT_NEAR(box.x, expected[i], 1e-4f) << "frame " << i;
        EXPECT_EQ(events.empty(), i < 2) << "frame " << i;
    }
    // The start callback saw x = 0, so it ran before the first value was written, and play follows
    // start.
    EXPECT_EQ(events, (std::vector<std::string>{"start x=0", "play", "complete"}));
}

TEST_F(TweenerTest, DefaultEaseIsOutQuad) {
    Box box;
    box.To(1, 1);
    Step(0.5f);
    // OutQuad is 1 - (1 - t) * (1 - t), so half time gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(box.x, 0.75f);
}

struct LoopCase {
    int loops;
    LoopType type;
    float endValue;
    int stepCompletes;
};

TEST_F(TweenerTest, LoopEndValues) {
    // An even number of yoyo loops ends back at the start and an odd number at the end value.
    // Incremental loops add up, 3 * 10 = 30. A loop count of 0 still plays once.
    const LoopCase cases[] = {
        {3, LoopType::Restart, 10.0f, 3},     {2, LoopType::Yoyo, 0.0f, 2},  {3, LoopType::Yoyo, 10.0f, 3},
        {3, LoopType::Incremental, 30.0f, 3}, {1, LoopType::Yoyo, 10.0f, 1}, {0, LoopType::Restart, 10.0f, 1},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.loops);
        Box box;
        int steps = 0, completes = 0;
        TweenHandle h = box.To(10, 1)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnStepComplete([&] { ++steps; })
                            .OnComplete([&] { ++completes; });
        // 10 s in small steps is well past the longest case of 3 s, so each tween has finished,
        // and a second completion would show.
        Step(0.1f, 100);
        EXPECT_NEAR(box.x, c.endValue, 1e-4f);
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenerTest, YoyoPlaysTheEaseBackwards) {
    Box box;
    box.To(10, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Step(0.25f);
    // InQuad at 0.25 is 0.0625, times 10 is 0.625.
    EXPECT_FLOAT_EQ(box.x, 0.625f);
    Step(1.0f); // 0.25 s into the way back: the same curve, mirrored in time
    // The way back reads the curve at 1 - 0.25 = 0.75, so 0.5625 * 10 = 5.625.
    EXPECT_FLOAT_EQ(box.x, 5.625f);
}

TEST_F(TweenerTest, IncrementalLoopsContinueFromTheLastEnd) {
    Box box;
    box.To(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // Two full loops have added 20, and half of the third adds 5.
    Step(2.5f);
    EXPECT_FLOAT_EQ(box.x, 25.0f);
}

TEST_F(TweenerTest, OneBigStepCrossesEveryLoop) {
    Box box;
    int steps = 0;
    box.To(10, 1).SetLoops(4).OnStepComplete([&] { ++steps; });
    // All four loops end inside this one update, and each still reports its own step.
    Step(100.0f);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(box.x, 10.0f);
}

TEST_F(TweenerTest, UnscaledTweensRunWhileTimeIsFrozen) {
    Box scaled, unscaled;
    scaled.To(10, 1).SetEase(Ease::Linear);
    // Passing true makes the tween follow the second, unscaled delta of the manager's update.
    unscaled.To(10, 1).SetEase(Ease::Linear).SetUpdate(true);
    for (int i = 0; i < 5; ++i) {
        manager.Update(0.0f, 0.25f);
    }
    // The scaled tween has seen no time at all, while the other has had 1.25 s and is done.
    EXPECT_EQ(scaled.x, 0.0f);
    EXPECT_EQ(unscaled.x, 10.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(scaled.x, 5.0f);
}

TEST_F(TweenerTest, KillWithCompleteRunsCompletionThenKillOnce) {
    Box box;
    std::vector<std::string> events;
    TweenHandle h = box.To(10, 2)
                        .OnUpdate([&] { events.push_back("update"); })
                        .OnStepComplete([&] { events.push_back("step"); })
                        .OnComplete([&] { events.push_back("complete"); })
                        .OnKill([&] { events.push_back("kill"); });
    Step(0.5f);
    // Drops the update logged by the step, so the list holds only what the kill itself causes.
    events.clear();
    h.Kill(true);
    EXPECT_EQ(box.x, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "step", "complete", "kill"}));
    // The tween is already dead, so none of these calls may run a callback again.
    h.Kill(true);
    h.Kill();
    h.Complete();
    Step(0.5f);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_FALSE(h.IsActive());
}

// Kill(true) asked from one of the tween's own callbacks, at some step of a 3-loop tween.
struct KillFromCallbackCase {
    const char* name;
    bool fromStepComplete; // else from OnUpdate
    // Compared with Elapsed, which counts over all loops: 3.0 is the end of the third loop of 1 s.
    float killAtElapsed;   // the first callback at or after this time kills
    float stepSize;
};

TEST_F(TweenerTest, KillWithCompleteFromItsOwnCallbacksCompletesOnce) {
    const KillFromCallbackCase cases[] = {
        {"update, mid-loop", false, 0.5f, 0.25f},
        {"update, on the last step", false, 3.0f, 0.5f},
        {"step complete, first loop", true, 1.0f, 0.5f},
        {"step complete, last loop", true, 3.0f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box box;
        int completes = 0, kills = 0;
        TweenHandle h;
        // The handle is captured by reference because it is assigned only afterwards. Completing a
        // tween runs its update and step callbacks too, so this can be entered again from inside
        // the kill; the test expects one completion and one kill even then.
        auto killOnce = [&] {
            if (h.Elapsed() >= c.killAtElapsed && h.IsActive()) {
                h.Kill(true);
            }
        };
        h = box.To(10, 1).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completes; }).OnKill([&] {
            ++kills;
        });
        // The callback is added after the handle is assigned, so the same tween can be set up for
        // either case.
        if (c.fromStepComplete) {
            h.OnStepComplete(killOnce);
        } else {
            h.OnUpdate(killOnce);
        }
        // The smaller step still gives 20 * 0.25 = 5 s, more than the 3 s of all loops.
        Step(c.stepSize, 20);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(kills, 1);
        EXPECT_FLOAT_EQ(box.x, 10.0f);
        EXPECT_TRUE(h.IsComplete());
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(manager.TotalActiveTweens(), 0);
    }
}

TEST_F(TweenerTest, KillWithoutCompleteLeavesTheValue) {
    Box box;
    int completes = 0, kills = 0;
    TweenHandle h =
        box.To(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(0.5f);
    h.Kill();
    Step(1.0f);
    // The value stays where the kill found it, half way, although another second has passed.
    EXPECT_FLOAT_EQ(box.x, 5.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenerTest, KillBeforeTheFirstUpdateNeverTouchesTheValue) {
    Box box;
    box.x = 3.0f;
    TweenHandle h = box.To(10, 1);
    h.Kill(true); // completing a tween that never started still lands on its end
    EXPECT_EQ(box.x, 10.0f);
    Box other;
    TweenHandle g = other.To(10, 1);
    g.Kill();
    Step(0.5f);
    EXPECT_EQ(other.x, 0.0f);
}

TEST_F(TweenerTest, CompleteIgnoresEndlessLoopsAndKillTrueStillKills) {
    Box box;
    int completes = 0;
    TweenHandle h = box.To(10, 1).SetLoops(-1).OnComplete([&] { ++completes; });
    Step(0.5f);
    // An endless tween has no end to jump to, so this call leaves it running.
    h.Complete();
    EXPECT_TRUE(h.IsActive());
    h.Kill(true);
    EXPECT_FALSE(h.IsActive());
    // Kill(true) ends the endless tween without reporting a completion.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(h.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenerTest, PausePlayRestartGoto) {
    Box box;
    int plays = 0, pauses = 0, starts = 0;
    TweenHandle h =
        box.To(10, 1).SetEase(Ease::Linear).OnPlay([&] { ++plays; }).OnPause([&] { ++pauses; }).OnStart([&] {
            ++starts;
        });
    Step(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // A full second passes while paused and must not count.
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(box.x, 2.5f);
    h.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(box.x, 5.0f);
    // Elapsed holds only the two steps that were played, 0.25 + 0.25.
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
    h.Restart();
    // Restart writes the start value at once, without waiting for an update.
    EXPECT_EQ(box.x, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(box.x, 2.5f);
    h.Goto(0.8f);
    // Goto also writes at once: 0.8 s of 1 s gives 8.
    EXPECT_FLOAT_EQ(box.x, 8.0f);
    EXPECT_FALSE(h.IsPlaying()); // Goto pauses unless asked to play
    Step(0.25f);
    EXPECT_FLOAT_EQ(box.x, 8.0f);
    h.Goto(0.2f, true);
    EXPECT_FLOAT_EQ(box.x, 2.0f);
    Step(0.25f);
    // Play goes on from the new position, so 0.2 + 0.25 = 0.45 s gives 4.5.
    EXPECT_FLOAT_EQ(box.x, 4.5f);
    // The restart does not report a second start.
    EXPECT_EQ(starts, 1);
    // Only the explicit Pause is reported; the pause that comes with Goto does not run the
    // callback.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(plays, 3); // first start, Play after the pause, the restart
}

TEST_F(TweenerTest, AutoKillOffKeepsACompletedTweenForRestart) {
    Box box;
    TweenHandle h = box.To(10, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Step(2.0f);
    // The step has passed the end, but without auto kill the tween stays active, merely complete
    // and no longer playing.
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    h.Restart();
    Step(0.5f);
    EXPECT_FLOAT_EQ(box.x, 5.0f);
}

TEST_F(TweenerTest, FromSetsTheStartAtOnce) {
    Box box;
    box.x = 4.0f;
    // Swaps the ends: the tween now runs from 10 to the value the box had, 4. Half way that gives
    // 7.
    box.To(10, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(box.x, 10.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(box.x, 7.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(box.x, 4.0f);

    Box relative;
    relative.x = 4.0f;
    // With true the given value is an offset, so the start becomes 4 + 1 = 5.
    relative.To(1, 1).From(true);
    EXPECT_EQ(relative.x, 5.0f);
}

TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheStart) {
    Box box;
    box.x = 4.0f;
    box.To(3, 1).SetRelative();
    box.x = 6.0f; // the start is read when the tween starts
    Step(2.0f);
    // The offset is added to the 6 found at the start, not to the 4 present when the tween was
    // made.
    EXPECT_FLOAT_EQ(box.x, 9.0f);
}

TEST_F(TweenerTest, ValueTypes) {
    int coins = 0;
    Tween::To([&] { return coins; }, [&](int v) { coins = v; }, 100, 1).SetEase(Ease::Linear);
    Vector3 position;
    Tween::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(2, 4, 6), 1)
        .SetEase(Ease::Linear);
    engine::Color color = engine::Color::black();
    Tween::To([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color::white(), 1)
        .SetEase(Ease::Linear);
    engine::Color faded = engine::Color::red();
    Tween::ToAlpha([&] { return faded; }, [&](engine::Color c) { faded = c; }, 0.0f, 1).SetEase(Ease::Linear);
    engine::Quaternion q;
    Tween::To([&] { return q; }, [&](engine::Quaternion v) { q = v; }, engine::Quaternion::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    engine::Quaternion spun;
    // Takes Euler angles as its end, unlike the quaternion tween above.
    Tween::ToRotation([&] { return spun; }, [&](engine::Quaternion v) { spun = v; }, Vector3(0, 270, 0), 1,
                      RotateMode::Fast)
        .SetEase(Ease::Linear);
    Step(0.255f);
    EXPECT_EQ(coins, 26); // 25.5 rounds to the even neighbour
    // Brings the time to 0.255 + 0.245 = 0.5, so the checks below expect half way values.
    Step(0.245f);
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(position, Vector3(1, 2, 3));
    EXPECT_EQ(color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    // Only the alpha is tweened; the colour channels keep what the getter returned.
    EXPECT_EQ(faded, engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(q, engine::Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(spun, engine::Quaternion::Euler(0, -45, 0)); // the short way round to 270 is backwards
}

TEST_F(TweenerTest, CustomEases) {
    Box curve, function;
    // The curve covers times 0 to 2, so half of the tween reads it at time 1, where its value is
    // 0.5.
    curve.To(10, 1).SetEase(engine::AnimationCurve::Linear(0, 0, 2, 1));
    function.To(10, 1).SetEase([](float t) { return t * t * t; });
    Step(0.5f);
    EXPECT_FLOAT_EQ(curve.x, 5.0f); // the curve's time span is stretched over the tween
    // 0.5 cubed is 0.125, times 10 is 1.25.
    EXPECT_FLOAT_EQ(function.x, 1.25f);
}

TEST_F(TweenerTest, TimeScaleOfOneTween) {
    Box box;
    box.To(10, 1).SetEase(Ease::Linear).SetTimeScale(2.0f);
    // At double speed 0.25 s counts as 0.5 s.
    Step(0.25f);
    EXPECT_FLOAT_EQ(box.x, 5.0f);
}

TEST_F(TweenerTest, ZeroDurationCompletesOnTheFirstUpdate) {
    Box box;
    int completes = 0;
    box.To(10, 0).OnComplete([&] { ++completes; });
    // Even with no duration, nothing is written before the first update.
    EXPECT_EQ(box.x, 0.0f);
    Step(0.016f);
    EXPECT_EQ(box.x, 10.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenerTest, ASetterThatThrowsKillsItsTweenWithALog) {
    int kills = 0;
    TweenHandle h =
        Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("target is gone"); }, 1.0f, 1)
            .OnKill([&] { ++kills; });
    Box other;
    // Created after the failing tween, so it shows that the exception does not stop the rest of
    // the update.
    other.To(10, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(other.x, 5.0f);
    // Fatal on purpose, because back() must not be called on an empty vector.
    ASSERT_FALSE(log->lines.empty());
    EXPECT_NE(log->lines.back().find("target is gone"), std::string::npos);
}

TEST_F(TweenerTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    Box box;
    box.To(10, 1).SetEase(Ease::Linear).OnUpdate([] { throw std::runtime_error("bad callback"); });
    Step(0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(box.x, 10.0f);
    // One line for each of the two updates: the callback is kept and called again after it has
    // thrown.
    EXPECT_EQ(log->lines.size(), 2u);
}

TEST_F(TweenerTest, LinkKillsTheTweenWhenItsObjectIsGone) {
    Box box;
    bool alive = true;
    int kills = 0;
    box.To(10, 1).SetEase(Ease::Linear).SetLink([&] { return alive; }).OnKill([&] { ++kills; });
    Step(0.5f);
    alive = false;
    // The value must stay at the 5 of the previous step, so the link is checked before anything is
    // written.
    Step(0.25f);
    EXPECT_FLOAT_EQ(box.x, 5.0f);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenerTest, HandlesOutliveTheirTweensAndTheManager) {
    TweenHandle h;
    EXPECT_FALSE(h.IsActive());
    h.Kill(true); // empty handle: nothing happens
    {
        TweenManager local;
        local.MakeCurrent();
        Box box;
        // The tween lands in the local manager, as that one is current at this point.
        h = box.To(1, 1);
        local.Update(0.1f, 0.1f);
        EXPECT_TRUE(h.IsActive());
    }
    // Destroying the local manager makes the fixture's manager current again.
    EXPECT_EQ(TweenManager::Current(), &manager);
    EXPECT_FALSE(h.IsActive());
    // The handle outlived both tween and manager, so these calls must do nothing and not reach for
    // either.
    h.Kill(true);
    h.Restart();
}

TEST(TweenWithoutManagerTest, MakingATweenIsAProgrammingErrorAndGroupControlIsANoOp) {
    // This test uses no fixture, so nothing has made a manager current.
    ASSERT_EQ(TweenManager::Current(), nullptr);
    float x = 0.0f;
    EXPECT_THROW(Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1), std::logic_error);
    // Group control reports 0 or false where creating a tween throws, so cleanup code may call it
    // with no manager around.
    EXPECT_EQ(Tween::Kill(&x), 0);
    EXPECT_EQ(Tween::KillAll(), 0);
    EXPECT_FALSE(Tween::IsTweening("id"));
}

} // namespace
} // namespace tween
