// The binder operations over the shared binder (ReBind, Wire, SafeBind) and the game context's own
// bindings next to a first context.
#include "framework/kernel/injection/BaseContext.h"
#include "framework/kernel/injection/ICommandBinderExtensions.h"
#include "framework/kernel/injection/ICrossContextInjectionBinderExtensions.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/kernel/injection/SceneStrangeBridge.h"
#include "framework/kernel/scenes/SceneController.h"
#include "platform/AnalyticsService.h"
#include "platform/LpxSignals.h"
#include "platform/NullProviders.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace kerneltest {

using Extensions = fw::ICrossContextInjectionBinderExtensions;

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
        second.reset();
        first.reset();
        hftest::EngineFixture::TearDown();
    }
    std::unique_ptr<inject::Context> first;
    std::unique_ptr<inject::Context> second;
};

TEST_F(ContextExtensionsTest, ReBindOfAnUnboundKeyIsAPlainBindAndOfASharedKeyReplacesIt) {
    Extensions::ReBind<platform::ICrashTools>(second->injectionBinder()).To<platform::NullLpxCrashTools>();
    EXPECT_NE(second->injectionBinder().GetInstance<platform::ICrashTools>(), nullptr);
    EXPECT_EQ(first->injectionBinder().GetBinding<platform::ICrashTools>(), nullptr);

    first->injectionBinder()
        .Bind<platform::IAnalyticsService>()
        .To<platform::NullAnalyticsProvider>()
        .ToSingleton()
        .CrossContext();
    Extensions::ReBind<platform::IAnalyticsService>(second->injectionBinder())
        .To<platform::AnalyticsService>()
        .ToSingleton()
        .CrossContext();
    auto fromFirst = first->injectionBinder().GetInstance<platform::IAnalyticsService>();
    EXPECT_NE(dynamic_cast<platform::AnalyticsService*>(fromFirst.get()), nullptr);
    EXPECT_EQ(fromFirst, second->injectionBinder().GetInstance<platform::IAnalyticsService>());
}

TEST_F(ContextExtensionsTest, WireBindsTheImplementationLocallyAndSharesTheInterface) {
    Extensions::Wire<platform::IAnalyticsService, platform::AnalyticsService>(second->injectionBinder());
    EXPECT_NE(second->injectionBinder().GetInstance<platform::AnalyticsService>(), nullptr);
    EXPECT_EQ(first->injectionBinder().GetBinding<platform::AnalyticsService>(), nullptr);
    EXPECT_NE(first->injectionBinder().GetInstance<platform::IAnalyticsService>(), nullptr);
}

TEST_F(ContextExtensionsTest, SafeBindKeepsTheExistingCommandBinding) {
    auto& commands = first->commandBinder();
    inject::CommandBinding& made = fw::ICommandBinderExtensions::SafeBind<fw::InitDoneSignal>(commands);
    made.To<CountingCommand>();
    inject::CommandBinding& again = fw::ICommandBinderExtensions::SafeBind<fw::InitDoneSignal>(commands);
    EXPECT_EQ(&again, &made);
    again.To<CountingCommand>();
    CountingCommand::runs = 0;
    first->injectionBinder().GetInstance<fw::InitDoneSignal>()->Dispatch();
    EXPECT_EQ(CountingCommand::runs, 2);
}

TEST_F(ContextExtensionsTest, TheGameContextOwnsItsStartSignalAndGameOnlySignalsAndSharesAnalytics) {
    second.reset();
    first->injectionBinder().Bind<fw::StartSignal>().ToSingleton().CrossContext();
    auto game = std::make_unique<fw::GameContext>(engine::GameObject::Create("Game"));
    auto& main = first->injectionBinder();
    auto& own = game->injectionBinder();
    EXPECT_NE(own.GetInstance<fw::StartSignal>(), main.GetInstance<fw::StartSignal>());
    EXPECT_NE(own.GetInstance<platform::RequestGeneralLocalNotificationSignal>(), nullptr);
    EXPECT_EQ(main.GetBinding<platform::RequestGeneralLocalNotificationSignal>(), nullptr);
    EXPECT_EQ(main.GetInstance<platform::IAnalyticsService>(),
              own.GetInstance<platform::IAnalyticsService>());
    game.reset();
}

} // namespace kerneltest

namespace kerneltest {

TEST_F(ContextExtensionsTest, TheSceneBridgeSendsEachStartOfItsSceneWithTheScenesName) {
    second.reset();
    first->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton().CrossContext();
    std::vector<std::string> started;
    first->injectionBinder().GetInstance<fw::StartSceneSignal>()->AddListener(
        [&](const std::string& name) { started.push_back(name); });
    auto* go = engine::GameObject::Create("Scene");
    go->SetActive(false);
    auto* controller = go->AddComponent<fw::SceneController>();
    controller->sceneName = "Stables";
    go->AddComponent<fw::SceneStrangeBridge>();
    go->SetActive(true);
    StepFrames(1);
    started.clear(); // whatever the controller's own start raised
    controller->SceneStarted().Raise();
    controller->SceneStarted().Raise();
    EXPECT_EQ(started, (std::vector<std::string>{"Stables", "Stables"}));
    engine::Object::DestroyImmediate(go);
    fw::SceneController::ResetStaticsForTests();
}

} // namespace kerneltest
