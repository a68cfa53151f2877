// The bindings loader: configured pairs, refused names, null providers; the commands around the chain.
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "framework/kernel/injection/StartChainCommands.h"
#include "framework/net/ModelSyncSignals.h"
#include "framework/services/LocalServerTime.h"
#include "framework/services/NullServices.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/platform/NullProviders.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/inject/Context.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kerneltest {

// Runs LoadBindingsCommand against a context whose config model holds records chosen by the test.
// Results are read in two ways: the log tells which pairs were loaded, refused or replaced by a
// null provider, and the binder shows what an interface finally resolves to.
class LoadBindingsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        context = std::make_unique<inject::Context>(engine::GameObject::Create("Root"));
        // Points into the context, so it is valid only until TearDown resets that context.
        binder = &context->injectionBinder();
        // The same object is held here and in the binder, so records set through this pointer are
        // the ones the command sees.
        model = std::make_shared<fw::LGXConfigModel>();
        binder->Bind<fw::LGXConfigModel>().ToValue(model);
        // The main context binds the billing signals before the loader runs.
        binder->Bind<fw::PurchasedIAPSignal>().ToSingleton();
        binder->Bind<fw::BillerInitDoneSignal>().ToSingleton();
        binder->Bind<fw::PurchasesRestoredSignal>().ToSingleton();
    }
    void TearDown() override {
        context.reset();
        hftest::EngineFixture::TearDown();
    }
    // Replaces the model's records before the command is created. Creating it through the binder
    // fills its dependencies from the context.
    void Run(std::vector<fw::LGXConfigData> records) {
        model->SetConfigs(std::move(records));
        binder->Create<fw::LoadBindingsCommand>()->Execute();
    }
    static fw::LGXConfigData Record(std::string id, std::vector<fw::BindingData> bindings) {
        fw::LGXConfigData r;
        r.id = std::move(id);
        r.bindings = std::move(bindings);
        return r;
    }
    std::unique_ptr<inject::Context> context;
    inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<fw::LGXConfigModel> model;
};

TEST_F(LoadBindingsTest, ConfiguredPairIsKeptAndEveryOtherInterfaceGetsItsNullProvider) {
    Run({Record("Bindings", {{"IBillingService", "NullBillingService", {"ToSingleton", "CrossContext"}}}),
         Record("Bindings", {{"IRateUsService", "NullRateUsService", {}}})});
    ExpectLogContains("BindingLoading - Successfully binded: { Bind:IBillingService, To:NullBillingService, "
                      "Options:ToSingleton,CrossContext }");
    // A pair loaded from the table must keep the null provider for that interface from being bound
    // on top of it.
    EXPECT_FALSE(LogContains("no provider for IBillingService"));
    // Only the first "Bindings" record counts: the second one's pair is not loaded from the table.
    ExpectLogContains("no provider for IRateUsService loaded from lgx_config json bindings, loading null "
                      "provider NullRateUsService");
    // IBillingService is the only pair loaded from the table, so the loader reports 14 other
    // interfaces. Adding or removing a null provider in the loader changes this number.
    int nullLines = 0;
    for (const auto& line : LogMessages(engine::LogType::Log)) {
        // The comparison yields 0 or 1, so each matching line adds exactly one to the total.
        nullLines += line.find("LoadBindingsCommand - no provider for ") != std::string::npos;
    }
    EXPECT_EQ(nullLines, 14);
    EXPECT_NE(binder->GetInstance<fw::IBillingService>(), nullptr);
    EXPECT_NE(binder->GetInstance<fw::ICrashTools>(), nullptr);
}

TEST_F(LoadBindingsTest, UnregisteredNamesAreRefusedAndTheBindingsAroundThemStillLoad) {
    struct Case {
        fw::BindingData binding;
    };
    // Each row is wrong in a different way: an unknown implementation, an unknown interface, two
    // known names that do not belong together, and an unknown option.
    const std::vector<Case> refused = {
        {{"IBillingService", "/bin/sh", {}}},
        {{"ISystemShell", "NullBillingService", {}}},
        {{"IBillingService", "NullRateUsService", {}}}, // both known, but not a registered pair
        {{"IShareService", "NullShareServiceProvider", {"Explode"}}},
    };
    // One good pair stands before the refused ones and another is added after them. A loader that
    // gave up at the first refusal would never reach IAppInfo.
    std::vector<fw::BindingData> bindings{{"ICrashTools", "NullLpxCrashTools", {}}};
    for (const auto& c : refused) {
        bindings.push_back(c.binding);
    }
    bindings.push_back({"IAppInfo", "NullAppInfoService", {"ToSingleton"}});
    // The first record's id differs only in case. If ids were matched without regard to case, this
    // record would be taken as the bindings record, and the pairs in the second would not load.
    Run({Record("bindings", {{"IRateUsService", "NullRateUsService", {}}}), Record("Bindings", bindings)});
    for (const auto& c : refused) {
        ExpectLogContains("BindingLoading - did not load binding: " + c.binding.ToString());
    }
    ExpectLogContains("Successfully binded: { Bind:ICrashTools");
    ExpectLogContains("Successfully binded: { Bind:IAppInfo");
    // The refused interfaces still get their null providers.
    EXPECT_NE(dynamic_cast<fw::NullBillingService*>(binder->GetInstance<fw::IBillingService>().get()),
              nullptr);
    // The id "bindings" in another case is not the bindings record.
    ExpectLogContains("no provider for IRateUsService");
}

TEST(BindingDataTest, TextFormAndCloneAreIndependent) {
    fw::LGXConfigData record;
    record.id = "Bindings";
    record.bindings.push_back({"IAppInfo", "NullAppInfoService", {"ToSingleton"}});
    auto copy = record.Clone();
    // Changes a list nested two levels down in the copy. The original must still print one option
    // while the copy holds two, which a clone sharing its bindings would fail.
    copy.bindings[0].Options.push_back("CrossContext");
    EXPECT_EQ(record.bindings[0].ToString(), "{ Bind:IAppInfo, To:NullAppInfoService, Options:ToSingleton }");
    EXPECT_EQ(record.GetTableName(), "lgx_config");
    EXPECT_EQ(copy.bindings[0].Options.size(), 2u);
}

} // namespace kerneltest

namespace kerneltest {

// Counts calls in place of the null service's own InitBilling. The counter belongs to the
// instance, and InitCommandTest keeps one instance for a whole test, so the numbers add up over
// several RunInit calls.
class RecordingBilling : public fw::NullBillingService {
public:
    void InitBilling() override { ++inits; }
    int inits = 0;
};

// Counts in the same way as RecordingBilling and reports success to the caller by returning true.
class RecordingNotifications : public fw::NullNotificationService {
public:
    bool Initialize() override {
        ++inits;
        return true;
    }
    int inits = 0;
};

class TestGeneralParameters : public fw::GeneralParameterConfigModel {
public:
    // Writes the rows straight into the inherited list, so a test needs no database or sync to
    // supply a parameter.
    void Set(std::vector<fw::GeneralParameterConfigData> rows) { _configs = std::move(rows); }
};

// InitCommand on a context of its own, with the connection document written to a resource folder.
class InitCommandTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // The resource root is shared by the whole process, so the old value is kept for TearDown
        // to restore.
        previousRoot_ = engine::Resources::root();
        resources_ = tempRoot() / "Resources";
        std::filesystem::create_directories(resources_);
        engine::Resources::set_root(resources_.string());
        // Cleared here as well as in TearDown, so that state left by an earlier test cannot
        // influence the first run.
        fw::GameApplication::ResetStaticsForTests();
        // Gives the command a template to instantiate. RunInit later recognises the copy by its
        // name, "DebugCanvas(Clone)".
        engine::Templates::Register("Debug/DebugCanvas",
                                    [] { return engine::GameObject::Create("DebugCanvas"); });
    }
    void TearDown() override {
        // The template, build settings, settings data, application statics and resource root all
        // live outside the fixture, so each is undone here before the base class finishes.
        engine::Templates::Unregister("Debug/DebugCanvas");
        fw::BuildSettings::Reset();
        fw::LgxSettingsData::ResetForTests();
        fw::GameApplication::ResetStaticsForTests();
        engine::Resources::set_root(previousRoot_);
        hftest::EngineFixture::TearDown();
    }
    void WriteConnection(const std::string& json) {
        const auto path = resources_ / "Framework" / "Config" / "connection.json";
        // Needed on every call, because the debug canvas test deletes the whole Framework folder
        // between its cases.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before InitCommand runs.
        std::ofstream(path) << json;
    }
    // Runs one InitCommand; true when it created the debug canvas.
    bool RunInit(bool autoInitBilling = true) {
        // Created outside the inner block, so that the context built on it is gone before the
        // object is destroyed.
        auto* root = engine::GameObject::Create("Root");
        bool canvas = false;
        {
            // Lives for one run only. Its singletons go with it, and the next RunInit starts from
            // new ones; just the two recording services, owned by the fixture, carry over.
            inject::Context context(root);
            auto& b = context.injectionBinder();
            b.Bind<fw::InitDoneSignal>().ToSingleton();
            // The key is bound, but to an empty pointer, so no database takes part in these runs.
            // The routine runner below is handled the same way.
            b.Bind<fw::IGameDB>().ToValue(std::shared_ptr<fw::IGameDB>());
            b.Bind<fw::IBillingService>().ToValue(billing);
            b.Bind<fw::ConnectionDisconnectedSignal>().ToSingleton();
            b.Bind<fw::ModelSyncStartSignal>().ToSingleton();
            b.Bind<fw::ModelSyncCompletedSignal>().ToSingleton();
            b.Bind<fw::SyncStatesSignal>().ToSingleton();
            b.Bind<fw::SyncConfigsSignal>().ToSingleton();
            b.Bind<fw::SyncSharedStateSignal>().ToSingleton();
            b.Bind<fw::IRoutineRunner>().ToValue(std::shared_ptr<fw::IRoutineRunner>());
            b.Bind<fw::IServerTime>().ToValue(std::make_shared<fw::LocalServerTime>());
            b.Bind<fw::ModelSyncService>().ToSingleton();
            b.Bind<fw::SocialSync>().ToSingleton();
            b.Bind<fw::ISocialService>().To<fw::NullSocialProvider>();
            b.Bind<fw::SocialServiceAuthenticateSignal>().ToSingleton();
            b.Bind<fw::SocialServiceEvents>().ToSingleton();
            b.Bind<fw::ISocialNetworkService>().To<fw::NullSocialNetworkProvider>();
            b.Bind<fw::INotificationService>().ToValue(notifications);
            auto parameters = std::make_shared<TestGeneralParameters>();
            // A row is added only to switch billing off. With the default argument the parameter
            // is absent, and the billing test expects that to count as on.
            if (!autoInitBilling) {
                fw::GeneralParameterConfigData row;
                row.id = "AutoInitBilling";
                row.type = "bool";
                row.value = "false";
                parameters->Set({row});
            }
            b.Bind<fw::GeneralParameterConfigModel>().ToValue(
                std::static_pointer_cast<fw::GeneralParameterConfigModel>(parameters));
            b.Bind<fw::ConfigurationService>().ToSingleton();
            b.Bind<fw::SceneManagerEvents>().ToSingleton();
            b.Bind<fw::SceneLoadedSignal>().ToSingleton();
            b.Bind<fw::FirstSceneLoadedSignal>().ToSingleton();
            b.Bind<fw::GamePausedSignal>().ToSingleton();
            b.Bind<fw::GameQuitSignal>().ToSingleton();
            b.Bind<fw::ICrashTools>().To<fw::NullLpxCrashTools>();
            // Comes after all the bindings, because the binder fills in the command's dependencies
            // when it creates it.
            auto command = b.Create<fw::InitCommand>();
            command->Execute();
            if (auto* made = engine::GameObject::Find("DebugCanvas(Clone)")) {
                canvas = true;
                // Removed at once, or the search in the next run would find this canvas and report
                // one that run never made.
                engine::Object::DestroyImmediate(made);
            }
        }
        engine::Object::DestroyImmediate(root);
        return canvas;
    }
    std::shared_ptr<RecordingBilling> billing = std::make_shared<RecordingBilling>();
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::filesystem::path resources_;
    std::string previousRoot_;
};

TEST_F(InitCommandTest, TheDebugCanvasExistsOnlyInDevelopmentBuildsNeverBecauseConfigurationIsMissing) {
    struct Case {
        const char* name;
        const char* connection; // null: no connection document at all
        bool development;
        bool debugEnabled;
        bool canvas;
    };
    // The expected canvas follows from the rows: all release builds have none. A development build
    // has one when there is no document, when server equals serverDev, or when debug is enabled.
    // So "live:1" against "dev:1" gives none until debug is switched on.
    const std::vector<Case> cases = {
        {"release, no configuration", nullptr, false, false, false},
        {"release, server is the dev server", R"({"server":"dev:1","serverDev":"dev:1"})", false, false,
         false},
        {"release, debug enabled", R"({"server":"live:1","serverDev":"dev:1"})", false, true, false},
        {"development, no configuration", nullptr, true, false, true},
        {"development, dev server", R"({"server":"dev:1","serverDev":"dev:1"})", true, false, true},
        {"development, live server", R"({"server":"live:1","serverDev":"dev:1"})", true, false, false},
        {"development, live server, debug enabled", R"({"server":"live:1","serverDev":"dev:1"})", true, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::GameApplication::ResetStaticsForTests();
        // Removes the previous case's document, so that a null connection really means none is
        // present.
        std::filesystem::remove_all(resources_ / "Framework");
        engine::Resources::set_root(resources_.string()); // forgets the texts read so far
        if (c.connection != nullptr) {
            WriteConnection(c.connection);
        }
        // Both switches are set in each case, including to false, so no case inherits a value from
        // the one before.
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        fw::LgxSettingsData::Instance()->set_IsDebugEnabled(c.debugEnabled);
        EXPECT_EQ(RunInit(), c.canvas);
    }
}

TEST_F(InitCommandTest, AutoInitBillingFromTheGeneralParametersGatesOnlyBilling) {
    WriteConnection(R"({"syncType":"Off"})");
    RunInit(true);
    EXPECT_EQ(billing->inits, 1);
    EXPECT_EQ(notifications->inits, 1);
    // The counters continue from the first run. Billing stays at 1 because the parameter is
    // "false", while notifications go from 1 to 2, which shows that the rest of the initialisation
    // still took place.
    RunInit(false);
    EXPECT_EQ(billing->inits, 1);
    EXPECT_EQ(notifications->inits, 2);
    ExpectLogContains("InitCommand: LGX Initialisation is done");
}

} // namespace kerneltest

namespace kerneltest {

class FirstSceneLoadedCommandTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        // Tests change the platform for the whole process. The value to restore was read when the
        // fixture was constructed, before a test body could alter it.
        engine::Application::set_platform(previous);
        hftest::EngineFixture::TearDown();
    }
    // Runs the command for the scene; the analytics service it sent to.
    std::shared_ptr<fw::AnalyticsService> Run(const std::string& scene) {
        // The context ends with this call, while the analytics service lives on through the
        // returned pointer.
        inject::Context context(engine::GameObject::Create("Root"));
        auto analytics = std::make_shared<fw::AnalyticsService>();
        context.injectionBinder().Bind<fw::AnalyticsService>().ToValue(analytics);
        // The command receives the scene name by injection, with std::string itself as the key.
        context.injectionBinder().Bind<std::string>().ToValue(std::make_shared<std::string>(scene));
        context.injectionBinder().Create<fw::FirstSceneLoadedCommand>()->Execute();
        return analytics;
    }
    engine::RuntimePlatform previous = engine::Application::platform();
};

TEST_F(FirstSceneLoadedCommandTest, ReportsTheWholeSecondsSinceStartUnlessOnADesktopPlayer) {
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    // Advances by the difference, so the time since start is 12.9 whatever has already passed: at
    // 0.4 the clock moves 12.5. The expected 12 shows that the fraction is cut off, since rounding
    // would give 13.
    realClock().Advance(12.9 - engine::Time::realtimeSinceStartupAsDouble());
    auto analytics = Run("MainMenu");
    ExpectLogContains("FirstSceneLoadedCommand - Scene name :MainMenu");
    ExpectLogContains("FirstSceneLoadedCommand: ReportLoadingTime - 12s");
    EXPECT_EQ(analytics->LastEvent(), "loadingTime");
    EXPECT_EQ(analytics->LastTargets(), fw::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA);
    const auto& p = analytics->LastParameters();
    // The cast also checks the stored type: any_cast throws when the value is not an int, and at()
    // throws when the key is missing.
    EXPECT_EQ(std::any_cast<int>(p.at("loadingTime")), 12);
    EXPECT_EQ(std::any_cast<std::string>(p.at("platform")), "ANDROID");
    EXPECT_EQ(std::any_cast<std::string>(p.at("clientVersion")), engine::Application::version());

    for (auto desktop : {engine::RuntimePlatform::WindowsPlayer, engine::RuntimePlatform::OSXPlayer}) {
        engine::Application::set_platform(desktop);
        // Each Run makes a new analytics service, so the loadingTime event of the Android run
        // cannot show up here.
        EXPECT_EQ(Run("MainMenu")->LastEvent(), "");
    }
}

} // namespace kerneltest
