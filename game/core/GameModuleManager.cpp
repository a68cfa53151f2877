/*
 * Brings the game's services up in four stages, Startup, PreInit, Init and PreStart, where each
 * later stage first runs the one before it and a flag keeps a finished stage from running twice.
 * The steps mostly configure process-wide managers, and reach the layers above through GameHooks.
 * One user-privacy object is shared by the steps: its consent and forget-me events are passed on
 * to ad quality, the cloud save and the help service, and deep links wait for it. Apart from the
 * stages, the class marks loading times and reports the start-up road as numbered tracking steps.
 */
#include "game/core/GameModuleManager.h"

#include "analytics/AdShowEventPreprocessor.h"
#include "analytics/CampaignManager.h"
#include "platform/analytics/FirebaseEventBeforeGeoPreprocessor.h"
#include "analytics/LoadingTrackHelper.h"
#include "game/core/GameHooks.h"
#include "game/core/GameModuleUtil.h"
#include "platform/AdQualityManager.h"
#include "platform/messaging/CloudMessagingBinding.h"
#include "platform/messaging/CouponInfoHandler.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "platform/messaging/DDNAPushManager.h"
#include "platform/messaging/DeepLinkListener.h"
#include "game/ui/promotions/PromoReceiver.h"
#include "platform/DefaultGoogleSignInService.h"
#include "platform/EditorGoogleSignInService.h"
#include "platform/services/EmbraceManager.h"
#include "platform/ExtraInfoManager.h"
#include "platform/services/ForceUpdateABTest.h"
#include "platform/services/ForceUpdateChecker.h"
#include "platform/services/GameBacktrace.h"
#include "platform/services/GoogleAptManager.h"
#include "platform/GoogleSignInManager.h"
#include "platform/services/HelpShiftService.h"
#include "platform/messaging/InAppMessagingManager.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/LMKConfigRequester.h"
#include "platform/RemoteConfigManager.h"
#include "platform/SDKGoogleSignInService.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"
#include "studio/core/scenes/MirraStartModule.h"
#include "studio/core/util/WaitUtil.h"

#include <array>
#include <memory>
#include <utility>

HF_REGISTER_COMPONENT(game::GameModuleManager)

namespace game {

namespace {

using Level = studio::LogUtil::LogLevel;

// One tracking call closes a step and names the next. From the second row on, a row ends the step
// that the row before it started, so a renamed step has to change in both rows.
struct TrackStep {
    const char* ends;
    const char* starts;
};

// One row per tracking operation, in the order of the start-up road.
constexpr std::array<TrackStep, 9> kTrackSteps{{
    {"0_StartGame", "1_Prepare"},              // OnTrackStepStartupStart
    {"1_Prepare", "2_SwitchInitScene"},        // OnTrackStepStartupEnd
    {"2_SwitchInitScene", "3_InInitScene"},    // OnTrackStepInitStart
    {"3_InInitScene", "4_SwitchStartPage"},    // OnTrackStepInitEnd
    {"4_SwitchStartPage", "5_InStartPage"},    // OnTrackStepStartPageStart
    {"5_InStartPage", "6_SwitchLoadingScene"}, // OnTrackStepStartPageEnd
    {"6_SwitchLoadingScene", "7_InLoadingScene"}, // OnTrackStepLoadingStart
    {"7_InLoadingScene", "8_SwitchMainScene"}, // OnTrackStepLoadingEnd
    {"8_SwitchMainScene", ""},                 // OnTrackStepGamePlayStart
}};

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

GameModuleManager::GameModuleManager() = default;

GameModuleManager::GameModuleManager(const GameModuleManager&) = default;

void GameModuleManager::Log(Level level, const std::string& key, const std::string& message) {
    GameModuleUtil::Log(level, "GameModuleManager->" + key, message);
}

// --- Stages ---

void GameModuleManager::Startup() {
    // The flag is set after the last step. A step that throws therefore leaves the stage open, and
    // the next call repeats it from its first step.
    if (_isStartedUp) {
        return;
    }
    StartupDDNAPush();
    StartupInAppMessage();
    StartupRemoteConfig();
    StartupCloudMessaging();
    StartupGoogleSignIn();
    StartupGoogleApt();
    StartupEmbrace();
    // Must stay ahead of StartupAdQuality, which reads the consent from the object initialised
    // here.
    StartupUserPrivacy();
    StartupForceUpdate();
    StartupAdQuality();
    StartupDeepLink();
    StartupBacktrace();
    _isStartedUp = true;
}

void GameModuleManager::PreInit() {
    if (_isPreInitialized) {
        return;
    }
    // A caller may enter at any stage: PreInit called first still runs the whole of Startup before
    // its own steps.
    Startup();
    PreInitGoogleApt();
    PreInitEmbrace();
    PreInitOpenAds();
    PreInitBaaS();
    PreInitHelpShift();
    PreInitDDNACampaign();
    PreInitBEEvent();
    PreInitExtraInfo();
    _isPreInitialized = true;
}

void GameModuleManager::Init() {
    if (_isInitialized) {
        return;
    }
    // Init tells in-app and cloud messaging that Firebase is configured, so it belongs after that
    // configuration. PreStart leads here as well and is bound by the same condition.
    PreInit();
    InitInAppMessage();
    InitCloudMessaging();
    InitOpenAds();
    InitGameServer();
    InitDDNACampaign();
    InitDeepLink();
    InitDDNAPush();
    InitLocalNotification();
    InitForceUpdate();
    // Marks the steps as issued, not as finished: the wait for user privacy in InitDeepLink may
    // still be running.
    _isInitialized = true;
}

void GameModuleManager::PreStart() {
    if (_isPreStarted) {
        return;
    }
    Init();
    PreStartDDNACampaign();
    _isPreStarted = true;
}

// --- Startup steps ---

void GameModuleManager::StartupDDNAPush() {
    // Only prepares the manager; its adapter and the registration for pushes follow in
    // InitDDNAPush.
    platform::DDNAPushManager::Instance()->Initialize();
}

void GameModuleManager::StartupInAppMessage() {
    auto* manager = platform::InAppMessagingManager::Instance();
    // The receiver is set before Initialize, so whatever the manager delivers from then on has
    // somewhere to go.
    manager->set_Receiver(std::make_shared<platform::InAppMessagingReceiver>());
    manager->Initialize();
}

void GameModuleManager::StartupRemoteConfig() {
    platform::RemoteConfigManager::Instance()->set_Requester(platform::LMKConfigRequester::Instance());
}

void GameModuleManager::StartupCloudMessaging() {
    Log(Level::Verbose, "StartupCloudMessaging", "initialize");
    // First half of a pair: InitCloudMessaging reports the finished configuration two stages
    // later.
    platform::CloudMessagingBinding::Instance()->Initialize();
}

std::shared_ptr<platform::IGoogleSignInService> GameModuleManager::SignInService() const {
    // The editor is tested first, so an editor run gets the editor service whatever platform is
    // reported. Platforms other than Android fall through to the default service.
    if (engine::Application::isEditor()) {
        return std::make_shared<platform::EditorGoogleSignInService>();
    }
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        return std::make_shared<platform::SDKGoogleSignInService>();
    }
    return std::make_shared<platform::DefaultGoogleSignInService>();
}

void GameModuleManager::StartupGoogleSignIn() {
    auto service = SignInService();
    // Logged before the move below, after which the local pointer may be empty.
    Log(Level::Verbose, "StartupGoogleSignIn", "init service: " + service->TypeName());
    platform::GoogleSignInManager::Instance()->set_Service(std::move(service));
}

void GameModuleManager::StartupGoogleApt() {
    // Recording of the gameplay loading starts only once the manager reports success, possibly
    // after this step has returned. The callback captures nothing, so it does not depend on this
    // component still existing. MarkGameplayLoadingEnded is the matching stop.
    platform::GoogleAptManager::Instance()->Initialize([](bool success) {
        if (success) {
            platform::GoogleAptManager::Instance()->StartRecordingGameplayLoading();
        }
    });
}

void GameModuleManager::StartupEmbrace() {
    // PreInitEmbrace makes the same call again during a normal start-up, so StartSDK has to accept
    // being repeated.
    platform::EmbraceManager::Instance()->StartSDK();
}

void GameModuleManager::StartupUserPrivacy() {
    _userPrivacy->Initialize();
}

void GameModuleManager::StartupForceUpdate() {
    // Only supplies the adapter; the force-update A/B test is requested in InitForceUpdate.
    platform::ForceUpdateChecker::Instance()->set_Adapter(std::make_shared<platform::ForceUpdateAdapter>());
}

void GameModuleManager::StartupAdQuality() {
    auto* adQuality = platform::AdQualityManager::Instance();
    adQuality->Initialize();
    // False while the consent is unknown; a consent the SDK settled before the game listened would
    // otherwise never reach the service, as only later changes are forwarded.
    adQuality->SetUserConsent(_userPrivacy->IsConsent());
    // Subscribed after the current value has been sent, so this carries the later changes. The
    // listener is a static function and holds no pointer to this component.
    ListenPrivacyUpdate(&GameModuleManager::SetAdQualityUserConsent);
}

void GameModuleManager::StartupDeepLink() {
    // Registers the listener early; listening itself starts in StartListenDeepLink, once user
    // privacy is ready.
    platform::DeepLinkListener::Instance()->Register();
}

void GameModuleManager::StartupBacktrace() {
    platform::GameBacktrace::Instance()->StartUp();
}

// --- PreInit steps ---

void GameModuleManager::PreInitGoogleApt() {
    // Startup has already begun this initialisation. It is begun again only if the manager does
    // not report itself initialised by now.
    if (!platform::GoogleAptManager::Instance()->IsInitialized()) {
        StartupGoogleApt();
    }
}

void GameModuleManager::PreInitEmbrace() {
    platform::EmbraceManager::Instance()->StartSDK();
}

void GameModuleManager::PreInitOpenAds() {
    // The ads come up in two halves: this one before the game server is chosen, and InitOpenAds in
    // the next stage.
    _openAds->PreInit();
}

void GameModuleManager::PreInitBaaS() {
    // The subscription may outlive this component, so the listener holds a Ref and looks the
    // component up at each event. A captured raw pointer would dangle once the component is gone.
    engine::Ref<GameModuleManager> self(this);
    ListenPrivacyUpdate([self](bool consent) {
        if (GameModuleManager* me = self.get()) {
            me->UpdateBaaSPrivacyConsent(consent);
        }
    });
    // Subscribed a stage before InitGameServer, so the listeners are in place before that hook
    // starts the cloud save.
    ListenPrivacyForgetMe(&GameModuleManager::RequestBaaSForgetMe);
}

void GameModuleManager::PreInitHelpShift() {
    // A second listener on the same event as PreInitBaaS: one forget-me request reaches both the
    // cloud save and the help service.
    ListenPrivacyForgetMe(&GameModuleManager::RequestHelpShiftForgetMe);
}

void GameModuleManager::PreInitDDNACampaign() {
    Log(Level::Verbose, "PreInitDDNACampaign", "pre init");
    auto* campaign = analytics::CampaignManager::Instance();
    // Both preprocessors are registered before PreInitialize, so they are in place for whatever
    // the campaign handles from there on.
    campaign->RegisterEventBeforeGeoPreprocessor(std::make_shared<platform::FirebaseEventBeforeGeoPreprocessor>());
    campaign->RegisterEventPreprocessor(std::make_shared<analytics::AdShowEventPreprocessor>());
    campaign->PreInitialize();
}

void GameModuleManager::PreInitBEEvent() {
    GameHooks::InitLiveEvents();
}

void GameModuleManager::PreInitExtraInfo() {
    auto* extraInfo = platform::ExtraInfoManager::Instance();
    extraInfo->RegisterHandler(std::make_shared<platform::CouponInfoHandler>());
    // The hook answers null when no layer has set it. The test keeps a null handler out of the
    // manager, and coupons are handled either way.
    if (std::shared_ptr<platform::IExtraInfoHandler> pageInfo = GameHooks::NewPageInfoHandler()) {
        extraInfo->RegisterHandler(std::move(pageInfo));
    }
}

// --- Init steps ---

void GameModuleManager::InitInAppMessage() {
    platform::InAppMessagingManager::Instance()->OnConfigured();
}

void GameModuleManager::InitCloudMessaging() {
    Log(Level::Verbose, "InitCloudMessaging", "on firebase configured");
    platform::CloudMessagingBinding::Instance()->OnConfigured();
}

void GameModuleManager::InitOpenAds() {
    _openAds->Init();
}

void GameModuleManager::InitGameServer() {
    GameHooks::InitGameServer();
}

void GameModuleManager::InitDDNACampaign() {
    Log(Level::Verbose, "InitDDNACampaign", "fetch geo");
    // The middle of three campaign steps: PreInit registered the preprocessor for events before
    // the geo is known, and PreStart initialises the campaign. Nothing here waits for the geo to
    // arrive.
    analytics::CampaignManager::Instance()->FetchGeo();
}

void GameModuleManager::InitDeepLink() {
    // Listening must not begin before user privacy is ready. When it already is, the routine below
    // is not needed.
    if (_userPrivacy->IsReady()) {
        Log(Level::Verbose, "InitDeepLink", "user privacy ready, start listen directly");
        StartListenDeepLink();
        return;
    }
    // Init does not pause for this wait; its remaining steps run on while the routine polls.
    Log(Level::Verbose, "InitDeepLink", "wait for user privacy ready");
    // The routine runs on this component and stops with it.
    StartCoroutine(studio::WaitUtil::WaitUntil([this] { return _userPrivacy->IsReady(); },
                                               [this] {
                                                   // Readiness is asked again for the log only;
                                                   // listening starts whatever value is printed.
                                                   Log(Level::Verbose, "InitDeepLink",
                                                       std::string("wait end: ") +
                                                           BoolText(_userPrivacy->IsReady()));
                                                   StartListenDeepLink();
                                               }),
                   "InitDeepLink");
}

void GameModuleManager::StartListenDeepLink() {
    platform::DeepLinkListener::Instance()->StartListen(std::make_shared<platform::DeepLinkReceiver>());
}

void GameModuleManager::InitDDNAPush() {
    auto* adapter = platform::DDNAPushAdapter::Instance();
    // Without an adapter only the push set-up is given up. Init goes on and is marked done, so a
    // later Init call does not try the push again.
    if (adapter == nullptr) {
        Log(Level::Error, "InitDDNAPush", "no push adapter");
        return;
    }
    // A receiver already on the adapter's object is reused, so promotions are not received twice
    // by two components. The object owns this one, while the receiver registered after it is held
    // by shared pointer.
    auto* promo = adapter->gameObject()->GetComponent<game::PromoReceiver>();
    if (promo == nullptr) {
        promo = adapter->gameObject()->AddComponent<game::PromoReceiver>();
    }
    adapter->RegisterReceiver(promo);
    adapter->RegisterReceiver(std::make_shared<platform::DDNAPushReceiver>());
    // The order matters: receivers first, then the adapter handed to the manager, then the
    // registration, so a push that arrives right after registering finds both receivers.
    auto* push = platform::DDNAPushManager::Instance();
    push->set_Adapter(adapter);
    push->RegisterForPush();
}

void GameModuleManager::InitLocalNotification() {
    auto* notifications = platform::NotificationManager::Instance();
    // A null answer leaves the manager's present adapter in place. Either way the adapter is
    // settled before Initialize runs.
    if (std::shared_ptr<platform::INotificationAdapter> adapter = GameHooks::NewNotificationAdapter()) {
        notifications->set_Adapter(std::move(adapter));
    }
    notifications->Initialize();
}

void GameModuleManager::InitForceUpdate() {
    platform::ForceUpdateABTest::Instance()->RequestABTest();
}

// --- PreStart steps ---

void GameModuleManager::PreStartDDNACampaign() {
    Log(Level::Verbose, "PreStartDDNACampaign", "initialize start");
    // The outcome is only logged: PreStart is marked done without waiting for it, and a failure
    // does not cause a retry.
    analytics::CampaignManager::Instance()->Initialize([](bool success) {
        Log(Level::Verbose, "PreStartDDNACampaign", std::string("initialize end: ") + BoolText(success));
    });
}

// --- Privacy ---

void GameModuleManager::ListenPrivacyUpdate(std::function<void(bool consent)> listener) {
    // An empty function is dropped here, because calling one when the event is raised would throw.
    if (listener) {
        _userPrivacy->OnConsentUpdated.Subscribe(std::move(listener));
    }
}

void GameModuleManager::ListenPrivacyForgetMe(std::function<void()> listener) {
    if (listener) {
        _userPrivacy->OnForgetMe.Subscribe(std::move(listener));
    }
}

void GameModuleManager::SetAdQualityUserConsent(bool consent) {
    platform::AdQualityManager::Instance()->SetUserConsent(consent);
}

void GameModuleManager::UpdateBaaSPrivacyConsent(bool consent) {
    // The map's flow runs only for consent true and success true; a withdrawn consent or a failed
    // update ends here. The callback captures the consent by value and not this component, so it
    // can be answered after the component is gone. With the hook unset it is never called and the
    // map is not relaunched.
    GameHooks::UpdateCloudPrivacyConsent(consent, [consent](bool success) {
        if (!success || !consent) {
            return;
        }
        // The answer arrives later: the map looks up the current scene now, not when the update began.
        GameHooks::LaunchMapStartupFlow();
    });
}

void GameModuleManager::RequestBaaSForgetMe() {
    GameHooks::RequestCloudForgetMe();
}

void GameModuleManager::RequestHelpShiftForgetMe() {
    platform::HelpShiftService::Instance()->RequestForgetMe();
}

// --- Performance records ---

void GameModuleManager::MarkGameplayLoadingEnded() {
    // Called without asking whether recording began, and it does not begin when the manager fails
    // to initialise. The manager therefore has to accept a stop without a start.
    platform::GoogleAptManager::Instance()->StopRecordingGameplayLoading();
}

void GameModuleManager::MarkSceneLoadingWillStart(studio::MirraSceneID id) {
    // The start module holds the table that turns a scene id into a scene name. Without the
    // module, or without a row for the id, no recording is started.
    auto start = studio::MirraRoot::TryGetInstance<studio::MirraStartModule>();
    if (!start) {
        return;
    }
    if (const studio::MirraSceneModuleData* row = start->GetSceneModuleData(id)) {
        platform::GoogleAptManager::Instance()->StartRecordingSceneLoading(row->sceneName);
    }
}

void GameModuleManager::MarkSceneLoadingEnded() {
    // Runs even when MarkSceneLoadingWillStart found no name and started nothing.
    platform::GoogleAptManager::Instance()->StopRecordingSceneLoading();
}

// --- Tracking steps ---

void GameModuleManager::SwitchTrackStep(int index) {
    // The index is not checked: it must be 0 to 8, the rows of kTrackSteps. A negative one would
    // turn into a huge unsigned index.
    const TrackStep& step = kTrackSteps[static_cast<std::size_t>(index)];
    analytics::LoadingTrackHelper::OnSwitchTrackStep(step.ends, step.starts, "");
}

// The numbers are row positions in kTrackSteps, so moving or inserting a row means renumbering
// these calls. For example, OnTrackStepInitStart passes 2, which ends "2_SwitchInitScene" and
// starts "3_InInitScene".
void GameModuleManager::OnTrackStepStartupStart() { SwitchTrackStep(0); }
void GameModuleManager::OnTrackStepStartupEnd() { SwitchTrackStep(1); }
void GameModuleManager::OnTrackStepInitStart() { SwitchTrackStep(2); }
void GameModuleManager::OnTrackStepInitEnd() { SwitchTrackStep(3); }
void GameModuleManager::OnTrackStepStartPageStart() { SwitchTrackStep(4); }
void GameModuleManager::OnTrackStepStartPageEnd() { SwitchTrackStep(5); }
void GameModuleManager::OnTrackStepLoadingStart() { SwitchTrackStep(6); }
void GameModuleManager::OnTrackStepLoadingEnd() { SwitchTrackStep(7); }
void GameModuleManager::OnTrackStepGamePlayStart() { SwitchTrackStep(8); }

} // namespace game
