/*
 * Drives the launch-time listener with a hand-moved clock and checks that paused time is not
 * counted. Further tests cover reading it through the framework's interface, the life of its
 * single instance, and two of the store signals. Time passes through realClock().Advance, and
 * pauses come from the engine or from a direct call to the listener.
 */
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/data/LaunchTimeListener.h"
#include "studio/core/data/MirraSignals.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace studio {
namespace {

class LaunchTimeTest : public hftest::EngineFixture {};

TEST_F(LaunchTimeTest, PausesAreLeftOut) {
    LaunchTimeListener* listener = LaunchTimeListener::Instance();
    ASSERT_NE(listener, nullptr);
    const float start = engine::Time::realtimeSinceStartup();
    realClock().Advance(2.0);
    engine().SetApplicationPaused(true);
    realClock().Advance(5.0);
    // A second notice of the same pause does not restart it.
    listener->PauseLaunch();
    realClock().Advance(1.0);
    // Still paused: 8 seconds have passed, but the launch time stands at the 2 seconds before the
    // pause.
    EXPECT_NEAR(listener->LaunchTime(), start + 2.0f, 1e-3);
    engine().SetApplicationPaused(false);
    // The pause is 5 + 1 = 6 seconds. Had the second notice restarted it, this would be 1.
    EXPECT_NEAR(listener->totalPause(), 6.0f, 1e-3);
    realClock().Advance(3.0);
    // 2 seconds before the pause and 3 after it give 5, while the real clock has moved 11.
    EXPECT_NEAR(listener->LaunchTime(), start + 5.0f, 1e-3);
    ExpectLogContains("GameLaunchTimeListener->PauseLaunch: pause at time");
    ExpectLogContains("GameLaunchTimeListener->ResumeLaunch: resume at time");
    ExpectLogContains("total  pause 6");
}

TEST_F(LaunchTimeTest, TheFrameworkReadsTheLaunchTimeThroughItsInterface) {
    LaunchTimeListener* listener = LaunchTimeListener::Instance();
    inject::InjectionBinder binder;
    // The existing component is bound as a value, so the injector hands out this one and builds
    // none.
    binder.Bind<fw::ILaunchTimeListener>().ToValue(listener);
    auto launchTime = binder.GetInstance<fw::ILaunchTimeListener>();
    ASSERT_NE(launchTime, nullptr);
    realClock().Advance(2.0);
    EXPECT_FLOAT_EQ(launchTime->LaunchTime(), listener->LaunchTime());
    // The bound sits just under the 2 seconds advanced, to leave room for rounding.
    EXPECT_GT(launchTime->LaunchTime(), 1.9f);
}

TEST_F(LaunchTimeTest, OneInstanceOnAPersistentObject) {
    LaunchTimeListener* listener = LaunchTimeListener::Instance();
    EXPECT_EQ(listener->gameObject()->name(), "Mirrawood.LaunchTimeListener");
    EXPECT_EQ(LaunchTimeListener::Instance(), listener);

    // A second one removes itself and leaves the first in place.
    auto* other = engine::GameObject::Create("Other")->AddComponent<LaunchTimeListener>();
    (void)other;
    // The count is taken after a frame, which gives the second component time to go.
    StepFrames(1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<LaunchTimeListener>().size(), 1u);
    EXPECT_EQ(LaunchTimeListener::Instance(), listener);

    // Once the instance is destroyed (quitting), none is made again.
    engine::Object::DestroyImmediate(listener->gameObject());
    EXPECT_EQ(LaunchTimeListener::Instance(), nullptr);
    // Searching by name as well shows that the Instance call above did not quietly make a new
    // object.
    EXPECT_EQ(engine::GameObject::Find("Mirrawood.LaunchTimeListener"), nullptr);
}

TEST_F(LaunchTimeTest, StoreSignalsAreSharedPerWorld) {
    int updates = 0;
    // Starts at -1, so the 3 can only come from the dispatch.
    int store = -1;
    MirraSignals::updateCurrencySignal().AddListener([&updates] { ++updates; });
    MirraSignals::sceneLockAutoToMiniStore().AddListener([&store](int id) { store = id; });
    MirraSignals::updateCurrencySignal().Dispatch();
    MirraSignals::sceneLockAutoToMiniStore().Dispatch(3);
    // Checked with no frame in between: listeners run inside Dispatch.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(store, 3);
}

} // namespace
} // namespace studio
