#pragma once
// GameModuleManager: starts the game's platform services in four stages at fixed points of the
// start-up road: Startup (expansion-file scene), PreInit (init scene), Init (the start module's
// StartGame) and PreStart (cover page, or the start page after a successful sync). Each stage runs
// once and first runs the one before it, so calling a later stage early runs all earlier ones
// then. The manager also forwards the user's privacy consent and forget-me requests, starts
// deep-link listening once privacy is settled, marks the performance tuner's loading records and
// reports the start-up tracking steps. A process-wide component singleton that survives scene
// changes; main thread only.

#include "platform/GameOpenAds.h"
#include "platform/GameUserPrivacy.h"
#include "platform/IGoogleSignInService.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/logging/LogUtil.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// How far the GameModuleManager has started, and the services it made; a clone of its template starts
// from the beginning with services of its own.
struct GameModuleManagerHeld {
    bool _isStartedUp = false;
    bool _isPreInitialized = false;
    bool _isInitialized = false;
    bool _isPreStarted = false;
    // Created with the manager; a copy gets its own.
    std::shared_ptr<platform::GameUserPrivacy> _userPrivacy = std::make_shared<platform::GameUserPrivacy>();
    std::shared_ptr<platform::GameOpenAds> _openAds = std::make_shared<platform::GameOpenAds>();
};

class GameModuleManager : public studio::MonoDefaultSingleton<GameModuleManager>,
                          private base::FreshOnCopyFields<GameModuleManagerHeld> {
    HF_COMPONENT(GameModuleManager, "game::GameModuleManager")
public:
    GameModuleManager();
    GameModuleManager(const GameModuleManager& other);

    // --- Stages ---
    void Startup();
    void PreInit();
    void Init();
    void PreStart();

    bool IsStartedUp() const { return _isStartedUp; }
    bool IsPreInitialized() const { return _isPreInitialized; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsPreStarted() const { return _isPreStarted; }

    // --- Privacy (the cloud save reads both flags) ---
    bool IsUserPrivacyReady() const { return _userPrivacy->IsReady(); }
    bool IsUserPrivacyConsent() const { return _userPrivacy->IsConsent(); }
    void ListenPrivacyUpdate(std::function<void(bool consent)> listener);
    void ListenPrivacyForgetMe(std::function<void()> listener);
    platform::GameUserPrivacy& UserPrivacy() { return *_userPrivacy; }

    // --- Performance records ---
    void MarkGameplayLoadingEnded();
    // Starts recording the loading of the scene-table row's scene; nothing without the studio start
    // module or without a row for the id.
    void MarkSceneLoadingWillStart(studio::MirraSceneID id);
    void MarkSceneLoadingEnded();

    // --- Start-up tracking steps ---
    void OnTrackStepStartupStart();
    void OnTrackStepStartupEnd();
    void OnTrackStepInitStart();
    void OnTrackStepInitEnd();
    void OnTrackStepStartPageStart();
    void OnTrackStepStartPageEnd();
    void OnTrackStepLoadingStart();
    void OnTrackStepLoadingEnd();
    void OnTrackStepGamePlayStart();

    // A new sign-in service of the running platform.
    std::shared_ptr<platform::IGoogleSignInService> SignInService() const;

    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message);

private:
    void StartupDDNAPush();
    void StartupInAppMessage();
    void StartupRemoteConfig();
    void StartupCloudMessaging();
    void StartupGoogleSignIn();
    void StartupGoogleApt();
    void StartupEmbrace();
    void StartupUserPrivacy();
    void StartupForceUpdate();
    void StartupAdQuality();
    void StartupDeepLink();
    void StartupBacktrace();

    void PreInitGoogleApt();
    void PreInitEmbrace();
    void PreInitOpenAds();
    void PreInitBaaS();
    void PreInitHelpShift();
    void PreInitDDNACampaign();
    void PreInitBEEvent();
    void PreInitExtraInfo();

    void InitInAppMessage();
    void InitCloudMessaging();
    void InitOpenAds();
    void InitGameServer();
    void InitDDNACampaign();
    void InitDeepLink();
    void InitDDNAPush();
    void InitLocalNotification();
    void InitForceUpdate();

    void PreStartDDNACampaign();

    void StartListenDeepLink();
    static void SetAdQualityUserConsent(bool consent);
    void UpdateBaaSPrivacyConsent(bool consent);
    static void RequestBaaSForgetMe();
    static void RequestHelpShiftForgetMe();
    void SwitchTrackStep(int index);
};

} // namespace game
