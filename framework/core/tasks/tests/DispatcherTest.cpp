/*
 * Checks in which frame a dispatcher component runs the actions posted to it, and what happens
 * when an action throws, posts another one or is sent directly. Posted entries write the current
 * frame into ranAt, and the tests compare it with the frame of the post. A plain factory component
 * shows the contrast: it accepts posts but does not run them.
 */
#include "framework/core/tasks/MonoDispatcher.h"
#include "framework/core/tasks/tests/TaskTestSupport.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace fw {
namespace {

class DispatcherTest : public testsupport::TaskFixture {
protected:
    // Posts `count` entries of the delay; each records the frame it ran in under its number.
    void PostEntries(MonoDispatcher* d, int count, int delay) {
        for (int i = 0; i < count; ++i) {
            // The number runs on across calls, so entries posted in separate batches keep separate
            // keys in ranAt.
            const int id = next++;
            d->Post([this, id] { ranAt[id] = engine::Time::frameCount(); }, delay);
        }
    }
    std::map<int, int> ranAt;
    int next = 0;
};

struct DelayCase {
    int actionsPerIteration;
    int count;
    int delay;
    std::vector<int> frames; // frame (1 = the first step after posting) each entry runs in
};

class DispatcherDelays : public DispatcherTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DispatcherDelays, RunInTheExpectedLoopStep) {
    const DelayCase& c = GetParam();
    auto* d = engine::GameObject::Create("Dispatcher")->AddComponent<MonoDispatcher>();
    d->actionsPerIteration = c.actionsPerIteration;
    const int start = engine::Time::frameCount();
    PostEntries(d, c.count, c.delay);
    // The slowest row is due in frame 3. The extra frames matter because an entry that ran twice
    // would overwrite its frame with a later one.
    StepFrames(6);
    ASSERT_EQ(ranAt.size(), c.frames.size());
    for (int i = 0; i < c.count; ++i) {
        EXPECT_EQ(ranAt[i] - start, c.frames[i]) << "entry " << i;
    }
    EXPECT_EQ(d->ActiveCount(), 0u); // entries that ran are removed
    EXPECT_EQ(d->PendingCount(), 0u);
}

// With 2 actions per iteration, five entries due together spread over frames 1, 1, 2, 2 and 3. A
// value of -1 sets no limit, so three entries all run in frame 1.
INSTANTIATE_TEST_SUITE_P(Delays, DispatcherDelays,
                         ::testing::Values(DelayCase{2, 5, 1, {1, 1, 2, 2, 3}},
                                           DelayCase{-1, 3, 1, {1, 1, 1}}, DelayCase{-1, 1, 3, {3}},
                                           // A delay below 1 would never come due: it runs as 1.
                                           DelayCase{-1, 2, 0, {1, 1}}, DelayCase{-1, 1, -4, {1}}));

// The failing entry sits between two good ones, so the second good one proves that the loop goes
// on after the throw.
TEST_F(DispatcherTest, FailingActionIsLoggedOnceAndTheOthersStillRun) {
    hftest::ExpectEscapedExceptions(); // an action that throws, on purpose
    auto* d = engine::GameObject::Create("Dispatcher")->AddComponent<MonoDispatcher>();
    PostEntries(d, 1, 1);
    d->Post([] { throw std::runtime_error("action broke"); }, 1);
    PostEntries(d, 1, 1);
    StepFrames(3);
    EXPECT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ErrorsContaining("Error in Dispatcher Action: action broke\n Stack Trace:"), 1);
}

// The inner delay counts from the step that posts it: posted in frame 1 with a delay of 1, the
// entry runs in frame 2.
TEST_F(DispatcherTest, ActionPostedByAnActionWaitsForTheNextStep) {
    auto* d = engine::GameObject::Create("Dispatcher")->AddComponent<MonoDispatcher>();
    const int start = engine::Time::frameCount();
    d->Post([&] { d->Post([&] { ranAt[1] = engine::Time::frameCount(); }, 1); }, 1);
    StepFrames(3);
    EXPECT_EQ(ranAt[1] - start, 2);
}

TEST_F(DispatcherTest, SendRunsAtOnceAndPassesErrorsOn) {
    auto* d = factory; // a factory hides the loop, Send still works
    bool ran = false;
    d->Send([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_THROW(d->Send([] { throw std::runtime_error("x"); }), std::runtime_error);
}

TEST_F(DispatcherTest, FactoryWithoutTheLoopNeverRunsPostedEntries) {
    PostEntries(factory, 2, 1);
    StepFrames(3);
    EXPECT_TRUE(ranAt.empty());
}

TEST_F(DispatcherTest, LogsItsStartAndItsEndWhenDebugIsEnabled) {
    // Must come before the component is added, since the start line is logged during AddComponent.
    CoreLogger::set_Enabled(true);
    auto* go = engine::GameObject::Create("Kernel");
    go->AddComponent<MonoDispatcher>();
    EXPECT_TRUE(LogContains("Tasks:dispatcher Kernel starting up!"));
    engine::Object::Destroy(go);
    // Destroy takes effect only at the end of a frame, so the closing line needs this step.
    StepFrames(1);
    EXPECT_TRUE(LogContains("Tasks:dispatcher Kernel going down"));
}

} // namespace
} // namespace fw
