/*
 * Brings up the publisher SDK and answers general questions about it, such as the session number,
 * the connection and the included services. Setup reads the service flags, puts the receiver
 * components on one lasting object, starts the native SDK if that was chosen, and then installs
 * analytics and billing. The methods share one CoreState, reached through Core(), and Impl()
 * decides whether an answer comes from the native SDK, a simulated source or a default. The event
 * accessors hand out events of that same state; this code itself raises only the music one.
 */
#include "platform/LMKCore.h"

#include "platform/LMKAnalytics.h"
#include "platform/LMKBilling.h"
#include "platform/publishing/LMKImpl.h"
#include "platform/publishing/LMKMessage.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "runtime/sdk/PublisherSdk.h"

#include <array>
#include <map>
#include <optional>

namespace platform {

namespace {

struct CoreState {
    bool initialized = false;
    std::optional<lmk::ImplKind> impl;
    // Kept apart from the flags themselves so that a failed load is remembered: true here with no
    // services means that the asset gave nothing, not that it is still to be read.
    bool servicesLoaded = false;
    std::optional<IncludedServices> services;
    // Holds an entry for each caller that has ever paused or released the music; a release sets it
    // to false and does not remove it.
    std::map<Caller, bool> musicPause;
    base::Event<bool> pauseGameMusic;
    base::Event<> newSession;
    base::Event<bool> shouldAskForIdfa;
    base::Event<> remoteConfigUpdate;
    base::Event<> popupShown;
    base::Event<> popupClosed;
    base::Event<bool> focus;
    base::Event<bool> pause;
};

CoreState& Core() {
    return lmk::State<CoreState>();
}

// The receivers the SDK may address, in the order set-up adds them; the ones this build does not
// have are only logged.
constexpr std::array<const char*, 17> kReceivers = {
    "PrivacySettingsDelegate",    "BillingDelegate", "InterstitialsDelegate", "RewardedAdsDelegate",
    "AnalyticsDelegate",          "BannersDelegate", "PromotionDelegate",     "NativeCampaignsDelegate",
    "CrossPromotionDelegate",     "SocialDelegate",  "CDPDelegate",           "OnDemandResourcesDelegate",
    "AnalyticsAgentDelegate",     "OpenAdsDelegate", "RewardedInterDelegate", "TrackingDisclaimerDelegate",
    "AnalyticsEchoAgentDelegate",
};

void LoadIncludedServices(CoreState& core) {
    // Marked before anything can fail, so a missing or unreadable asset is not loaded again at
    // every question.
    core.servicesLoaded = true;
    // Setup loads even when an earlier question already did, and the old flags must not survive a
    // load that then fails.
    core.services.reset();
    auto* asset = engine::Resources::Load<engine::TextAsset>(LMKCore::kIncludedServicesAsset);
    if (asset == nullptr) {
        return;
    }
    auto tree = LMKMessage::Parse(asset->text(), LMKCore::kIncludedServicesAsset);
    if (!tree) {
        return; // logged; every service counts as included
    }
    IncludedServices services;
    // A service is off only when the asset says so. An asset that holds nothing but banners as
    // false switches banners off and leaves the other eleven on.
    services.appsFlyer = tree->Bool("appsFlyer", true);
    services.analytics = tree->Bool("analytics", true);
    services.banners = tree->Bool("banners", true);
    services.interstitials = tree->Bool("interstitials", true);
    services.rvs = tree->Bool("rvs", true);
    services.crashTool = tree->Bool("crashTool", true);
    services.privacySettings = tree->Bool("privacySettings", true);
    services.rateUs = tree->Bool("rateUs", true);
    services.openAds = tree->Bool("openAds", true);
    services.rvInter = tree->Bool("rvInter", true);
    services.promotion = tree->Bool("promotion", true);
    services.facebook = tree->Bool("facebook", true);
    core.services = services;
}

engine::GameObject* MessageObject() {
    if (engine::GameObject* existing = engine::GameObject::Find(LMKCore::kObjectName)) {
        return existing;
    }
    engine::GameObject* go = engine::GameObject::Create(LMKCore::kObjectName);
    // Without this the receivers would vanish with the scene in which set-up ran. An object found
    // by name above is used as it is, without this call.
    engine::Object::DontDestroyOnLoad(go);
    return go;
}

lmk::ImplKind Impl() {
    // A reference to the stored choice, so the assignment below is kept and later calls get the
    // same kind without choosing again.
    auto& kind = Core().impl;
    if (!kind) {
        kind = lmk::Choose("LMKCore", sdk::PublisherSdk::kCore, lmk::ImplKind::Simulated);
    }
    return *kind;
}

bool NativeBool(const char* method) {
    // The test comes first so that the SDK is called only when the native implementation was
    // chosen; the other kinds answer false.
    return Impl() == lmk::ImplKind::Native &&
           sdk::PublisherSdk::Current().CallBool(sdk::PublisherSdk::kCore, method);
}

} // namespace

const char* CallerName(Caller caller) {
    switch (caller) {
    case Caller::INTERSTITIAL:
        return "INTERSTITIAL";
    case Caller::REWARDED_ADS:
        return "REWARDED_ADS";
    case Caller::BANNERS:
        return "BANNERS";
    case Caller::OPEN_ADS:
        return "OPEN_ADS";
    case Caller::REWARDED_INTER:
        return "REWARDED_INTER";
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, which
    // lets a compiler warn when a new caller is added without a name.
    return "UNKNOWN";
}

void LMKCore::Setup() {
    CoreState& core = Core();
    if (core.initialized) {
        engine::Debug::LogWarning("LMKCore::Setup:: was called already in this lifecycle.");
        return;
    }
    engine::Debug::Log("LMKCore::Setup");
    LoadIncludedServices(core);
    engine::GameObject* go = MessageObject();
    if (go->GetComponent("platform::LMKLifeCycle") == nullptr) {
        go->AddComponent("platform::LMKLifeCycle");
    }
    for (const char* name : kReceivers) {
        const std::string typeName = std::string("platform::") + name;
        // Looking first keeps a receiver that is already on the object from being added twice; it
        // is logged as added all the same. A type that cannot be added yields null, and set-up
        // goes on with the next name.
        if (go->GetComponent(typeName) != nullptr || go->AddComponent(typeName) != nullptr) {
            engine::Debug::Log(std::string("LMKCore::Setup: Added ") + name + " to " + kObjectName);
        } else {
            engine::Debug::Log(std::string("LMKCore::Setup: Couldn't find ") + name);
        }
    }
    if (go->GetComponent("platform::CoreDelegate") == nullptr) {
        go->AddComponent("platform::CoreDelegate");
    }
    // Comes after the receivers are attached, so that messages sent during the native set-up find
    // them in place.
    if (Impl() == lmk::ImplKind::Native) {
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCore, "setup");
    }
    // The analytics agent first: migrated events may go out as soon as billing reports.
    LMKAnalytics::InstallUserPropertiesMethod();
    LMKBilling::InitBillingAgent();
    // Set last, so IsInitialized answers false to code that asks while set-up is running. If a
    // step throws, Setup can be called again, and the component tests above then prevent
    // duplicates.
    core.initialized = true;
}

bool LMKCore::IsInitialized() {
    return Core().initialized;
}

bool LMKCore::OnBackPressed() {
    return NativeBool("onBackPressed");
}

bool LMKCore::IsConnectedToTheInternet() {
    switch (Impl()) {
    case lmk::ImplKind::Native:
        return sdk::PublisherSdk::Current().CallBool(sdk::PublisherSdk::kCore, "isConnectedToTheInternet");
    case lmk::ImplKind::Simulated:
        // The simulation asks the engine whether a network can be reached; with no implementation
        // the answer is false even on a connected machine.
        return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    case lmk::ImplKind::None:
        break;
    }
    return false;
}

bool LMKCore::IsRemoteConfigExistAndEnabled() {
    return NativeBool("isRemoteConfigExistAndEnabled");
}

int LMKCore::GetSessionNumber() {
    switch (Impl()) {
    case lmk::ImplKind::Native:
        return static_cast<int>(
            sdk::PublisherSdk::Current().CallInt(sdk::PublisherSdk::kCore, "getSessionNumber"));
    case lmk::ImplKind::Simulated:
        return sdk::PublisherAnalyticsSdk::Current().SessionNumber();
    case lmk::ImplKind::None:
        break;
    }
    // With no implementation there is no count, so 0 stands for an unknown session.
    return 0;
}

const IncludedServices* LMKCore::GetIncludedServices() {
    CoreState& core = Core();
    // A question asked before Setup loads the flags itself. The pointer returned leads into the
    // shared state, and Setup loads them anew, so do not keep it across that call.
    if (!core.servicesLoaded) {
        LoadIncludedServices(core);
    }
    return core.services ? &*core.services : nullptr;
}

bool LMKCore::Includes(bool IncludedServices::*flag) {
    const IncludedServices* services = GetIncludedServices();
    // Takes a pointer to the flag's member, as in Includes(&IncludedServices::banners). No flags
    // at all means included, so callers need no null test of their own.
    return services == nullptr || services->*flag;
}

bool LMKCore::OnDevice() {
    const auto platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

void LMKCore::PauseGameMusic(bool paused, Caller caller) {
    CoreState& core = Core();
    // Kept per caller and not counted: two pauses by the same caller are undone by one release.
    core.musicPause[caller] = paused;
    bool anyPaused = false;
    for (const auto& [who, flag] : core.musicPause) {
        engine::Debug::Log(
            std::string("LMKSoundMgr::PauseGameMusic: current music pause dictionary entry :: ") +
            CallerName(who) + ", " + (flag ? "True" : "False"));
        // The loop does not stop at the first paused entry, because it also logs every one.
        anyPaused = anyPaused || flag;
    }
    // A pause is announced each time, a release only when nobody holds the music any more. If
    // INTERSTITIAL and then BANNERS pause, true is raised twice; the release by INTERSTITIAL
    // raises nothing, and the one by BANNERS raises false.
    if (paused || !anyPaused) {
        core.pauseGameMusic.Invoke(paused);
    }
}

bool LMKCore::IsMusicPausedBy(Caller caller) {
    const auto& pause = Core().musicPause;
    // Looked up with find, so that asking about a caller who never paused adds no entry; the
    // answer is then false.
    auto it = pause.find(caller);
    return it != pause.end() && it->second;
}

base::Event<bool>& LMKCore::PauseGameMusicEvent() {
    return Core().pauseGameMusic;
}
// Like the accessors around it, this returns the event itself, so subscribers and whoever raises
// it meet at one object; bind it to a reference.
base::Event<>& LMKCore::OnNewLMKSessionEvent() {
    return Core().newSession;
}
base::Event<bool>& LMKCore::OnShouldAskForIDFA() {
    return Core().shouldAskForIdfa;
}
base::Event<>& LMKCore::OnRemoteConfigUpdateEvent() {
    return Core().remoteConfigUpdate;
}
base::Event<>& LMKCore::OnPopupShownEvent() {
    return Core().popupShown;
}
base::Event<>& LMKCore::OnPopupClosedEvent() {
    return Core().popupClosed;
}
base::Event<bool>& LMKCore::OnApplicationFocusEvent() {
    return Core().focus;
}
base::Event<bool>& LMKCore::OnApplicationPauseEvent() {
    return Core().pause;
}

} // namespace platform
