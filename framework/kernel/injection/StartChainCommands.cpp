/*
 * Carries out the steps of the start chain as commands. Service bindings named in the
 * configuration are loaded first, and null providers then fill the interfaces left without one.
 * Initialisation counts the launch, creates the optional debug and back button objects, starts
 * services, and holds its command until the server connection attempt has led to the done signal.
 * The remaining commands set the application's done flag, start the game with its main controller,
 * and report the loading time. They share state through the injection binder and the
 * GameApplication instance.
 */
#include "framework/kernel/injection/StartChainCommands.h"

#include "framework/core/extensions/PlatformExtensions.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/AppInfo.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "framework/services/BackButtonService.h"
#include "framework/services/NullServices.h"
#include "framework/services/platform/NullProviders.h"
#include "framework/services/rateus/RateUsService.h"
#include "framework/services/social/ShareService.h"
#include "framework/services/social/SocialService.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/inject/TypeRegistry.h"
#include "runtime/json/JsonMapper.h"

#include <any>
#include <map>

namespace fw {

// The (interface, implementation) pairs the bindings table may name. A name outside this list is
// refused by the injection framework and logged as a binding that did not load.
HF_REGISTER_BINDING_TYPE(fw::ILocationManager, fw::NullLocations, "ILocationManager",
                         "NullLocations");
HF_REGISTER_BINDING_TYPE(fw::ILpxCoreInitializer, fw::NullLpxCoreInitializer,
                         "ILpxCoreInitializer", "NullLpxCoreInitializer");
HF_REGISTER_BINDING_TYPE(fw::ILpxCoreServices, fw::NullLpxCoreServices, "ILpxCoreServices",
                         "NullLpxCoreServices");
HF_REGISTER_BINDING_TYPE(fw::IAppsFlyer, fw::NullLpxAppsFlyer, "IAppsFlyer", "NullLpxAppsFlyer");
HF_REGISTER_BINDING_TYPE(ISocialNetworkService, NullSocialNetworkProvider, "ISocialNetworkService",
                         "NullSocialNetworkProvider");
HF_REGISTER_BINDING_TYPE(ISocialService, NullSocialProvider, "ISocialService", "NullSocialProvider");
// An interface with two rows lets the configuration choose between the real service and the null
// one by implementation name.
HF_REGISTER_BINDING_TYPE(ISocialService, SocialService, "ISocialService", "SocialService");
HF_REGISTER_BINDING_TYPE(fw::IRewardedAds, fw::NullRewardedAds, "IRewardedAds",
                         "NullRewardedAds");
HF_REGISTER_BINDING_TYPE(fw::IBannerAds, fw::NullBannerAds, "IBannerAds", "NullBannerAds");
HF_REGISTER_BINDING_TYPE(IBillingService, NullBillingService, "IBillingService", "NullBillingService");
HF_REGISTER_BINDING_TYPE(IRateUsService, NullRateUsService, "IRateUsService", "NullRateUsService");
HF_REGISTER_BINDING_TYPE(IRateUsService, RateUsService, "IRateUsService", "RateUsService");
HF_REGISTER_BINDING_TYPE(IAppInfo, NullAppInfoService, "IAppInfo", "NullAppInfoService");
HF_REGISTER_BINDING_TYPE(IShareService, NullShareServiceProvider, "IShareService",
                         "NullShareServiceProvider");
HF_REGISTER_BINDING_TYPE(IShareService, ShareService, "IShareService", "ShareService");
HF_REGISTER_BINDING_TYPE(INotificationService, NullNotificationService, "INotificationService",
                         "NullNotificationService");
HF_REGISTER_BINDING_TYPE(fw::IAnalyticsService, fw::NullAnalyticsProvider, "IAnalyticsService",
                         "NullAnalyticsProvider");
HF_REGISTER_BINDING_TYPE(fw::IAnalyticsService, fw::AnalyticsService, "IAnalyticsService",
                         "AnalyticsService");
HF_REGISTER_BINDING_TYPE(fw::ICrashTools, fw::NullLpxCrashTools, "ICrashTools",
                         "NullLpxCrashTools");

// Configured rows must be consumed before LoadNullBindings, which fills only interfaces that still
// have no binding. In the reverse order the null providers would already occupy them.
void LoadBindingsCommand::Execute() {
    CoreLogger::LogDebug("LoadBindingsCommand", "Execute");
    for (const BindingData& binding : lgxConfigModel->GetBindings()) {
        // Each row is wrapped in a list of its own so that a failure costs only that row: with
        // three rows and a bad second one, the first and third still load.
        const std::vector<BindingData> one{binding};
        try {
            injectionBinder->ConsumeBindings(json::ToJson(one));
            engine::Debug::Log("BindingLoading - Successfully binded: " + binding.ToString());
        } catch (const inject::BinderException& e) {
            engine::Debug::Log("BindingLoading - did not load binding: " + binding.ToString());
            engine::Debug::LogWarning(e.what());
        } catch (const inject::InjectionException&) {
            engine::Debug::Log("BindingLoading - did not load binding: " + binding.ToString());
        }
    }
    LoadNullBindings();
}

// An existing binding wins. If the configuration bound ISocialService to SocialService, GetBinding
// returns non-null and NullSocialProvider is not bound. Otherwise S becomes a singleton visible
// across contexts.
template <class T, class S> void LoadBindingsCommand::LoadNullProvider() {
    if (injectionBinder->GetBinding<T>() != nullptr) {
        return;
    }
    engine::Debug::Log("LoadBindingsCommand - no provider for " + inject::ShortTypeName(typeid(T)) +
                       " loaded from lgx_config json bindings, loading null provider " +
                       inject::ShortTypeName(typeid(S)));
    // The type returned by Bind<T>() depends on T, so the template keyword is needed for To<S> to
    // parse as a template call.
    injectionBinder->Bind<T>().template To<S>().ToSingleton().CrossContext();
}

// Covers each interface registered above, so a missing or rejected configuration row still leaves
// a binding to inject. An interface added to that list needs a line here to get the same fallback.
void LoadBindingsCommand::LoadNullBindings() {
    LoadNullProvider<fw::ILocationManager, fw::NullLocations>();
    LoadNullProvider<fw::ILpxCoreInitializer, fw::NullLpxCoreInitializer>();
    LoadNullProvider<fw::ILpxCoreServices, fw::NullLpxCoreServices>();
    LoadNullProvider<fw::IAppsFlyer, fw::NullLpxAppsFlyer>();
    LoadNullProvider<ISocialNetworkService, NullSocialNetworkProvider>();
    LoadNullProvider<ISocialService, NullSocialProvider>();
    LoadNullProvider<fw::IRewardedAds, fw::NullRewardedAds>();
    LoadNullProvider<fw::IBannerAds, fw::NullBannerAds>();
    LoadNullProvider<IBillingService, NullBillingService>();
    LoadNullProvider<IRateUsService, NullRateUsService>();
    LoadNullProvider<IAppInfo, NullAppInfoService>();
    LoadNullProvider<IShareService, NullShareServiceProvider>();
    LoadNullProvider<INotificationService, NullNotificationService>();
    LoadNullProvider<fw::IAnalyticsService, fw::NullAnalyticsProvider>();
    LoadNullProvider<fw::ICrashTools, fw::NullLpxCrashTools>();
}

bool InitCommand::DebugCanvasAllowed() {
    return BuildSettings::IsDevelopmentBuild();
}

// The local steps run in sequence before the connection attempt starts. The rest happens in
// callbacks, so returning from here does not mean initialisation is over; EndInitSequence marks
// that.
void InitCommand::Execute() {
    Log("Execute");
    UpdateLaunchCount();
    InstantiateDebug();
    InitBackButtonService();
    InitServicesAsync();
    // Holds the command past the end of Execute and pairs with Release in EndInitSequence. It
    // precedes the chain so that the pair stays in order even if the callbacks run at once.
    Retain();
    // The callbacks share ownership of the command, so it outlives them. shared_from_this requires
    // that a shared_ptr already owns this object.
    auto self = std::static_pointer_cast<InitCommand>(shared_from_this());
    // The first callback returns nothing, so the end step follows the return of Init and does not
    // wait for work Init may leave running.
    modelSync->TryConnectToServer().Then([self] { self->socialNetworkService->Init(); }).Then([self] {
        self->EndInitSequence();
    });
}

void InitCommand::UpdateLaunchCount() {
    // With no stored value the default 0 applies, so the first launch stores 1 and the next one 2.
    const int launches = engine::PlayerPrefs::GetInt("TimesLaunched", 0) + 1;
    engine::PlayerPrefs::SetInt("TimesLaunched", launches);
    engine::PlayerPrefs::Save();
}

void InitCommand::InstantiateDebug() {
    // The debug canvas gives anyone the switches of the debug panel, so it exists only in
    // development builds, whatever the server configuration says (or lacks).
    if (!DebugCanvasAllowed()) {
        return;
    }
    const bool devServer =
        configurationService->GetServerUrl() == configurationService->GetConfigParam("serverDev");
    // Either condition is enough in a development build: the development server shows the canvas
    // even with debugging disabled, and another server shows it only with debugging enabled.
    if (!devServer && !LgxSettingsData::Instance()->IsDebugEnabled()) {
        return;
    }
    auto* templ = engine::Resources::Load<engine::GameObject>("Debug/DebugCanvas");
    if (templ == nullptr) {
        Log("no debug canvas among the resources");
        return;
    }
    auto* canvas = engine::Object::Instantiate(templ);
    // Keeps the canvas alive when later scenes replace the current one.
    engine::Object::DontDestroyOnLoad(canvas);
}

// If any object on the path to the game root or main context is absent, this returns without
// adding the component or binding the interface.
void InitCommand::InitBackButtonService() {
    GameApplication* app = GameApplication::Instance();
    if (app == nullptr || app->ModuleContainer() == nullptr) {
        return;
    }
    auto* root = app->ModuleContainer()->Get<StrangeRoot>();
    if (root == nullptr || root->gameRoot() == nullptr || root->mainContext() == nullptr) {
        return;
    }
    // The engine creates the component on the game root's object, so the binder is given the
    // finished instance with ToValue instead of a type to construct.
    auto* service = root->gameRoot()->gameObject()->AddComponent<BackButtonService>();
    root->mainContext()->injectionBinder().Bind<IBackButtonService>().ToValue(service).CrossContext();
}

void InitCommand::InitServicesAsync() {
    notificationService->Initialize();
    // Billing starts here unless the parameter turns it off; true is the fallback passed for a
    // missing value.
    if (generalParamsConfigModel->GetBool("AutoInitBilling", true)) {
        billingService->InitBilling();
    }
}

void InitCommand::EndInitSequence() {
    engine::Debug::Log("InitCommand: LGX Initialisation is done");
    // Dispatched before Release, so the command is still held while the signal's listeners are
    // called.
    initDoneSignal->Dispatch();
    Release();
}

void InitDoneCommand::Execute() {
    if (GameApplication* app = GameApplication::Instance()) {
        app->set_StrangeServicesInitDone(true);
    }
}

// The game state starts before the controller is instantiated. A missing template is logged but
// does not stop the back button binding below.
void StartCommand::Execute() {
    _gameStateModel->StartGame();
    auto* templ = engine::Resources::Load<engine::GameObject>("MirraMainController");
    GameApplication* app = GameApplication::Instance();
    if (templ == nullptr) {
        engine::Debug::LogError("StartCommand: no template MirraMainController among the resources");
    } else {
        auto* controller = engine::Object::Instantiate(templ);
        controller->set_name("MirraMainController");
        // Without an application instance the controller is still created, just not parented.
        if (app != nullptr) {
            controller->transform()->SetParent(app->transform(), false);
        }
    }
    // Binds the concrete class, while InitBackButtonService binds the interface. When no such
    // component exists, no binding is made.
    if (auto* back = engine::Object::FindObjectOfType<BackButtonService>()) {
        injectionBinder->Bind<BackButtonService>().ToValue(back).CrossContext();
    }
}

void OnApplicationPauseCommand::Execute() {
    engine::Debug::Log("OnApplicationPauseCommand -------------------->");
}

void FirstSceneLoadedCommand::Execute() {
    engine::Debug::Log("FirstSceneLoadedCommand - Scene name :" + sceneName);
    if (!ApplicationExtensions::IsStandalone(engine::Application::platform())) {
        ReportLoadingTime();
    }
}

void FirstSceneLoadedCommand::ReportLoadingTime() {
    // The cast drops the fraction, so 7.9 seconds is reported as 7.
    const int seconds = static_cast<int>(engine::Time::realtimeSinceStartup());
    Log("ReportLoadingTime - " + std::to_string(seconds) + "s");
    std::map<std::string, std::any> parameters;
    parameters["clientVersion"] = engine::Application::version();
    parameters["loadingTime"] = seconds;
    // Wrapped in std::string because std::any would store a bare literal as const char*, and
    // any_cast needs the exact type.
    parameters["platform"] = std::string("ANDROID");
    analyticsService->LogEvent(fw::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, "loadingTime",
                               parameters, false);
}

} // namespace fw
