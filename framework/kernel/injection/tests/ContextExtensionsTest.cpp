// The binder operations over the shared binder (ReBind, Wire, SafeBind) and the game context's own
// bindings next to a first context.
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/BaseContext.h"
#include "framework/kernel/injection/ICommandBinderExtensions.h"
#include "framework/kernel/injection/ICrossContextInjectionBinderExtensions.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/kernel/injection/SceneStrangeBridge.h"
#include "framework/kernel/scenes/SceneController.h"
#include "framework/services/ads/tests/FakeLocations.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/platform/NullProviders.h"
#include "framework/services/platform/PlatformBridges.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/inject/Context.h"
#include "studio/core/data/LaunchTimeListener.h"
#include "studio/core/data/MirraGlobalData.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/base/ProvidedStandIn.h"

#include <gtest/gtest.h>

namespace kerneltest {

using Extensions = fw::ICrossContextInjectionBinderExtensions;

// Counts its runs in a static, because the command binder is given only the type and the test
// never holds an instance. The count outlives a test, so it has to be set to zero before a
// dispatch is measured.
class CountingCommand : public inject::Command {
public:
    void Execute() override { ++runs; }
    static inline int runs = 0;
};

class ContextExtensionsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        first = std::make_unique<inject::Context>(engine::GameObject::Create("First"));
        second = std::make_unique<inject::Context>(engine::GameObject::Create("Second"));
    }
    void TearDown() override {
        // Released in the reverse order of creation, and both before the engine fixture, under
        // which their game objects were created.
        second.reset();
        first.reset();
        hftest::EngineFixture::TearDown();
    }
    std::unique_ptr<inject::Context> first;
    std::unique_ptr<inject::Context> second;
};

TEST_F(ContextExtensionsTest, ReBindOfAnUnboundKeyIsAPlainBindAndOfASharedKeyReplacesIt) {
    // No CrossContext here, so the new binding stays in the second context. The first is then
    // asked for a binding, not an instance, because the question is only whether one exists there.
    Extensions::ReBind<fw::ICrashTools>(second->injectionBinder()).To<fw::NullLpxCrashTools>();
    EXPECT_NE(second->injectionBinder().GetInstance<fw::ICrashTools>(), nullptr);
    EXPECT_EQ(first->injectionBinder().GetBinding<fw::ICrashTools>(), nullptr);

    // Shares the null provider from the first context, so that the ReBind below, made from the
    // other context, has a shared binding to replace.
    first->injectionBinder()
        .Bind<fw::IAnalyticsService>()
        .To<fw::NullAnalyticsProvider>()
        .ToSingleton()
        .CrossContext();
    Extensions::ReBind<fw::IAnalyticsService>(second->injectionBinder())
        .To<fw::AnalyticsService>()
        .ToSingleton()
        .CrossContext();
    // Resolved through the context that did not rebind, which shows that the shared binding itself
    // was replaced. The cast tells the real service from NullAnalyticsProvider, which would be
    // non-null as well.
    auto fromFirst = first->injectionBinder().GetInstance<fw::IAnalyticsService>();
    EXPECT_NE(dynamic_cast<fw::AnalyticsService*>(fromFirst.get()), nullptr);
    EXPECT_EQ(fromFirst, second->injectionBinder().GetInstance<fw::IAnalyticsService>());
}

TEST_F(ContextExtensionsTest, WireBindsTheImplementationLocallyAndSharesTheInterface) {
    // The interface comes first and the implementation second. The implementation can be found
    // only through the second binder, while the interface resolves from the first context too.
    Extensions::Wire<fw::IAnalyticsService, fw::AnalyticsService>(second->injectionBinder());
    EXPECT_NE(second->injectionBinder().GetInstance<fw::AnalyticsService>(), nullptr);
    EXPECT_EQ(first->injectionBinder().GetBinding<fw::AnalyticsService>(), nullptr);
    EXPECT_NE(first->injectionBinder().GetInstance<fw::IAnalyticsService>(), nullptr);
}

TEST_F(ContextExtensionsTest, SafeBindKeepsTheExistingCommandBinding) {
    auto& commands = first->commandBinder();
    inject::CommandBinding& made = fw::ICommandBinderExtensions::SafeBind<fw::InitDoneSignal>(commands);
    made.To<CountingCommand>();
    inject::CommandBinding& again = fw::ICommandBinderExtensions::SafeBind<fw::InitDoneSignal>(commands);
    // Compares addresses, since a second binding object for the same signal would sit elsewhere.
    EXPECT_EQ(&again, &made);
    // Adds to the list of the existing binding instead of replacing it: the same command is now
    // bound twice, so one Dispatch brings runs from 0 to 2.
    again.To<CountingCommand>();
    CountingCommand::runs = 0;
    // The test never binds the signal in the injection binder itself; it bound it only through the
    // command binder.
    first->injectionBinder().GetInstance<fw::InitDoneSignal>()->Dispatch();
    EXPECT_EQ(CountingCommand::runs, 2);
}

TEST_F(ContextExtensionsTest, TheGameContextOwnsItsStartSignalAndGameOnlySignalsAndSharesAnalytics) {
    // Leaves the game context with the first context as its only neighbour.
    second.reset();
    // Shared before the game context is made, so a common StartSignal is already on offer. The
    // game context must still answer with a different instance of its own.
    first->injectionBinder().Bind<fw::StartSignal>().ToSingleton().CrossContext();
    auto game = std::make_unique<fw::GameContext>(engine::GameObject::Create("Game"));
    auto& main = first->injectionBinder();
    auto& own = game->injectionBinder();
    EXPECT_NE(own.GetInstance<fw::StartSignal>(), main.GetInstance<fw::StartSignal>());
    EXPECT_NE(own.GetInstance<fw::RequestGeneralLocalNotificationSignal>(), nullptr);
    EXPECT_EQ(main.GetBinding<fw::RequestGeneralLocalNotificationSignal>(), nullptr);
    // Both binders must give the same object, although the test binds no analytics service in the
    // first context.
    EXPECT_EQ(main.GetInstance<fw::IAnalyticsService>(),
              own.GetInstance<fw::IAnalyticsService>());
    game.reset();
}

} // namespace kerneltest

namespace kerneltest {

// Records what the analytics service hands the SDK's analytics.
class RecordingEventSink : public fw::IAnalyticsEventSink {
public:
    // Joins name and target number, so "levelStart" with targets 2 is kept as "levelStart@2". The
    // parameters and the flag are dropped.
    void LogEvent(std::int64_t targets, const std::string& eventName, const Parameters&, bool) override {
        sent.push_back(eventName + "@" + std::to_string(targets));
    }
    // The prefix keeps ends apart from starts in the one list, which also preserves their order.
    void EndLogEvent(const std::string& eventName, const Parameters&) override {
        sent.push_back("end " + eventName);
    }
    std::vector<std::string> sent;
};

TEST_F(ContextExtensionsTest, TheAnalyticsServiceSendsThroughTheRegisteredSinkAndWithoutOneOnlyLogs) {
    auto recording = std::make_unique<RecordingEventSink>();
    // A plain pointer for reading the results. The unique_ptr stays the owner and is declared
    // outside the block, so the sink outlives its registration.
    RecordingEventSink* sink = recording.get();
    fw::AnalyticsService analytics;
    {
        // The braces limit the life of this registration, so that the next block can put a null
        // one in its place.
        const base::ProvidedStandIn<fw::IAnalyticsEventSink> standIn(recording.get());
        analytics.LogEvent("levelStart", {}, false);
        analytics.EndLogEvent("levelStart", {});
        EXPECT_EQ(sink->sent, (std::vector<std::string>{"levelStart@2", "end levelStart"}));
    }
    {
        // With no sink to send to, the event must still become the last event and appear in the
        // log, which the checks after the block confirm.
        const base::ProvidedStandIn<fw::IAnalyticsEventSink> none(nullptr);
        analytics.LogEvent("levelEnd", {}, false);
    }
    EXPECT_EQ(analytics.LastEvent(), "levelEnd");
    ExpectLogContains("AnalyticsService.LogEvent: levelEnd targets 2");
}

TEST_F(ContextExtensionsTest, TheSceneBridgeSendsEachStartOfItsSceneWithTheScenesName) {
    second.reset();
    first->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton().CrossContext();
    std::vector<std::string> started;
    first->injectionBinder().GetInstance<fw::StartSceneSignal>()->AddListener(
        [&](const std::string& name) { started.push_back(name); });
    auto* go = engine::GameObject::Create("Scene");
    // Kept inactive until the scene name is set and the bridge is added, so both are in place when
    // the object is activated.
    go->SetActive(false);
    auto* controller = go->AddComponent<fw::SceneController>();
    controller->sceneName = "Stables";
    go->AddComponent<fw::SceneStrangeBridge>();
    go->SetActive(true);
    StepFrames(1);
    started.clear(); // whatever the controller's own start raised
    // Raised twice on purpose: a bridge that forwarded only the first start would leave one
    // "Stables" in the list instead of two.
    controller->SceneStarted().Raise();
    controller->SceneStarted().Raise();
    EXPECT_EQ(started, (std::vector<std::string>{"Stables", "Stables"}));
    engine::Object::DestroyImmediate(go);
    // The controller keeps static state, which would otherwise reach the tests that run later in
    // the same process.
    fw::SceneController::ResetStaticsForTests();
}

} // namespace kerneltest

namespace kerneltest {

// The game context next to a main context that binds what the framework shares: the game's own
// rows (its rewarded-video signal, filled in by the game layer), the launch-time listener and the
// game's session-start command on the shared session-start signal.
class GameContextRowsTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        main_ = std::make_unique<inject::Context>(engine::GameObject::Create("Main"));
        auto& b = main_->injectionBinder();
        b.Bind<fw::StartSignal>().ToSingleton().CrossContext();
        b.Bind<fw::LpxSessionStartSignal>().ToSingleton().CrossContext();
        // The fixture keeps ownership of db, and the binding only points to it. The database must
        // therefore outlive both contexts, which is why TearDown calls the base class last.
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get())).CrossContext();
        b.Bind<fw::SyncStatesSignal>().ToSingleton().CrossContext();
        b.Bind<fw::SettingsStateModel>().ToSingleton().CrossContext();
        b.Bind<fw::SyncConfigsSignal>().ToSingleton().CrossContext();
        b.Bind<fw::GeneralParameterConfigModel>().ToSingleton().CrossContext();
        b.Bind<fw::RequestBannersSignal>().ToSingleton().CrossContext();
        // Held by the fixture as well as by the binding, so that a test can look at the handles
        // the game's command opened.
        locations_ = std::make_shared<adstest::FakeLocationManager>();
        b.Bind<fw::ILocationManager>()
            .ToValue(std::static_pointer_cast<fw::ILocationManager>(locations_))
            .CrossContext();
        engine::PlayerPrefs::SetInt("TimesLaunched", 2); // past the first session
        // Made last, when the shared bindings and the stored launch count are already in place.
        game_ = std::make_unique<fw::GameContext>(engine::GameObject::Create("Game"));
    }
    void TearDown() override {
        // The flag is static and survives the fixture, so it is put back before the next test.
        studio::MirraGlobalData::set_GamePlayIsStarted(false);
        game_.reset();
        main_.reset();
        GameDbTest::TearDown();
    }
    std::unique_ptr<inject::Context> main_;
    std::unique_ptr<fw::GameContext> game_;
    std::shared_ptr<adstest::FakeLocationManager> locations_;
};

TEST_F(GameContextRowsTest, TheGameContextAnswersItsOwnRvStatusSignalAndSharesTheLaunchTimeListener) {
    auto& main = main_->injectionBinder();
    auto& own = game_->injectionBinder();
    auto rvStatus = own.GetInstance<game::UpdateRvStatusSignal>();
    ASSERT_NE(rvStatus, nullptr);
    EXPECT_EQ(own.GetInstance<game::UpdateRvStatusSignal>(), rvStatus) << "one instance";
    EXPECT_EQ(main.GetBinding<game::UpdateRvStatusSignal>(), nullptr) << "the main context never sees it";

    // SetUp binds no listener in the main context, so the answer has to come from a shared
    // binding. The null check goes first because two null pointers would also compare equal.
    auto listener = main.GetInstance<fw::ILaunchTimeListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener, own.GetInstance<fw::ILaunchTimeListener>());
    EXPECT_EQ(listener.get(), static_cast<fw::ILaunchTimeListener*>(studio::LaunchTimeListener::Instance()));
}

TEST_F(GameContextRowsTest, TheSharedSessionStartSignalRunsTheGamesCommandOnlyOnceGameplayHasStarted) {
    auto signal = main_->injectionBinder().GetInstance<fw::LpxSessionStartSignal>();
    // The rest of the test depends on this: a dispatch on the main context's signal can reach the
    // game's command only if both contexts hold the same object.
    ASSERT_EQ(signal, game_->injectionBinder().GetInstance<fw::LpxSessionStartSignal>());

    studio::MirraGlobalData::set_GamePlayIsStarted(false);
    signal->Dispatch();
    EXPECT_FALSE(LogContains("ShowSessionStartCommand: Attempting")) << "the cover page has not started play";
    EXPECT_TRUE(locations_->handles.empty());

    // The same signal is sent again with only the flag changed, so the flag must be read at each
    // dispatch and not when the command is bound.
    studio::MirraGlobalData::set_GamePlayIsStarted(true);
    signal->Dispatch();
    ExpectLogContains("ShowSessionStartCommand: Attempting to show start if available");
    // One handle after two dispatches shows that the first was dropped and not postponed. It is an
    // ASSERT because the next line indexes the list.
    ASSERT_EQ(locations_->handles.size(), 1u) << "the session-start placement opens once";
    locations_->handles[0]->Finish(true);
}

} // namespace kerneltest
