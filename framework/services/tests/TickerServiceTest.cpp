/*
 * Drives the ticker service through timers, stopwatches, reward cooldowns and event ends without
 * waiting in real time. The service runs its routines on a scene component supplied by HostRunner,
 * so it advances only when a test steps frames. Most tests use Play, which moves the wall clock
 * and the engine together; some move just one of them to imitate suspension or to show which time
 * counts. Expired timer ids are collected in the order they are announced.
 */
#include "framework/kernel/boot/Module.h"
#include "framework/services/KernelServices.h"
#include "framework/services/TickerService.h"
#include "framework/services/tests/ServiceTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fw::testdata {
namespace {

// Runs the service's routines on a component of a scene object, as the main context's runner does.
class HostRunner : public IRoutineRunner {
public:
    HostRunner() {
        auto* go = engine::GameObject::Create("TickerHost");
        host = engine::Ref<RoutineRunnerBehaviour>(go->AddComponent<RoutineRunnerBehaviour>());
    }
    engine::Coroutine StartCoroutine(engine::Routine routine) override {
        // Once the host component is gone there is nothing to run on, so the caller gets an empty
        // handle and the routine is dropped.
        return host.get() ? host->StartCoroutine(std::move(routine)) : engine::Coroutine{};
    }
    void StopCoroutine(const engine::Coroutine& routine) override {
        if (host.get()) {
            host->StopCoroutine(routine);
        }
    }
    engine::Ref<RoutineRunnerBehaviour> host;
};

class TickerServiceTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        BindTicker();
    }
    // The ticker and what it is injected with; the service itself is built at its first use.
    void BindTicker() {
        // The setting is static and one test switches it to not reachable, so each set-up puts it
        // back to connected.
        engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        binder.Bind<IRoutineRunner>().ToValue(std::make_shared<HostRunner>());
        binder.Bind<TimerLoopCompleteSignal>().ToSingleton();
        binder.Bind<NetworkConnectionChangedSignal>().ToSingleton();
        // Binds a null pointer: the type can be resolved, but there is no dialog service behind
        // it.
        binder.Bind<IGeneralDialogService>().ToValue(std::shared_ptr<IGeneralDialogService>());
        binder.Bind<NetworkCheck>().ToSingleton();
        binder.Bind<EventConfigModel>().ToSingleton();
        binder.Bind<TickerService>().ToSingleton();
        // The ticker is unbound before the models, signal and runner it was built with.
        unbinders.push_back([](inject::InjectionBinder& b) {
            b.Unbind<TickerService>();
            b.Unbind<EventConfigModel>();
            b.Unbind<NetworkCheck>();
            b.Unbind<TimerLoopCompleteSignal>();
            b.Unbind<IRoutineRunner>();
        });
        // An id is added at each announcement, so a looping timer appears once per round.
        Get<TimerLoopCompleteSignal>()->AddListener([this](const std::string& id) { expired.push_back(id); });
    }
    // Game time and the clock move together, a quarter second per frame.
    void Play(double seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off: Play(0.5) gives 2.5, so 2
        // frames, and Play(1) gives 4.
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) {
            // The clock goes first, so a tick in this frame counts the quarter second just added.
            wallClock().Advance(base::TimeSpan::FromSeconds(0.25));
            StepFrames(1, 0.25f);
        }
    }
    // The first call builds the service, which can start the reward timer at once. Whatever that
    // depends on has to be in place before.
    std::shared_ptr<TickerService> Ticker() { return Get<TickerService>(); }
    std::vector<std::string> expired;
};

TEST_F(TickerServiceTest, AOneShotTimerCountsDownAnnouncesOnceAndGoesATickLater) {
    auto ticker = Ticker();
    ticker->StartTimer(3, "bake", false);
    EXPECT_EQ(ticker->TimerCounter("bake"), "0:03");
    Play(1);
    EXPECT_EQ(ticker->TimerCounter("bake"), "0:02");
    EXPECT_EQ(ticker->TimerCounterInSeconds("bake"), "2");
    Play(2);
    // The third second brings the announcement, but the timer stays registered for one more tick.
    EXPECT_EQ(expired, std::vector<std::string>{"bake"});
    EXPECT_TRUE(ticker->IsTimerRunning("bake")) << "it ends at the tick after its expiry";
    Play(1);
    EXPECT_FALSE(ticker->IsTimerRunning("bake"));
    EXPECT_FALSE(ticker->IsTimerRunning("any"));
    // "00:00" is the text for an id without a timer. A timer that has ended but is still
    // registered shows "0:00".
    EXPECT_EQ(ticker->TimerCounter("bake"), "00:00");
    Play(3);
    EXPECT_EQ(expired.size(), 1u);
}

TEST_F(TickerServiceTest, ALoopingTimerAnnouncesEveryRoundAndRestarts) {
    auto ticker = Ticker();
    ticker->StartTimer(2, "loop", true);
    Play(2);
    EXPECT_EQ(expired.size(), 1u);
    EXPECT_EQ(ticker->TimerCounter("loop"), "0:02") << "restarted at its full length";
    // Four more seconds are two more rounds of 2, so the count goes from 1 to 3.
    Play(4);
    EXPECT_EQ(expired.size(), 3u);
    EXPECT_TRUE(ticker->IsTimerRunning("loop"));
    ticker->StopTimer("loop");
    Play(4);
    EXPECT_EQ(expired.size(), 3u);
}

TEST_F(TickerServiceTest, TimeInTheBackgroundCountsAtTheNextTick) {
    auto ticker = Ticker();
    ticker->StartTimer(600, "long", false);
    wallClock().Advance(base::TimeSpan::FromSeconds(125));
    Play(1);
    // 600 - 125 - 1 = 474 seconds, which is 7:54. The 125 seconds passed without a frame and are
    // counted by the first tick after them.
    EXPECT_EQ(ticker->TimerCounter("long"), "7:54");

    // Suspended past the end: the last tick shows the end, not a negative count.
    ticker->StartTimer(60, "short", false);
    wallClock().Advance(base::TimeSpan::FromSeconds(182));
    // Five quarter-second frames hold one tick, so the timer has expired but is not yet removed,
    // and the text is "0:00" rather than "00:00". The clock is 60 - 182 = -122 seconds past the
    // end. The long timer still has time left and announces nothing.
    StepFrames(5, 0.25f);
    EXPECT_EQ(ticker->TimerCounter("short"), "0:00");
    EXPECT_EQ(std::count(expired.begin(), expired.end(), "short"), 1);
}

TEST_F(TickerServiceTest, ANonPositiveLengthExpiresAtOnce) {
    auto ticker = Ticker();
    ticker->StartTimer(0, "now", false);
    // No frame has been played, so the announcement comes from within StartTimer itself.
    EXPECT_EQ(expired, std::vector<std::string>{"now"});
    // Asking for a loop makes no difference here: a negative length is announced once by the call.
    ticker->StartTimer(-5, "past", true);
    EXPECT_EQ(expired.size(), 2u);
}

TEST_F(TickerServiceTest, CounterTexts) {
    struct Case {
        float timeLeft;
        const char* text;
    };
    // Part seconds round up, so 59.2 becomes 60 and shows "1:00", and 0.4 still shows "0:01".
    // Minutes are not carried into hours: 3600 seconds is "60:00".
    for (const Case& c : {Case{125, "2:05"}, Case{59.2f, "1:00"}, Case{0.4f, "0:01"}, Case{0, "0:00"},
                          Case{3600, "60:00"}, Case{61, "1:01"},
                          // Past zero (time away while suspended): ended, never negative.
                          Case{-0.5f, "0:00"}, Case{-1, "0:00"}, Case{-122, "0:00"}}) {
        EXPECT_EQ(TickerService::FormatCounter(c.timeLeft), c.text) << c.timeLeft;
    }
    auto ticker = Ticker();
    // With no timer running, the text depends on the id: two ids have their own, the others share
    // a default.
    EXPECT_EQ(ticker->TimerCounter("energyTimer"), "Full");
    EXPECT_EQ(ticker->TimerCounter("rewardTimer"), " ");
    EXPECT_EQ(ticker->TimerCounter("other"), "00:00");
    EXPECT_EQ(ticker->TimerCounterInSeconds("energyTimer"), "Full");
    EXPECT_EQ(ticker->TimerCounterInSeconds("rewardTimer"), " ");
    EXPECT_EQ(ticker->TimerCounterInSeconds("other"), "0");
    EXPECT_EQ(ticker->TimeInDays("energyTimer"), "Full");

    // 1500 minutes is 25 hours, shown as one whole day. 90 minutes is less than a day and falls
    // back to the minutes and seconds text.
    ticker->StartTimer(1500 * 60, "days", false);
    ticker->StartTimer(90 * 60, "hours", false);
    EXPECT_EQ(ticker->TimeInDays("days"), "1D left");
    EXPECT_EQ(ticker->TimeInDays("hours"), "90:00");
    EXPECT_FLOAT_EQ(TickerService::GetFloat("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(TickerService::GetFloat("abc"), 0);
    // The whole text has to be a number; the leading 3 is not used on its own.
    EXPECT_FLOAT_EQ(TickerService::GetFloat("3x"), 0);
}

TEST_F(TickerServiceTest, StopThenStartUnderTheSameIdKeepsTheNewTimer) {
    auto ticker = Ticker();
    ticker->StartTimer(10, "t", false);
    // Stops the first timer halfway through a second, so its routine would next be due while the
    // second timer of that id is running.
    Play(0.5);
    ticker->StopTimer("t");
    ticker->StartTimer(5, "t", false);
    Play(2);
    ASSERT_TRUE(ticker->IsTimerRunning("t")) << "the old routine's last tick must not remove the new timer";
    EXPECT_EQ(ticker->TimerCounter("t"), "0:03");
    Play(3);
    // 2 + 3 seconds complete the second timer, and the single entry shows that the first one
    // announced nothing.
    EXPECT_EQ(expired, std::vector<std::string>{"t"});
}

TEST_F(TickerServiceTest, AStartUnderARunningIdReplacesTheRunningTimer) {
    auto ticker = Ticker();
    ticker->StartTimer(3, "t", false);
    Play(2);
    ticker->StartTimer(5, "t", false);
    EXPECT_EQ(ticker->TimerCounter("t"), "0:05");
    // The first timer had 1 second left when it was replaced, so these 2 seconds go past its old
    // end.
    Play(2);
    EXPECT_TRUE(expired.empty()) << "the replaced timer never expires";
    Play(3);
    EXPECT_EQ(expired, std::vector<std::string>{"t"});
    ticker->StartTimer(5, "a", false);
    ticker->StartTimer(5, "b", false);
    ticker->StopAllTimers();
    // Six seconds would be enough for both 5-second timers, so an unchanged count means that they
    // were stopped.
    Play(6);
    EXPECT_EQ(expired.size(), 1u);
    EXPECT_FALSE(ticker->IsTimerRunning("any"));
}

TEST_F(TickerServiceTest, StopwatchesCountRealTime) {
    auto ticker = Ticker();
    EXPECT_EQ(ticker->StopwatchCounter("w"), "-");
    ticker->StartStopwatch("w");
    EXPECT_TRUE(ticker->IsStopwatchRunning("w"));
    // "any" is not the id of a stopwatch but asks whether one is running; here "w" is enough.
    EXPECT_TRUE(ticker->IsStopwatchRunning("any"));
    // Only frames are stepped and the wall clock stands still, so the 1.5 seconds are 3 frames of
    // 0.5 each.
    StepFrames(3, 0.5f);
    EXPECT_EQ(ticker->StopwatchCounter("w"), "1.5");
    ticker->StopStopwatch("w");
    EXPECT_FALSE(ticker->IsStopwatchRunning("any"));
    EXPECT_EQ(ticker->StopwatchCounter("w"), "-");
}

class TickerRewardTest : public TickerServiceTest {
protected:
    void SetUp() override {
        // The ticker starts with the first claim already made.
        ServiceTest::SetUp();
        Row("reward_config", "gifts", R"({"id":"gifts","rewardType":2,"delayType":0,"delays":[4]})");
        // Two gift items share a single delay, so after the first claim the next index is 1 and
        // wraps around to the only entry, 4 hours.
        for (int i = 0; i < 2; ++i) {
            Row("reward_item_config", "g" + std::to_string(i),
                R"({"id":"g)" + std::to_string(i) + R"(","rewardConfigId":"gifts","index":)" + std::to_string(i) +
                    R"(,"weight":1,"rewards":[{"type":0,"key":"soft","value":5}]})");
        }
        Get<RewardService>()->CollectReward("gifts");
        // One of the 4 hours has passed when the service is built, which leaves 3 hours, or 10800
        // seconds.
        Advance(1);
        BindTicker();
    }
};

TEST_F(TickerRewardTest, TheGiftsCooldownStartsWithTheServiceAndEndsTheTimer) {
    auto ticker = Ticker();
    EXPECT_FLOAT_EQ(ticker->GetRewardDelayInSeconds(), 14400) << "4 hours; the next index wraps around";
    EXPECT_FLOAT_EQ(ticker->RewardTimerCooldown(), 10800);
    EXPECT_FALSE(ticker->RewardTimerExpired());
    // The test never calls StartTimer: building the service started this timer.
    ASSERT_TRUE(ticker->IsTimerRunning("rewardTimer"));
    EXPECT_EQ(ticker->TimerCounter("rewardTimer"), "180:00");
    Advance(3);
    // The clock already stands at the end of the cooldown; the frames are needed for a tick to
    // notice it.
    Play(1);
    EXPECT_EQ(expired, std::vector<std::string>{"rewardTimer"});
    EXPECT_TRUE(ticker->RewardTimerExpired());
    EXPECT_FLOAT_EQ(ticker->RewardTimerCooldown(), 0);
    // The clock is now almost 6 hours before the claim: 4 hours and a second forward, then 10
    // back.
    Advance(-10);
    EXPECT_TRUE(ticker->RewardTimerExpired()) << "a last claim in the future does not hold the reward back";
}

TEST_F(TickerServiceTest, EventTimersRunToTheEndOfTheEventsConfiguredRow) {
    const base::DateTime now = Get<IServerTime>()->GetLocalTime();
    // The row is built around the current game time: the event began an hour ago and has 90
    // seconds left.
    Row("event_config", "derby",
        R"({"id":"derby","name":"Derby","startTime":")" + (now - base::TimeSpan::FromHours(1)).ToString() +
            R"(","endTime":")" + (now + base::TimeSpan::FromSeconds(90)).ToString() + R"("})");
    auto ticker = Ticker();
    EXPECT_FLOAT_EQ(ticker->EventTimerCooldown("derby"), 90);
    ticker->StartEventTimer("derby");
    EXPECT_EQ(ticker->TimerCounter("derby"), "1:30");
    Play(30);
    EXPECT_EQ(ticker->TimerCounter("derby"), "1:00");
    EXPECT_FLOAT_EQ(ticker->EventTimerCooldown("derby"), 60);

    EXPECT_FLOAT_EQ(ticker->EventTimerCooldown("unknown"), 0);
    ExpectLogContains("Event unknown expired!");
    // An event without a row has no time left. Unlike StartTimer with a length of 0, this neither
    // starts nor announces anything, as the list checked below holds only "derby".
    ticker->StartEventTimer("unknown");
    EXPECT_FALSE(ticker->IsTimerRunning("unknown"));

    // 30 + 60 seconds reach the end of the event. As with other timers, the entry goes one tick
    // later.
    Play(60);
    EXPECT_EQ(expired, std::vector<std::string>{"derby"});
    EXPECT_FLOAT_EQ(ticker->EventTimerCooldown("derby"), 0);
    Play(1);
    EXPECT_FALSE(ticker->IsTimerRunning("derby"));
}

// A game clock a whole minute ahead of the device's, as a server correction may put it.
class AheadServerTime : public LocalServerTime {
public:
    // The offset is read at each call, so a test can move the game clock while a timer is running.
    base::DateTime GetLocalTime() override { return LocalServerTime::GetLocalTime() + offset; }
    base::TimeSpan offset;
};

TEST_F(TickerServiceTest, TheGameClockCountsOnlyWhileTheNetworkCheckReportsAConnection) {
    auto clock = std::make_shared<AheadServerTime>();
    // The clock is exchanged before the first Ticker() call, so that the service is built with
    // this one.
    binder.Unbind<IServerTime>();
    binder.Bind<IServerTime>().ToValue(std::static_pointer_cast<IServerTime>(clock));
    auto ticker = Ticker();
    ticker->StartTimer(600, "online", false);
    clock->offset = base::TimeSpan::FromSeconds(60);
    Play(1);
    // The jump of 60 seconds counts along with the second played: 600 - 60 - 1 = 539, or 8:59.
    EXPECT_EQ(ticker->TimerCounter("online"), "8:59") << "online the server-corrected clock counts";

    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    ticker->StartTimer(600, "offline", false);
    // The game clock jumps by another 60 seconds, from 60 to 120 ahead. Counting it would give
    // 8:59 again; the device clock moved by 1 second, hence 9:59.
    clock->offset = base::TimeSpan::FromSeconds(120);
    Play(1);
    EXPECT_EQ(ticker->TimerCounter("offline"), "9:59") << "offline the device clock counts";
}

} // namespace
} // namespace fw::testdata
