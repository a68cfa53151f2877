/*
 * Runs the framework's commands through a real command binder: a test dispatches a signal, the
 * binder makes the command and injects its services, and the effect is read from the analytics
 * object or from a recording sync service. The fixture keeps its own shared pointers to both, so
 * tests can inspect the very objects the commands received.
 */
#include "framework/data/CurrencyDecreasingCommand.h"
#include "framework/data/CurrencyIncreasingCommand.h"
#include "framework/data/CurrencySignals.h"
#include "framework/data/ReportMaxProgressCommand.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fw {
namespace {

using ::testing::ElementsAre;

// Takes the place of the server sync: connecting succeeds at once, and reported levels are kept in
// the order they arrive.
class RecordingSync : public ISyncService {
public:
    async::Promise<> TryConnectToServer() override { return async::Promise<>::Resolved(); }
    void ReportMaxProgress(int level) override { reported.push_back(level); }
    std::vector<int> reported;
};

// Gives the progress command a signal to run on; the level reached is its only argument.
class NewLevelSignal : public inject::Signal<int> {};

class FrameworkCommandsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        binder.Bind<CurrencyIncreasingSignal>().ToSingleton();
        binder.Bind<CurrencyDecreasingSignal>().ToSingleton();
        binder.Bind<NewLevelSignal>().ToSingleton();
        binder.Bind<fw::AnalyticsService>().ToValue(analytics);
        // The cast gives ToValue a pointer of the interface type the binding is made for, while
        // `sync` keeps the concrete type that has `reported`.
        binder.Bind<ISyncService>().ToValue(std::static_pointer_cast<ISyncService>(sync));
        commands = std::make_unique<inject::CommandBinder>(binder);
        commands->Bind<CurrencyIncreasingSignal>().To<CurrencyIncreasingCommand>();
        commands->Bind<CurrencyDecreasingSignal>().To<CurrencyDecreasingCommand>();
        commands->Bind<NewLevelSignal>().To<ReportMaxProgressCommand>();
    }
    void TearDown() override {
        commands.reset();
        EngineFixture::TearDown();
    }

    inject::InjectionBinder binder;
    std::unique_ptr<inject::CommandBinder> commands;
    std::shared_ptr<fw::AnalyticsService> analytics = std::make_shared<fw::AnalyticsService>();
    std::shared_ptr<RecordingSync> sync = std::make_shared<RecordingSync>();
};

TEST_F(FrameworkCommandsTest, TheCurrencyCommandsRunOnTheWalletSignalsAndSendNoEventOfTheirOwn) {
    GameElementData soft;
    soft.type = GameElementType::Currency;
    soft.key = "soft";
    soft.value = 5;
    binder.GetInstance<CurrencyIncreasingSignal>()->Dispatch(soft);
    binder.GetInstance<CurrencyDecreasingSignal>()->Dispatch(soft);
    // An empty last event means neither command sent anything to analytics. That alone would also
    // hold if the commands never ran, hence the check for errors after it.
    EXPECT_EQ(analytics->LastEvent(), "");
    EXPECT_TRUE(LogMessages(engine::LogType::Error).empty()) << "both commands are made and injected";
}

TEST_F(FrameworkCommandsTest, ReportMaxProgressTellsTheServerTheLevelReached) {
    binder.GetInstance<NewLevelSignal>()->Dispatch(12);
    EXPECT_THAT(sync->reported, ElementsAre(12));
    ExpectLogContains("ReportMaxProgressCommand.Execute : reporting max progress for new level reached - 12");
}

} // namespace
} // namespace fw
