// The whole start: first scene, kernel start-up, injection root, start chain, opening scene.
#include "debug/tools/TestCase.h"
#include "debug/tools/TestSuite.h"
#include "framework/core/collections/ObjectPool.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/core/tasks/ITaskFactory.h"
#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/assets/IAssetManager.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/GameDbModule.h"
#include "framework/kernel/boot/GameInitializer.h"
#include "framework/kernel/boot/Module.h"
#include "framework/kernel/boot/SplashScreen.h"
#include "framework/kernel/injection/GameContextExtensions.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/kernel/injection/StartChainCommands.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "framework/kernel/scenes/ISceneManager.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ConnectionSignals.h"
#include "framework/net/ITeamSyncService.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/SocialSync.h"
#include "framework/net/TeamSyncConnectionHandler.h"
#include "framework/net/TeamSyncService.h"
#include "framework/services/BackButtonService.h"
#include "framework/services/KernelServices.h"
#include "framework/services/NullServices.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/modality/ModalSignals.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/platform/NullProviders.h"
#include "framework/services/platform/PlatformServices.h"
#include "framework/services/publishing/ILgxAnalyticsProvider.h"
#include "framework/services/rateus/RateUsService.h"
#include "framework/services/social/AchievementsButtonView.h"
#include "framework/services/social/LeaderboardButtonView.h"
#include "framework/services/social/SocialService.h"
#include "framework/services/sound/VibrationToggleButtonView.h"
#include "framework/services/store/IStoreManager.h"
#include "framework/services/store/StoreManager.h"
#include "platform/publishing/IAndroidPermissionWrapper.h"
#include "platform/publishing/IAudience.h"
#include "platform/publishing/LpxAndroidPermissionsWrapper.h"
#include "platform/publishing/LpxAudienceProvider.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/GamesServiceSdk.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kerneltest {

// Reports success a frame after Init, like a consent dialog would.
class LatePreInit : public engine::MonoBehaviour, public fw::IApplicationPreInit, public fw::NullService {
    HF_COMPONENT(LatePreInit, "kerneltest::LatePreInit")
public:
    LatePreInit() = default;
    // A copy takes over the configured result but starts with no report pending and with a done
    // event of its own, so subscribers of the source are not carried over.
    LatePreInit(const LatePreInit& o) : engine::MonoBehaviour(o), result(o.result) {}
    fw::AtomicEvent<bool>& Done() override { return done; }
    // Init just sets the flag and the answer comes from a later Update, so the caller has to cope
    // with a result that arrives after Init has returned.
    void Init() override { pending = true; }
    void Update() override {
        if (pending) {
            // Cleared before the event is raised: a handler that calls Init again sets the flag
            // anew, and clearing it afterwards would lose that request.
            pending = false;
            done.Raise(result);
        }
    }
    bool result = true;
    bool pending = false;
    fw::AtomicEvent<bool> done;
};

// Counts how often listeners are added and removed and keeps the value Tag() had inside
// AddListeners, so that a test can compare it with the tag the view has later.
class CountingView : public fw::GameView {
    HF_COMPONENT(CountingView, "kerneltest::CountingView")
    HF_INJECTABLE(CountingView, fw::GameView);

public:
    CountingView() = default;
    // The counters are not copied: a copy starts with zero counts and an empty recorded tag.
    CountingView(const CountingView& o) : fw::GameView(o) {}
    void AddListeners() override {
        ++added;
        tagWhenAdded = Tag();
    }
    void RemoveListeners() override { ++removed; }
    int added = 0;
    int removed = 0;
    std::string tagWhenAdded;
};

// A module whose initialisation never ends.
class StuckModule : public fw::Module {
    HF_COMPONENT(StuckModule, "kerneltest::StuckModule")
public:
    StuckModule() = default;
    StuckModule(const StuckModule& o) : fw::Module(o) {}

protected:
    engine::Routine ModuleInitializer() override {
        for (;;) {
            // The yield hands control back on every pass, so frames go on being stepped while the
            // module stays unfinished. Without it the loop would hang the test.
            co_yield nullptr;
        }
    }
};

} // namespace kerneltest

HF_REGISTER_COMPONENT(kerneltest::LatePreInit)
HF_REGISTER_COMPONENT(kerneltest::CountingView)
HF_REGISTER_COMPONENT(kerneltest::StuckModule)

namespace kerneltest {

// Boots a kernel from an application template made in code. SetUp registers one with just the
// application and the injection root; a test that needs other modules registers its own under the
// same name before it calls FirstScene, which sets the boot going.
class BootTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The application and the logger keep static state, so both are reset before the test as
        // well as after it. Otherwise an earlier boot in the same process could show through.
        fw::GameApplication::ResetStaticsForTests();
        fw::CoreLogger::ResetForTests();
        // Many checks here read the log as their evidence, so logging has to be on.
        fw::CoreLogger::set_Enabled(true);
        // Decides a branch of the start chain: InitCommand may create its debug canvas in
        // development builds only. TearDown resets the setting.
        fw::BuildSettings::set_DevelopmentBuild(true);
        // Handlers present before the boot are counted here, so a test can show that the boot left
        // none behind without assuming that the event starts empty.
        initDoneHandlers_ = fw::GameApplication::InitDone().Count();
        engine::Templates::Register("Framework/Lumora_Application", [] {
            auto* root = engine::GameObject::Create("Lumora_Application");
            root->AddComponent<fw::GameApplication>();
            // The injection root goes on a child of the application's object. The tests later
            // fetch it through the application's module container.
            engine::GameObject::Create("StrangeRoot", root->transform())->AddComponent<fw::StrangeRoot>();
            return root;
        });
        // FirstScene names this scene as the opening scene, so the tests recognise a finished
        // switch by its name.
        engine::SceneRegistry::Register("KernelTestOpening", -1,
                                        [](engine::Scene) { engine::GameObject::Create("Opening"); });
    }
    void TearDown() override {
        engine::SceneRegistry::Unregister("KernelTestOpening");
        engine::Templates::Unregister("Framework/Lumora_Application");
        // The resets follow the base TearDown, so they also wipe whatever it adds to the log or to
        // the application's statics.
        hftest::EngineFixture::TearDown();
        fw::CoreLogger::ResetForTests();
        fw::GameApplication::ResetStaticsForTests();
        fw::BuildSettings::Reset();
    }
    // The first scene's initializer object, made the way a scene builds it.
    engine::GameObject* FirstScene(std::function<void(engine::GameObject*)> extra = {}) {
        // The factory captures extra by value, so it does not depend on the lifetime of the
        // argument the caller passed.
        engine::Templates::Register("KernelTest/Initializer", [extra] {
            auto* go = engine::GameObject::Create("Initializer");
            go->AddComponent<fw::GameInitializer>()->openingScene = "KernelTestOpening";
            // By default extra is an empty std::function, and calling an empty one throws
            // std::bad_function_call.
            if (extra) {
                extra(go);
            }
            return go;
        });
        // The scene gets an instance of the template, not the object the factory built. The name
        // is unregistered straight afterwards, so that a later call can register it with another
        // extra.
        auto* go = engine::Object::Instantiate(engine::Templates::Load("KernelTest/Initializer"));
        engine::Templates::Unregister("KernelTest/Initializer");
        return go;
    }
    // Boots the kernel with the game database and the injection root (and the object pool when
    // asked), the way the program's application template has them; the application, or null.
    fw::GameApplication* BootWithGameDb(bool objectPool = false) {
        // Takes the place of the template from SetUp, so it has to be registered before FirstScene
        // starts the boot.
        engine::Templates::Register("Framework/Lumora_Application", [objectPool] {
            auto* root = engine::GameObject::Create("Lumora_Application");
            root->AddComponent<fw::GameApplication>();
            if (objectPool) {
                // The pool goes on the application's own object, because a test compares the bound
                // pool with the one GetComponent finds there.
                root->AddComponent<fw::ObjectPool>();
            }
            engine::GameObject::Create("GameDb", root->transform())->AddComponent<fw::GameDbModule>();
            engine::GameObject::Create("StrangeRoot", root->transform())->AddComponent<fw::StrangeRoot>();
            return root;
        });
        FirstScene();
        // Thirty frames are a fixed budget, not a wait for an event. Callers therefore check the
        // returned pointer and StrangeServicesInitDone before they go on.
        StepFrames(30);
        return fw::GameApplication::Instance();
    }
    // Gives the index of the first log line that contains the text, so a repeated line counts at
    // its first place. A text that is not found is recorded as a failure and gives the number of
    // lines, which lies past the last index.
    std::size_t Position(const std::string& text) {
        const auto lines = log().Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].message.find(text) != std::string::npos) {
                return i;
            }
        }
        ADD_FAILURE() << "no line contains: " << text;
        return lines.size();
    }
    std::size_t initDoneHandlers_ = 0;
};

// Follows one whole boot through the log, then looks at what it left behind: the active scene, the
// studio's controller, the injected objects and the number of InitDone handlers.
TEST_F(BootTest, BootsToInitDoneRunsTheStartUpInOrderAndOpensTheOpeningScene) {
    bool initDone = false;
    // Subscribed before the first scene exists, so that the event cannot be raised unseen. The
    // handler refers to a local variable and the event outlives this test, hence the token to take
    // it off again.
    const auto token = fw::GameApplication::InitDone().Subscribe([&] { initDone = true; });
    FirstScene();
    StepFrames(30);
    // Besides ending the reference to initDone, this keeps the test's own handler out of the count
    // compared at the end.
    fw::GameApplication::InitDone().Unsubscribe(token);

    EXPECT_TRUE(initDone);
    EXPECT_FALSE(LogContains("GameApplication initialization called twice!"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "KernelTestOpening");
    // The start-up tasks and the start chain, in order.
    const std::vector<std::string> order = {
        "done creating module containers: Done",
        "done finding service providers: Done",
        "done preparing service IConfigurationService",
        "done preparing service IModalityManager",
        "done preparing service IBackButtonService",
        "done preparing service IGeneralDialogService",
        "requesgted non blocking initialization of modules stages -2147483648 to -1",
        "done preparing service IAssetManager: Done; provider is: VexaAssetManager",
        "done preparing service ISceneManager: Done; provider is: VexaSceneManager",
        "requesgted non blocking initialization of modules stages 0 to 0",
        "requesgted non blocking initialization of modules stages 1 to 2147483647",
        "starting module StrangeRoot",
        "LoadBindingsCommand - no provider for ILocationManager",
        "SetupLpxCommand: Execute",
        "InitCommand: Execute",
        "InitCommand: LGX Initialisation is done",
        "MirraMainController: the studio layer takes over",
        "GameApplication succesfully finished Init!",
    };
    // Holds the position of the previous text. Each text must lie at or after it; equal positions
    // pass, as two texts may match the same line. With positions 4, 9 and 7 the third check fails,
    // because 7 is less than 9. EXPECT lets the loop go on, so one run shows the other misplaced
    // texts too.
    std::size_t last = 0;
    for (const auto& text : order) {
        const std::size_t at = Position(text);
        EXPECT_GE(at, last) << text;
        last = at;
    }

    auto* app = fw::GameApplication::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->StrangeServicesInitDone());
    // The studio controller hangs under the kernel and survives the switch.
    bool controllerUnderKernel = false;
    // The result is collected with |=, so one match at whatever depth is enough and later children
    // cannot undo it.
    for (auto* child : app->gameObject()->Descendants(true)) {
        controllerUnderKernel |= child->name() == "MirraMainController";
    }
    EXPECT_TRUE(controllerUnderKernel);

    auto* root = app->ModuleContainer()->Get<fw::StrangeRoot>();
    ASSERT_NE(root, nullptr);
    auto& binder = root->mainContext()->injectionBinder();
    EXPECT_TRUE(binder.GetInstance<fw::GameStateModel>()->GameStarted());
    auto back = binder.GetHandle<fw::IBackButtonService>();
    auto backClass = binder.GetHandle<fw::BackButtonService>();
    // Both keys must lead to one object. The class pointer is cast to the interface first, because
    // the interface part of an object may lie at another address than the object itself.
    EXPECT_EQ(back.get(), static_cast<fw::IBackButtonService*>(backClass.get()));
    // The game root hangs under the injection root.
    EXPECT_EQ(root->gameRoot()->transform()->parent(), root->transform());

    // The chain runs once: a second start signal runs nothing.
    ClearLog();
    // The log was cleared just before, or the line written by the boot itself would still be found
    // below.
    root->mainContext()->SendStartSignal();
    EXPECT_FALSE(LogContains("InitCommand: Execute"));
    // The first scene's InitDone handler left with its scene.
    EXPECT_EQ(fw::GameApplication::InitDone().Count(), initDoneHandlers_);
}

// A connection document broken in one way, each case a fresh process of its own.
struct BrokenConnectionCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores, as GoogleTest demands.
    const char* name;
    std::string text;
    bool unreadable; // the reader logs it; a readable document that is no object is merely empty
};

class BrokenConnectionBootTest : public BootTest,
                                 public ::testing::WithParamInterface<BrokenConnectionCase> {};

// Puts the broken text below a temporary resource root, boots from there, and expects the same end
// as an ordinary start: InitDone raised, the injected services ready and the opening scene active.
TEST_P(BrokenConnectionBootTest, TheStartLogsItAndStillReachesTheOpeningScene) {
    const BrokenConnectionCase& c = GetParam();
    // The resource root is shared by the whole process. It is kept here and put back before the
    // first ASSERT, so a check that ends the test early cannot leave the temporary root in force.
    const std::string previousRoot = engine::Resources::root();
    const auto resources = tempRoot() / "Resources";
    std::filesystem::create_directories(resources / "Framework" / "Config");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the boot can read it.
    std::ofstream(resources / "Framework" / "Config" / "connection.json") << c.text;
    engine::Resources::set_root(resources.string());
    bool initDone = false;
    const auto token = fw::GameApplication::InitDone().Subscribe([&] { initDone = true; });
    FirstScene();
    // Without a readable document the sync is not switched off: the start waits out its sign-in
    // to the default server, which does not answer here, and goes on.
    EXPECT_TRUE(
        StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "KernelTestOpening"; }, 60));
    fw::GameApplication::InitDone().Unsubscribe(token);
    engine::Resources::set_root(previousRoot);

    EXPECT_TRUE(initDone);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "KernelTestOpening");
    EXPECT_TRUE(LogContains("InitCommand: LGX Initialisation is done"));
    EXPECT_TRUE(LogContains("GameApplication succesfully finished Init!"));
    // An equality, so that it checks both ways: NoJson and NestedFarTooDeep must produce this
    // line, while NoObject has unreadable set to false and fails if the line appears.
    EXPECT_EQ(LogContains("the connection configuration cannot be read"), c.unreadable);
    auto* app = fw::GameApplication::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->StrangeServicesInitDone());
}

// The three texts are JSON that breaks off in the middle, 100000 arrays nested in each other
// (200000 characters, well formed but expected to be refused), and a valid array where an object
// belongs. The lambda at the end puts the case's name in the test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenConnectionBootTest,
    ::testing::Values(BrokenConnectionCase{"NoJson", R"({"server":"live:1",)", true},
                      BrokenConnectionCase{"NestedFarTooDeep",
                                           std::string(100000, '[') + std::string(100000, ']'), true},
                      BrokenConnectionCase{"NoObject", R"(["server","live:1"])", false}),
    [](const ::testing::TestParamInfo<BrokenConnectionCase>& info) { return std::string(info.param.name); });

TEST_F(BootTest, ViewsRegisterOnceAndTheFirstSceneLoadReportsTheLoadingTime) {
    FirstScene();
    StepFrames(30);
    auto* root = fw::GameApplication::Instance()->ModuleContainer()->Get<fw::StrangeRoot>();
    ASSERT_NE(root, nullptr);

    // This view is made by hand after the boot and belongs to no template. By the end of the two
    // frames it must have found the game root's context, not the main one, and have its fields
    // injected.
    auto* view = engine::GameObject::Create("View")->AddComponent<CountingView>();
    StepFrames(2);
    // The count has to be exactly 1: a second registration during the two frames would make it 2.
    EXPECT_EQ(view->added, 1);
    // The tag was still empty while AddListeners ran and is there by the end of the frames, so
    // code in AddListeners cannot rely on Tag().
    EXPECT_EQ(view->tagWhenAdded, "");
    EXPECT_EQ(view->Tag(), "CountingView");
    EXPECT_EQ(view->context(), root->gameRoot()->context());
    EXPECT_NE(view->gameStateModel, nullptr);
    engine::Object::DestroyImmediate(view->gameObject());

    // The switch to the opening scene was the first scene load: its loading time went out.
    ExpectLogContains("NullLpxCrashTools.AddBreadCrumb: On FIRST scene loaded: KernelTestOpening");
    auto analytics = root->mainContext()->injectionBinder().GetInstance<fw::AnalyticsService>();
    // This looks at the last event alone, so it holds as long as the boot sends no other event
    // after the loading time. A new start-up event that comes later would make it fail.
    EXPECT_EQ(analytics->LastEvent(), "loadingTime");
    EXPECT_EQ(analytics->LastParameters().count("loadingTime"), 1u);
    ExpectLogContains("FirstSceneLoadedCommand - Scene name :KernelTestOpening");

    // The kernel's pause reaches the shared pause signal.
    int paused = 0;
    root->mainContext()->injectionBinder().GetInstance<fw::GamePausedSignal>()->AddListener(
        [&] { ++paused; });
    // Called directly, in place of a pause from the platform. One call has to give exactly one
    // dispatch of the signal.
    fw::GameApplication::Instance()->OnApplicationPause(true);
    EXPECT_EQ(paused, 1);
}

// StuckModule keeps the start-up from ending. One warning per timeout gives two in 45 seconds if
// the timeout is longer than 15 and at most 22.5 seconds. Steps of 0.1 seconds make about 450
// frames, so a warning per frame would give hundreds.
TEST_F(BootTest, ALateStartUpWarnsOncePerTimeoutNotEveryFrame) {
    engine::Templates::Register("Framework/Lumora_Application", [] {
        auto* root = engine::GameObject::Create("Lumora_Application");
        root->AddComponent<fw::GameApplication>();
        root->AddComponent<StuckModule>();
        return root;
    });
    FirstScene();
    StepSeconds(45.0f, 0.1f);
    int warnings = 0;
    for (const auto& line : log().Lines()) {
        // The comparison is a bool that adds 1 for a line with the text and 0 for one without, so
        // a line counts once even if it held the text twice.
        warnings += line.message.find("timeout in creating GameApplication object") != std::string::npos;
    }
    EXPECT_EQ(warnings, 2);
}

TEST_F(BootTest, InjectionServicesThatNeverGetReadyWarnOncePerTimeout) {
    // No injection root: the modules start at once, but StrangeServicesInitDone is never set.
    engine::Templates::Register("Framework/Lumora_Application", [] {
        auto* root = engine::GameObject::Create("Lumora_Application");
        root->AddComponent<fw::GameApplication>();
        return root;
    });
    bool initDone = false;
    const auto token = fw::GameApplication::InitDone().Subscribe([&initDone] { initDone = true; });
    FirstScene();
    StepSeconds(45.0f, 0.1f);
    // The expected count is the same as with a stuck module, because the wait for the injection
    // services falls under the same timeout. A warning does not end that wait, so InitDone must
    // still not have been raised.
    int warnings = 0;
    for (const auto& line : log().Lines()) {
        warnings += line.message.find("timeout in creating GameApplication object") != std::string::npos;
    }
    fw::GameApplication::InitDone().Unsubscribe(token);
    EXPECT_EQ(warnings, 2);
    EXPECT_FALSE(initDone);
}

// Walks the table that MainContext itself offers. That finds a row that cannot be resolved but not
// a row that is absent, which is what the separate list in kExpectedMainBindings is for.
TEST_F(BootTest, EveryRowOfTheMainBindingTableResolvesOnABootedKernel) {
    fw::GameApplication* app = BootWithGameDb(true);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->StrangeServicesInitDone());
    auto* root = app->ModuleContainer()->Get<fw::StrangeRoot>();
    ASSERT_NE(root, nullptr);
    fw::MainContext& main = *root->mainContext();
    for (const fw::MainContextBinding& row : fw::MainContext::Bindings()) {
        // A key that cannot be resolved shows as an exception. EXPECT_NO_THROW catches it and the
        // loop goes on, so one run names every failing row with its step and key.
        EXPECT_NO_THROW(row.check(main)) << row.step << ": " << row.key;
    }
    auto& b = main.injectionBinder();
    EXPECT_EQ(b.GetInstance<fw::ISyncService>().get(),
              static_cast<fw::ISyncService*>(b.GetInstance<fw::ModelSyncService>().get()));
    EXPECT_EQ(b.GetInstance<fw::IStoreManager>().get(),
              static_cast<fw::IStoreManager*>(b.GetInstance<fw::StoreManager>().get()));
    EXPECT_EQ(b.GetInstance<fw::ObjectPool>().get(), app->GetComponent<fw::ObjectPool>());
    // The scene manager must be the application's own: the binding passes on the kernel's object
    // and does not make a second one.
    EXPECT_EQ(b.GetInstance<fw::ISceneManager>(), app->SharedSceneManager());
    EXPECT_NE(b.GetInstance<fw::IGameDB>(), nullptr);
    // Shared keys are the same instance in the game context; its own start signal is not.
    auto& game = root->gameRoot()->context()->injectionBinder();
    EXPECT_EQ(game.GetInstance<fw::GamePausedSignal>(), b.GetInstance<fw::GamePausedSignal>());
    EXPECT_EQ(game.GetInstance<fw::LpxRestartAppSignal>(),
              b.GetInstance<fw::LpxRestartAppSignal>());
    // Two separate signals, so a listener added to one is not reached by a dispatch of the other.
    EXPECT_NE(game.GetInstance<fw::StartSignal>(), b.GetInstance<fw::StartSignal>());
    // Visibility runs one way here: the game context resolves this model, while the main context
    // has no binding for it, which GetBinding reports as null.
    EXPECT_NE(game.GetInstance<studio::MirraGlobalRecordModel>(), nullptr);
    EXPECT_EQ(b.GetBinding<studio::MirraGlobalRecordModel>(), nullptr);
    // Dispatching a command signal from the game context runs its command in the main context.
    int initDone = 0;
    // The boot has already set this flag. It is lowered so that finding it true again below is
    // proof of the command run by this dispatch.
    app->set_StrangeServicesInitDone(false);
    // Added after the boot, so the dispatch that ended the start chain is not counted and the
    // expected number is 1.
    game.GetInstance<fw::InitDoneSignal>()->AddListener([&] { ++initDone; });
    game.GetInstance<fw::InitDoneSignal>()->Dispatch();
    EXPECT_EQ(initDone, 1);
    EXPECT_TRUE(app->StrangeServicesInitDone());
}

// The main context's bindings of a kind other than the shared singleton, and the last step's
// shared singletons, as the kernel's design lists them: kept here rather than read from the code's
// own table, so that a row the code leaves out fails.
struct ExpectedMainBinding {
    // The step and the key merely label a row in failure messages. Which types are tested is fixed
    // by the function in check, so a wrong label would not change the result.
    const char* step;
    const char* key;
    // A plain function pointer: instances of the templates below convert to it, and so does a
    // lambda without captures. A row that needs a capturing lambda would not compile.
    void (*check)(inject::InjectionBinder& main, inject::InjectionBinder& game);
};

template <class K> void ExpectSharedSingleton(inject::InjectionBinder& main, inject::InjectionBinder& game) {
    auto first = main.GetInstance<K>();
    // Without this, two null handles would pass as the same instance below. A failed ASSERT
    // returns from this helper alone, so the loop over the table still reaches the next row.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, main.GetInstance<K>()) << "one instance";
    EXPECT_EQ(first, game.GetInstance<K>()) << "the same instance across contexts";
}
// A value read from the kernel may be none; it is bound all the same and seen from both contexts.
template <class K> void ExpectSharedValue(inject::InjectionBinder& main, inject::InjectionBinder& game) {
    // Two missing values would compare equal in the next check, so the binding itself has to be
    // shown to exist first.
    ASSERT_NE(main.GetBinding<K>(), nullptr);
    EXPECT_EQ(main.TryGetInstance<K>(), game.TryGetInstance<K>());
}
template <class K> void ExpectSharedPerRequest(inject::InjectionBinder& main, inject::InjectionBinder& game) {
    // The first object is held while the second is requested. If it were released, the second
    // could be created at the same address and pass for the same object.
    auto first = main.GetInstance<K>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, main.GetInstance<K>()) << "two requests give two objects";
    EXPECT_NE(game.GetInstance<K>(), nullptr) << "visible across contexts";
}
// Parts from ExpectSharedPerRequest in the last check: the game context must have no binding for
// the key, where the shared kind must resolve there.
template <class K>
void ExpectMainOnlyPerRequest(inject::InjectionBinder& main, inject::InjectionBinder& game) {
    auto first = main.GetInstance<K>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, main.GetInstance<K>()) << "two requests give two objects";
    EXPECT_EQ(game.GetBinding<K>(), nullptr) << "visible only to the main context";
}
template <class K>
void ExpectMainOnlySingleton(inject::InjectionBinder& main, inject::InjectionBinder& game) {
    auto first = main.GetInstance<K>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, main.GetInstance<K>()) << "one instance";
    // Without this check a binding shared across the contexts by mistake would pass, since the two
    // requests above both go to the main context.
    EXPECT_EQ(game.GetBinding<K>(), nullptr) << "visible only to the main context";
}
// C is bound as a key of its own and gets the full check from both contexts. The interface key K
// is then compared with it in the main context.
template <class K, class C> void ExpectTwoKeys(inject::InjectionBinder& main, inject::InjectionBinder& game) {
    ExpectSharedSingleton<C>(main, game);
    EXPECT_EQ(main.GetInstance<K>().get(), static_cast<K*>(main.GetInstance<C>().get()))
        << "one instance for both keys";
}
// C is the expected implementation here and not a second key, so it is never requested itself. The
// cast gives null for an object of another class, which keeps a do-nothing provider bound to K
// from passing.
template <class K, class C>
void ExpectSharedSingletonOf(inject::InjectionBinder& main, inject::InjectionBinder& game) {
    ExpectSharedSingleton<K>(main, game);
    EXPECT_NE(std::dynamic_pointer_cast<C>(main.GetInstance<K>()), nullptr);
}

// Each row joins its labels to the helper for its kind of binding. IAudience, for example, must
// give a new object per request and be unknown to the game context, while ICoroutineFactory needs
// a binding that both contexts see with the same value. A new binding of a special kind has to be
// added here by hand, because nothing in this list is derived from MainContext.
const ExpectedMainBinding kExpectedMainBindings[] = {
    {"3", "ICoroutineFactory", &ExpectSharedValue<fw::ICoroutineFactory>},
    {"3", "ITaskFactory", &ExpectSharedValue<fw::ITaskFactory>},
    {"3", "IModalityManager", &ExpectSharedValue<fw::IModalityManager>},
    {"3", "ISceneManager", &ExpectSharedValue<fw::ISceneManager>},
    {"3", "IAssetManager", &ExpectSharedValue<fw::IAssetManager>},
    {"3", "IGeneralDialogService", &ExpectSharedValue<fw::IGeneralDialogService>},
    // The game context answers with its own injector (its own row); the main context with its own.
    {"3", "the injector",
     [](inject::InjectionBinder& main, inject::InjectionBinder&) {
         // The address is compared with the binder that was asked: a request for the injector has
         // to give back that very object, not a copy.
         EXPECT_EQ(main.GetInstance<inject::InjectionBinder>().get(), &main);
     }},
    {"3", "ConnectionHandler", &ExpectSharedPerRequest<fw::ConnectionHandler>},
    {"5.6", "IRoutineRunner", &ExpectSharedSingletonOf<fw::IRoutineRunner, fw::RoutineRunner>},
    {"5.6", "IAndroidPermissionWrapper",
     &ExpectSharedSingletonOf<platform::IAndroidPermissionWrapper, platform::LpxAndroidPermissionsWrapper>},
    {"6", "IAudience", &ExpectMainOnlyPerRequest<platform::IAudience>},
    {"8", "IStoreManager + StoreManager", &ExpectTwoKeys<fw::IStoreManager, fw::StoreManager>},
    {"9.1", "ConnectionAllowUserToStartNewGameSignal",
     &ExpectMainOnlySingleton<fw::ConnectionAllowUserToStartNewGameSignal>},
    {"9.2", "IGameDB", &ExpectSharedValue<fw::IGameDB>},
    {"9.2", "ISyncService + ModelSyncService", &ExpectTwoKeys<fw::ISyncService, fw::ModelSyncService>},
    {"9.2", "ISocialSync + SocialSync", &ExpectTwoKeys<fw::ISocialSync, fw::SocialSync>},
    {"12", "ILgxAnalyticsProvider", &ExpectSharedSingleton<fw::ILgxAnalyticsProvider>},
    {"17", "ITeamSyncService", &ExpectSharedSingletonOf<fw::ITeamSyncService, fw::TeamSyncService>},
    {"17", "TeamSyncConnectionHandler", &ExpectSharedPerRequest<fw::TeamSyncConnectionHandler>},
    {"18", "InnerPopUpHideHudElementsSignal", &ExpectSharedSingleton<fw::InnerPopUpHideHudElementsSignal>},
    {"18", "ModalOpenedSignal", &ExpectSharedSingleton<fw::ModalOpenedSignal>},
    {"18", "ModalClosedSignal", &ExpectSharedSingleton<fw::ModalClosedSignal>},
    {"18", "NetworkConnectionChangedSignal", &ExpectSharedSingleton<fw::NetworkConnectionChangedSignal>},
    {"18", "NetworkCheck", &ExpectSharedSingleton<fw::NetworkCheck>},
    {"18", "VibrationSignal", &ExpectSharedSingleton<fw::VibrationSignal>},
    {"18", "ObjectPool", &ExpectSharedValue<fw::ObjectPool>},
    {"18", "IPopupHandle", &ExpectMainOnlyPerRequest<fw::IPopupHandle>},
    {"18", "the engine's logger", &ExpectSharedValue<engine::ILogHandler>},
    {"18", "TestSuite", &ExpectSharedPerRequest<debugtools::TestSuite>},
    {"18", "TestCase", &ExpectSharedPerRequest<debugtools::TestCase>},
    {"18", "CollectGameElementsSignal", &ExpectSharedSingleton<fw::CollectGameElementsSignal>},
};

TEST_F(BootTest, TheMainContextMakesEachBindingOfItsDesignOfItsKind) {
    fw::GameApplication* app = BootWithGameDb(true);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->StrangeServicesInitDone());
    auto* root = app->ModuleContainer()->Get<fw::StrangeRoot>();
    ASSERT_NE(root, nullptr);
    auto& main = root->mainContext()->injectionBinder();
    auto& game = root->gameRoot()->context()->injectionBinder();
    for (const ExpectedMainBinding& row : kExpectedMainBindings) {
        // The helpers' own messages do not say which row they belong to, so the trace adds the
        // step and the key to each failure inside them. It ends with the loop's body and is set
        // anew for the next row.
        SCOPED_TRACE(std::string("step ") + row.step + ": " + row.key);
        EXPECT_NO_THROW(row.check(main, game));
    }
    // The row in the table shows no more than that both contexts agree. This shows that the value
    // they agree on is the engine's default handler.
    EXPECT_EQ(main.GetInstance<engine::ILogHandler>(), engine::Debug::defaultLogHandler());
}

TEST_F(BootTest, ThePlatformFillsTheMainContextsSlotsAndASlotNobodyFilledBindsNothing) {
    fw::GameApplication* app = BootWithGameDb();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->StrangeServicesInitDone());
    fw::MainContext& main = *app->ModuleContainer()->Get<fw::StrangeRoot>()->mainContext();
    auto& b = main.injectionBinder();
    // IAudience gives a new object per request, so there is no instance to compare with and the
    // class behind the interface is checked instead. The cast gives null if another class fills
    // the slot.
    EXPECT_NE(std::dynamic_pointer_cast<platform::LpxAudienceProvider>(b.GetInstance<platform::IAudience>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<platform::LpxAndroidPermissionsWrapper>(
                  b.GetInstance<platform::IAndroidPermissionWrapper>()),
              nullptr);
    EXPECT_TRUE(fw::GameContextExtensions::Check(fw::MainContext::kAudienceSlot, main));
    // A name without an entry is reported by a false result and not by an exception, from Run as
    // well as from Check.
    EXPECT_FALSE(fw::GameContextExtensions::Run("NoSuchRow", main));
    EXPECT_FALSE(fw::GameContextExtensions::Check("NoSuchRow", main));
}

TEST_F(BootTest, TheStartUpSignInReachesTheSocialSyncOnce) {
    fw::GameApplication* app = BootWithGameDb();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->StrangeServicesInitDone());
    auto& b = app->ModuleContainer()->Get<fw::StrangeRoot>()->mainContext()->injectionBinder();
    // The casts rule out the do-nothing providers that LoadBindingsCommand binds for services
    // without an implementation, so the sign-in checked below comes from the real SocialService.
    EXPECT_NE(std::dynamic_pointer_cast<fw::SocialService>(b.GetInstance<fw::ISocialService>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<fw::RateUsService>(b.GetInstance<fw::IRateUsService>()), nullptr);
    EXPECT_EQ(sdk::GamesServiceSdk::Current().SignInCount(false), 1);
    ExpectLogContains("SocialService:: Init:: SignIn:: success = True");
    // The handle from GetInstance is gone after this statement. The accounts stay readable because
    // SocialSync is a single shared instance that the binder keeps.
    const auto& accounts = b.GetInstance<fw::SocialSync>()->ConnectedAccounts();
    // An ASSERT, because reading accounts[0] from an empty list would be out of bounds.
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].network, fw::SocialNetwork::GameCenter);
}

TEST_F(BootTest, TheGamesServiceButtonsLiveInTheMainContextAndOpenTheirScreens) {
    fw::GameApplication* app = BootWithGameDb();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->StrangeServicesInitDone());
    fw::MainContext& main = *app->ModuleContainer()->Get<fw::StrangeRoot>()->mainContext();
    auto& b = main.injectionBinder();

    auto* leaderboardButton = engine::GameObject::Create("LeaderboardButton");
    // The view reacts to clicks on the button of its own object, so the button is put there before
    // the view is added.
    leaderboardButton->AddComponent<engine::Button>();
    auto* leaderboard = leaderboardButton->AddComponent<fw::LeaderboardButtonView>();
    auto* achievementsButton = engine::GameObject::Create("AchievementsButton");
    achievementsButton->AddComponent<engine::Button>();
    auto* achievements = achievementsButton->AddComponent<fw::AchievementsButtonView>();
    // The checks below read the context and the injected fields, so the views get a frame to
    // register first.
    StepFrames(1);
    // Unlike CountingView, which lands in the game root's context, these views must belong to the
    // main context.
    EXPECT_EQ(leaderboard->context(), &main);
    EXPECT_EQ(achievements->context(), &main);
    EXPECT_EQ(leaderboard->networkCheck, b.GetInstance<fw::NetworkCheck>());
    EXPECT_EQ(leaderboard->socialService, b.GetInstance<fw::ISocialService>());
    EXPECT_EQ(achievements->showAchievementsSignal, b.GetInstance<fw::RequestShowAchievementsSignal>());
    EXPECT_NE(achievements->soundManager, nullptr);

    // Signed in at start-up: each click opens its screen through the command of its signal.
    leaderboardButton->GetComponent<engine::Button>()->onClick().Invoke();
    achievementsButton->GetComponent<engine::Button>()->onClick().Invoke();
    // The whole list is compared, which fixes the order of the screens and also fails if a click
    // opens its screen twice.
    EXPECT_EQ(sdk::GamesServiceSdk::Current().Screens(),
              (std::vector<std::string>{"leaderboard:all", "achievements"}));
}

TEST_F(BootTest, AFailedPreInitialisationQuitsWithoutStartingTheKernel) {
    FirstScene([](engine::GameObject* go) {
        // This one keeps its default result of true and the one on the child object reports false,
        // so a single failure among several must be enough to stop the start.
        go->AddComponent<LatePreInit>();
        engine::GameObject::Create("B", go->transform())->AddComponent<LatePreInit>()->result = false;
    });
    // LatePreInit answers from its Update, so the combined result cannot be known until at least
    // one frame has passed.
    StepFrames(5);
    ExpectLogContains("failed to start the application");
    auto* app = engine::Object::FindObjectOfType<fw::GameApplication>();
    // The application object exists even though the start was given up. The two checks below show
    // that it never came as far as the start chain.
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(app->StrangeServicesInitDone());
    EXPECT_FALSE(LogContains("InitCommand: Execute"));
}

TEST_F(BootTest, WithASplashScreenTheSwitchWaitsForItsQueueAndDoneIsRaisedOnce) {
    fw::SplashScreen* splash = nullptr;
    FirstScene([](engine::GameObject* go) {
        engine::GameObject::Create("Splash", go->transform())->AddComponent<fw::SplashScreen>();
    });
    // The lambda above builds the template, while the scene holds an instance of it, so the splash
    // screen has to be looked up after FirstScene has returned.
    splash = engine::Object::FindObjectOfType<fw::SplashScreen>();
    ASSERT_NE(splash, nullptr);
    int done = 0;
    splash->Done().Subscribe([&] { ++done; });
    // These frames let the splash screen start by itself, which makes the call below the second
    // start.
    StepFrames(2);
    splash->ManualStart(); // a second start is ignored
    // Enough frames for a second run of the queue to raise Done again if the extra start had been
    // accepted, so that the count below would show it.
    StepFrames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "KernelTestOpening");
}

TEST(ServiceInitializerTest, ReportsOnceWithTheCombinedResult) {
    struct Pre : fw::IApplicationPreInit, fw::NullService {
        explicit Pre(bool r) : r(r) {}
        fw::AtomicEvent<bool>& Done() override { return done; }
        // Raises Done inside Init, the opposite of LatePreInit. The initializer therefore gets
        // results while it is still starting the others, and must not take the first one for the
        // whole.
        void Init() override { done.Raise(r); }
        bool r;
        fw::AtomicEvent<bool> done;
    };
    Pre a(true), b(false), c(true);
    std::vector<bool> results;
    auto init = std::make_shared<fw::ServiceInitializer>();
    init->Run({&a, &b, &c}, [&](bool ok) { results.push_back(ok); });
    // True, false and true combine to false. The list holds exactly one entry, so neither the
    // success of a nor that of c was reported by itself.
    EXPECT_EQ(results, std::vector<bool>{false});
    std::vector<bool> none;
    // With nothing to wait for, the callback must still come, with true. No frame is stepped in
    // this test, so it has to come from within Run.
    std::make_shared<fw::ServiceInitializer>()->Run({}, [&](bool ok) { none.push_back(ok); });
    EXPECT_EQ(none, std::vector<bool>{true});
}

} // namespace kerneltest
