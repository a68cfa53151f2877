// The platform's side of the lower layers' bridges: the publisher SDK's analytics, billing, rate-us
// and games-service bridges behind the framework's interfaces (PlatformBridges.h), the native
// plug-ins and the attribution SDK behind the studio's (StudioBridges.h), and the platform's
// providers in the main context's slots, and the device's current language for the studio's
// language setting. All registered during static initialisation.
#include "framework/kernel/injection/GameContextExtensions.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/services/platform/PlatformBridges.h"
#include "platform/LMKAnalytics.h"
#include "platform/LMKAppsFlyer.h"
#include "platform/LMKBilling.h"
#include "platform/LMKRateUs.h"
#include "platform/LMKSocial.h"
#include "platform/native/MirraCommonAndroid.h"
#include "platform/native/MirraPluginManager.h"
#include "platform/publishing/IAndroidPermissionWrapper.h"
#include "platform/publishing/IAudience.h"
#include "platform/publishing/LpxAndroidPermissionsWrapper.h"
#include "platform/publishing/LpxAudienceProvider.h"
#include "platform/publishing/PopupHandle.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/InjectionException.h"
#include "studio/core/StudioBridges.h"
#include "studio/core/localization/MirraLanguageSetting.h"

#include <memory>

namespace platform {

namespace {

// Lets framework code log events through its own interface without depending on the publisher
// bridge; the calls pass straight on and nothing is kept here.
class LMKAnalyticsEventSink : public fw::IAnalyticsEventSink {
public:
    void LogEvent(std::int64_t targets, const std::string& eventName, const Parameters& parameters,
                  bool timed) override {
        // The interface has no counterpart for the last argument, so false is passed for every
        // event.
        LMKAnalytics::LogEvent(targets, eventName, parameters, timed, false);
    }
    // Takes no targets, unlike LogEvent: the event is identified by its name alone.
    void EndLogEvent(const std::string& eventName, const Parameters& parameters) override {
        LMKAnalytics::EndLogEvent(eventName, parameters);
    }
};

// Hands each billing question to LMKBilling and returns the answer unchanged, so a false here is
// LMKBilling's own false.
class LMKBillingBridge : public fw::IBillingBridge {
public:
    bool VerifyReceipt(const fw::InAppPurchasableItem& item) override { return LMKBilling::VerifyReceipt(item); }
    bool IsConsumable(const std::string& productId) override { return LMKBilling::IsConsumable(productId); }
    bool ConsumePurchase(const std::string& productId, const std::string& transactionId) override {
        return LMKBilling::ConsumePurchase(productId, transactionId);
    }
};

// Callers need no checks of their own: LMKRateUs::Button tests the included services and the
// connection itself.
class LMKRateUsBridge : public fw::IRateUsBridge {
public:
    void Button() override { LMKRateUs::Button(); }
};

// Adds no rules to LMKSocial's, so those reach the framework's callers too. Offline, the callbacks
// of SignIn and SignOut are dropped, and a caller that waits for one would wait forever.
class LMKSocialBridge : public fw::ISocialBridge {
public:
    void SignIn(bool force, std::function<void(bool)> callback) override {
        LMKSocial::SignIn(force, std::move(callback));
    }
    void SignOut(std::function<void()> callback) override { LMKSocial::SignOut(std::move(callback)); }
    bool IsSignedIn() override { return LMKSocial::IsSignedIn(); }
    void SetPlayerScore(std::int64_t score, const std::string& leaderboardId) override {
        LMKSocial::SetPlayerScore(score, leaderboardId);
    }
    void ReportProgress(const std::string& achievementId, double progress) override {
        LMKSocial::ReportProgress(achievementId, progress);
    }
    void ShowLeaderboard(const std::optional<std::string>& leaderboardId) override {
        // An empty id is passed on as empty, which asks for every leaderboard.
        LMKSocial::ShowLeaderboard(leaderboardId);
    }
    void ShowAchievements() override { LMKSocial::ShowAchievements(); }
    void ResetAllAchievements() override { LMKSocial::ResetAllAchievements(); }
};

// Joins two sources behind the studio's one interface: attribution events go to LMKAppsFlyer,
// everything else to MirraPluginManager. It holds no state, so one static object serves all
// callers.
class NativeServices : public studio::INativeServices {
public:
    void LogAttributionEvent(const std::string& eventName) override { LMKAppsFlyer::LogEvent(eventName); }
    engine::MonoBehaviour* AddPluginManager(engine::GameObject* host) override {
        // A null host gives a null result and no component is added, so the caller must check what
        // it gets back.
        return host != nullptr ? host->AddComponent<MirraPluginManager>() : nullptr;
    }
    engine::Routine RequestPermission(std::string permission, std::string rationale,
                                      std::function<void(bool)> onAnswer) override {
        // This method is not a coroutine itself; it returns the plug-in manager's routine for the
        // caller to run. The arguments are moved because they are not needed here afterwards.
        return MirraPluginManager::RequestPermission(std::move(permission), std::move(rationale),
                                                     std::move(onAnswer));
    }
    bool SaveImageToPhotoAlbum(const std::string& path, const std::string& title) override {
        return MirraPluginManager::SaveImageToPhotoAlbum(path, title);
    }
    void ShowToast(const std::string& text, bool shortDuration) override {
        MirraPluginManager::ShowToast(text, shortDuration);
    }
};

// Each bridge object stands before its registrar. Statics of one source file are built in the
// order of their definition and destroyed in reverse, so a registrar refers to a built object for
// its whole life. Keep each pair in this order.
LMKAnalyticsEventSink kAnalyticsEventSinkObject;
const base::Provided<fw::IAnalyticsEventSink>::Registrar kAnalyticsEventSink{kAnalyticsEventSinkObject};
LMKBillingBridge kBillingBridgeObject;
const base::Provided<fw::IBillingBridge>::Registrar kBillingBridge{kBillingBridgeObject};
LMKRateUsBridge kRateUsBridgeObject;
const base::Provided<fw::IRateUsBridge>::Registrar kRateUsBridge{kRateUsBridgeObject};
LMKSocialBridge kSocialBridgeObject;
const base::Provided<fw::ISocialBridge>::Registrar kSocialBridge{kSocialBridgeObject};
NativeServices kNativeServicesObject;
const base::Provided<studio::INativeServices>::Registrar kNativeServices{kNativeServicesObject};

// The lambda is called on the spot, and the constant exists only to make that call happen during
// static initialisation. The inner lambda is just handed over here; the language is read when it
// is invoked.
const bool kAndroidLocaleSourceInstalled = [] {
    studio::MirraLanguageSetting::set_AndroidLocaleSource(
        [] { return MirraCommonAndroid::GetCurrentLanguage(); });
    return true;
}();

// The main context's rows of the platform's providers: shared singletons, checked by resolving.
template <class K> void ResolvesInMain(fw::MainContext& c) {
    // Throws with the type's name, so a failed check tells which binding is missing. It proves
    // only that something resolves, not that the object is shared.
    if (!c.injectionBinder().GetInstance<K>()) {
        throw inject::InjectionException(inject::TypeName<K>() + " resolves to nothing");
    }
}

// A row has three parts: the slot it fills, the function that makes the binding and the check that
// resolves it. The check needs the binding, so it can pass only after the second part has run.
const fw::GameContextExtensions::Registrar kAndroidPermissionWrapperRow{
    fw::MainContext::kAndroidPermissionWrapperSlot,
    [](fw::MainContext& c) {
        // ToSingleton and CrossContext set this row apart from the two below, which leave both out
        // and so give a new object per request in the main context only.
        c.injectionBinder()
            .Bind<IAndroidPermissionWrapper>()
            .To<LpxAndroidPermissionsWrapper>()
            .ToSingleton()
            .CrossContext();
    },
    &ResolvesInMain<IAndroidPermissionWrapper>};

// Main-only rows made per request: two requests give two objects.
template <class K> void NewPerRequestInMain(fw::MainContext& c) {
    // Must come first: two null results would compare equal, and a missing binding would be
    // reported as a shared object.
    ResolvesInMain<K>(c);
    // Both results exist until the comparison ends, so the second object cannot take over the
    // first one's address and look the same. With the check above, one run requests three
    // instances, so the constructors of these types should stay cheap and free of lasting effects.
    if (c.injectionBinder().GetInstance<K>() == c.injectionBinder().GetInstance<K>()) {
        throw inject::InjectionException(inject::TypeName<K>() + " is not a new object per request");
    }
}

// The provider keeps the age in the prefs, so each request's object reads the same audience.
const fw::GameContextExtensions::Registrar kAudienceRow{
    fw::MainContext::kAudienceSlot,
    [](fw::MainContext& c) { c.injectionBinder().Bind<IAudience>().To<LpxAudienceProvider>(); },
    &NewPerRequestInMain<IAudience>};

// Adding ToSingleton to this binding would make its check throw, because both requests would then
// return the same handle.
const fw::GameContextExtensions::Registrar kPopupHandleRow{
    fw::MainContext::kPopupHandleSlot,
    [](fw::MainContext& c) { c.injectionBinder().Bind<fw::IPopupHandle>().To<PopupHandle>(); },
    &NewPerRequestInMain<fw::IPopupHandle>};

} // namespace

} // namespace platform
