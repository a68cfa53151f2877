/*
 * Checks how a sequence places its children on a timeline and plays them back. Tests build tweens
 * over Box values, hand them to a SequenceHandle and then step the fixture's manager, which drives
 * the sequence, and the sequence drives its children. Values are compared at chosen times, while
 * callbacks append names to a shared event list whose order is compared as a whole. Building has
 * to be finished before the first update, since a started sequence takes no more children.
 */
#include "runtime/tween/tests/TweenTestSupport.h"

namespace tween {
namespace {

using testing::Box;

class SequenceTest : public testing::TweenFixture {
protected:
    // A linear tween of `box` that logs its start and completion.
    TweenHandle Logged(Box& box, const std::string& name, float end, float duration) {
        // The box is captured by reference and has to outlive the tween. The name is copied,
        // because the parameter may refer to a temporary that is gone when the callback runs.
        return box.To(end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name, &box] { events.push_back(name + " start at " + std::to_string(box.x)); })
            .OnComplete([this, name] { events.push_back(name + " complete"); });
    }
    TweenCallback Mark(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinIntervalCallbackTiming) {
    Box a, b;
    SequenceHandle s = Tween::Sequence();
    s.Append(Logged(a, "A", 1, 1))     // 0 .. 1
        .AppendInterval(0.5f)          // 1 .. 1.5
        .AppendCallback(Mark("cb"))    // 1.5
        .Append(Logged(a, "A2", 3, 1)) // 1.5 .. 2.5, starts from A's end
        .Join(Logged(b, "B", 5, 0.5f)) // 1.5 .. 2
        .OnComplete(Mark("seq complete"));
    // The length is 1 + 0.5 + 1 = 2.5. The joined tween starts with A2 at 1.5 and ends at 2, so it
    // adds nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    const struct {
        float a, b;
    } frames[] = {{0.25f, 0}, {0.5f, 0},    {0.75f, 0}, {1, 0},    {1, 0},
                  {1, 0},     {1.5f, 2.5f}, {2, 5},     {2.5f, 5}, {3, 5}};
    // Frame i is checked at time (i + 1) * 0.25. Frame 6 is t = 1.75, a quarter into A2 and half
    // way into B, so a = 1 + 2 * 0.25 = 1.5 and b = 5 * 0.5 = 2.5.
    for (size_t i = 0; i < std::size(frames); ++i) {
        Step(0.25f);
        EXPECT_FLOAT_EQ(a.x, frames[i].a) << "frame " << i;
        EXPECT_FLOAT_EQ(b.x, frames[i].b) << "frame " << i;
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"A start at 0.000000", "A complete", "cb", "A2 start at 1.000000",
                                        "B start at 0.000000", "B complete", "A2 complete", "seq complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneBigStepKeepsTimelineOrder) {
    Box a;
    SequenceHandle s = Tween::Sequence();
    s.Append(Logged(a, "A", 1, 1))
        .AppendCallback(Mark("cb1"))
        .Append(Logged(a, "A2", 3, 1))
        .InsertCallback(0.5f, Mark("cb0.5"))
        .OnComplete(Mark("done"));
    // The step goes far beyond the 2 s timeline, so everything on it has to fire within a single
    // update.
    Step(10.0f);
    EXPECT_FLOAT_EQ(a.x, 3.0f);
    // The callback inserted at 0.5 was added last but fires by its time, before A completes. A2
    // starts at 1 because A has written its end value before A2 reads its start.
    EXPECT_EQ(events, (std::vector<std::string>{"A start at 0.000000", "cb0.5", "A complete", "cb1",
                                                "A2 start at 1.000000", "A2 complete", "done"}));
}

TEST_F(SequenceTest, InsertPrependAndPrependInterval) {
    Box a, b, c;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 1).SetEase(Ease::Linear))          // 0 .. 1, then shifted
        .Insert(0.5f, b.To(1, 1).SetEase(Ease::Linear)) // 0.5 .. 1.5, then shifted
        .PrependInterval(1.0f)                          // everything moves 1 later
        .Prepend(c.To(1, 0.5f).SetEase(Ease::Linear));  // c first, everything else 0.5 later
    // Before the shifts the end is at 1.5, where b stops. Prepending 1 s and then 0.5 s gives 3.0,
    // with a at 1.5 to 2.5 and b at 2 to 3.
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(c.x, 1.0f);
    EXPECT_FLOAT_EQ(a.x, 0.0f);
    Step(1.5f); // t = 2: a is half way, b just started
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    EXPECT_FLOAT_EQ(b.x, 0.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a.x, 1.0f);
    EXPECT_FLOAT_EQ(b.x, 1.0f);
}

TEST_F(SequenceTest, ChildDelayBecomesAnOffset) {
    Box a;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 1).SetEase(Ease::Linear).SetDelay(0.5f));
    // The delay of 0.5 s counts in the length, 0.5 + 1 = 1.5, so at t = 1 the child has played for
    // half its duration.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a.x, 0.5f);
}

TEST_F(SequenceTest, ChildrenLeaveTheManagerAndRefuseDirectControl) {
    Box a;
    TweenHandle child = a.To(1, 1).SetEase(Ease::Linear);
    SequenceHandle s = Tween::Sequence();
    s.Append(child);
    // Two tweens were created, but the appended one is now owned by the sequence and is no longer
    // counted.
    EXPECT_EQ(manager.TotalActiveTweens(), 1);
    // A direct kill of a child is refused and logged, and the child goes on playing as part of the
    // sequence.
    child.Kill();
    EXPECT_TRUE(child.IsActive());
    EXPECT_FALSE(log->lines.empty());
    EXPECT_EQ(Tween::Kill(&a), 0); // group control sees top-level tweens only
    Step(0.5f);
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    // Killing the sequence is what ends its children.
    s.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, BuildingIsRefusedOnceStarted) {
    Box a, b;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 1));
    // The first update starts the sequence, and from here on its timeline is fixed.
    Step(0.1f);
    TweenHandle late = b.To(1, 1);
    s.Append(late);
    // The refused append changes nothing: the length is still that of the first child, and the
    // late tween stays with the manager.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_TRUE(late.IsActive());
    Step(0.1f);
    EXPECT_GT(b.x, 0.0f); // it runs on its own
    // A started tween cannot join a new sequence either.
    SequenceHandle other = Tween::Sequence();
    other.Append(late);
    EXPECT_EQ(other.Duration(), 0.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndTheirCallbacks) {
    Box a;
    int childCompletes = 0, callbacks = 0, steps = 0;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++childCompletes; }))
        .AppendCallback([&] { ++callbacks; })
        .Append(a.To(3, 1).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    // One loop lasts 2 s, so 2.5 s is 0.5 s into the second loop. The value 0.5 shows that the
    // first child begins at 0 again and not at the 3 where the previous loop ended.
    Step(2.5f); // loop 2, half way into the first child
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a.x, 1.0f);
    Step(3.0f);
    EXPECT_FLOAT_EQ(a.x, 3.0f);
    // Three loops run each child and each callback three times, not just in the first pass.
    EXPECT_EQ(childCompletes, 3);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsRunChildrenBackwards) {
    Box a;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 1).SetEase(Ease::Linear))
        .Append(a.To(3, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The way out ends its children at 1 and 3; the way back passes 1 again and finishes at the
    // original 0.
    const float expected[] = {1.0f, 3.0f, 1.0f, 0.0f};
    for (float e : expected) {
        Step(1.0f);
        EXPECT_FLOAT_EQ(a.x, e);
    }
    Box b;
    SequenceHandle t = Tween::Sequence();
    t.Append(b.To(1, 1).SetEase(Ease::Linear))
        .Append(b.To(3, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // At 2.5 s the way back has run 0.5 s, which is timeline position 1.5: half way in the second
    // child, 1 + 2 * 0.5 = 2. One second later the position is 0.5, inside the first child.
    Step(2.5f);
    EXPECT_FLOAT_EQ(b.x, 2.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
}

TEST_F(SequenceTest, NestedSequences) {
    Box a, b;
    SequenceHandle inner = Tween::Sequence();
    inner.Append(a.To(1, 1).SetEase(Ease::Linear)).AppendCallback(Mark("inner cb"));
    SequenceHandle outer = Tween::Sequence();
    outer.AppendInterval(0.5f)
        .Append(inner)
        .Append(b.To(2, 1).SetEase(Ease::Linear))
        .OnComplete(Mark("outer done"));
    // The nested sequence counts with its own length: 0.5 + 1 + 1 = 2.5. It plays from 0.5 to 1.5,
    // so at t = 1 it is half way.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a.x, 1.0f);
    EXPECT_FLOAT_EQ(b.x, 1.0f);
    Step(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner cb", "outer done"}));
}

TEST_F(SequenceTest, KillWithCompleteFinishesEveryChild) {
    Box a, b;
    int kills = 0;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 1).OnKill([&] { ++kills; }))
        .Append(b.To(2, 1).OnKill([&] { ++kills; }))
        .AppendCallback(Mark("last cb"))
        .OnComplete(Mark("complete"))
        .OnKill(Mark("kill"));
    // Stops inside the first child, so the second child and the callback are still ahead when the
    // kill comes.
    Step(0.2f);
    s.Kill(true);
    EXPECT_EQ(a.x, 1.0f);
    EXPECT_EQ(b.x, 2.0f);
    // Completing on kill still runs the callbacks left on the timeline, then the sequence's own
    // completion, and the kill callback last.
    EXPECT_EQ(events, (std::vector<std::string>{"last cb", "complete", "kill"}));
    EXPECT_EQ(kills, 2);
}

TEST_F(SequenceTest, DelayedCallRunsOnUnscaledTimeByDefault) {
    int calls = 0;
    Tween::DelayedCall(1.0f, [&] { ++calls; });
    int scaledCalls = 0;
    Tween::DelayedCall(
        1.0f, [&] { ++scaledCalls; }, false);
    for (int i = 0; i < 3; ++i) {
        // Scaled time stands still while unscaled time reaches 1.2 s in three frames, which passes
        // the 1 s delay of the first call only.
        manager.Update(0.0f, 0.4f);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaledCalls, 0);
}

TEST_F(SequenceTest, EmptySequenceWithOnlyCallbacksCompletesAtOnce) {
    SequenceHandle s = Tween::Sequence();
    // The three callbacks share time 0. Their order comes from how they were added, with the
    // prepended one placed ahead of the others.
    s.AppendCallback(Mark("a")).AppendCallback(Mark("b")).PrependCallback(Mark("first"));
    Step(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "a", "b"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildLoopsCountInItsLength) {
    Box a, b;
    int childSteps = 0;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] {
         ++childSteps;
     })).Append(b.To(1, 1).SetEase(Ease::Linear));
    // Two loops of 0.5 s make the first child 1 s long, so b starts at 1 and the whole takes 2 s.
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(a.x, 0.5f); // on its way back
    Step(0.75f);
    EXPECT_FLOAT_EQ(a.x, 0.0f);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
    EXPECT_EQ(childSteps, 2);
}

TEST_F(SequenceTest, GotoMovesChildrenBothWays) {
    Box a, b;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 1).SetEase(Ease::Linear))
        .Append(b.To(1, 1).SetEase(Ease::Linear))
        .AppendCallback(Mark("end"));
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(a.x, 1.0f);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
    // Moving back to 0.25 takes b out of its range again, so it has to return to its start value
    // as well.
    s.Goto(0.25f);
    EXPECT_FLOAT_EQ(a.x, 0.25f);
    EXPECT_FLOAT_EQ(b.x, 0.0f);
    EXPECT_TRUE(events.empty());
    // Resumes from 0.5; the following 2 s step runs past the end at 2, where the callback fires
    // for the first time.
    s.Goto(0.5f, true);
    Step(2.0f);
    EXPECT_FLOAT_EQ(b.x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, AChildKillingItsSequenceFromOutsideAnUpdateIsSafe) {
    Box a, b;
    // Serves only as a key: its address is the target by which the sequence is found and killed.
    int owner = 0;
    SequenceHandle s = Tween::Sequence();
    s.Append(a.To(1, 1).OnComplete([&] { Tween::Kill(&owner); }))
        .Append(b.To(1, 1))
        .SetTarget(&owner)
        .OnKill(Mark("killed"));
    Step(0.5f);
    s.Complete(); // the first child's callback kills the sequence while it is being completed
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(a.x, 1.0f);
    EXPECT_EQ(b.x, 0.0f);
    // The kill wins over the completion in progress: the second child is not run, and only the
    // kill callback is logged.
    EXPECT_EQ(events, (std::vector<std::string>{"killed"}));
    Step(0.5f);
    EXPECT_EQ(b.x, 0.0f);
}

} // namespace
} // namespace tween
