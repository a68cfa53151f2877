#pragma once
// BaaSSaveBridge: the game's side of the cloud save. It starts BaaSSaveManager with the game's
// adapter, runs the frame-stepped flows the map launches (the start-up flow, the level-up flow and
// the platform-cloud check), and offers the rest of the game a small facade: whether the progress is
// fresh, privacy requests, the display name, a service-availability gate, the analytics hooks and
// the wipe of all local progress.
//
// A process-wide component singleton made on first use; the static members are its facade, so
// callers need no instance. Main thread only. At most one flow is remembered (start-up, level-up);
// launching one stops the remembered one, and StopLaunchingFlow stops it, also a level-up flow that
// is still in its start-up part (the map stops the flow when it is destroyed).

#include "online/client/IResultInfo.h"
#include "online/client/IServerAuthInfo.h"
#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "runtime/async/Task.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"

#include "online/client/SignMode.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include "online/client/IServerAuthInfo.h"
#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/LinkInfo.h"
#include "runtime/async/Task.h"
#include "runtime/base/Event.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace engine {
class Texture2D;
}

namespace online {

class SignAvatarUpdater;
class BaaSConfigurator;
struct BaaSSaveConfiguration;
class GameBaaSAnalytics;
class ILinkRewardContent;
struct PlatformSetting;

// What a bridge works with and runs; a clone of its template starts with a configurator and
// analytics of its own and no flow.
struct BaaSSaveBridgeHeld {
    BaaSSaveBridgeHeld();
    ~BaaSSaveBridgeHeld();

    std::unique_ptr<BaaSConfigurator> _configurator;
    bool _isInitializing = false;
    bool _isInitialized = false;
    engine::Coroutine _launchingFlowCoro;
    bool _isFlowRemembered = false;
    bool _isJustSyncLevelFromICloud = false;
    std::unique_ptr<GameBaaSAnalytics> _analytics;
    std::string _lastMainData;
};

class BaaSSaveBridge : public studio::MonoDefaultSingleton<BaaSSaveBridge>,
                       private base::FreshOnCopyFields<BaaSSaveBridgeHeld> {
    HF_COMPONENT(BaaSSaveBridge, "online::BaaSSaveBridge")
public:
    static constexpr const char* PLATFORM_ID_GP = "gp";
    static constexpr const char* PLATFORM_ID_IOS = "ios";
    static constexpr const char* PREFS_KEY_ICLOUD_SYNCED = "mw_baas_icloud_synced";

    BaaSSaveBridge() = default;
    BaaSSaveBridge(const BaaSSaveBridge&) = default;
    ~BaaSSaveBridge() override;

    // True while the progress is a fresh game that nothing was bought in: level at most 1, XP
    // below 1 and no store purchase granted, delivered or pending. False without a game record.
    static bool IsLocalDataOriginal();

    // Installs the adapter, loads the remote configuration where the platform asks for it and
    // initialises the cloud save; runs no start-up. A failure is logged and leaves the bridge
    // uninitialised (flows waiting for it go on).
    static void Initialize(const std::string& serverName);
    static async::Task<void> InitializeAsync(std::string serverName);
    static bool IsInitialized();
    static std::optional<std::string> AccountUserId();
    // "gp" on Android, "ios" on iOS; elsewhere (the editor) "ios" when the debug settings imitate
    // iOS, else "gp".
    static std::string CurrentPlatformId();
    // None without settings or a matching entry.
    static std::optional<PlatformSetting> GetPlatformSettings(const std::string& platformId);
    static async::Task<std::shared_ptr<IServerAuthInfo>> StartUpAsync(bool create, bool waitIfProcessing);

    // --- flows
    static void LaunchBaaSStartUpFlow(const std::function<bool()>& busy);
    static void LaunchBaaSLevelUpFlow(const std::function<void()>& endAction, const std::function<bool()>& busy);
    // The link prompt on its own: once the map is not busy, the prompt with or without the reward as
    // the cloud save judges it, shown whether or not a prompt is due; endAction when it is over.
    static void ShowLinkPromptFlow(const std::function<void()>& endAction, const std::function<bool()>& busy);
    static void StopLaunchingFlow();
    static bool IsFlowLaunching();
    // Starts the platform-cloud check unless a flow is remembered.
    static void CheckICloudSync(const std::function<bool()>& busy);
    static bool IsSyncChecked();
    static void set_IsSyncChecked(bool checked);

    // --- both clouds
    static bool IsCloudSyncEnabled();
    static bool IsCloudDataPending();
    // The empty text when none is pending.
    static std::string PendingCloudDataJson();
    // Whether a store holds data waiting for the start-up sync; each counts only where that
    // store's sync is enabled.
    static bool HasICloudPending();
    static bool HasBaaSPending();
    // Hands the progress document to the cloud save, which uploads it as its main data when the
    // summary allows; endAction hears whether it was uploaded.
    static void WriteMainData(const std::string& dataJson, std::function<void(bool)> endAction = {});
    // The last document handed to the cloud save (empty before the first).
    static const std::string& PendingMainData();
    // The pending cloud record is ahead of the local one: a higher level, or more XP.
    static bool IsBaaSCloudDataChanged();
    // Takes the pending platform-cloud progress, then reports it and reloads the game. When it
    // cannot be taken the failure is logged, nothing is reported and the record stays pending.
    static void ApplyICloudDataToLocal();
    static void ApplyLocalDataToICloud(bool pushToRemote);
    // The player has just taken platform-cloud progress that lifted the level to the start-up level;
    // the next cloud-sync check asks only when the cloud save is ahead.
    static bool IsJustSyncLevelFromICloud();
    // Re-enters the cover page from any scene but the cover page and the start page.
    static void RestartGameplay();
    static void ResetGame(bool resetProgress);
    // Deletes the stored preferences, the asset-bundle cache, the database and write-buffer
    // folders and the loose data files. Every step runs; each failure is logged.
    static void DeleteAllProgress();

    // --- sign avatars: one updater per engine world
    static SignAvatarUpdater& SignAvatars();
    // The picture of the mode's linked identity; empty when none was downloaded.
    static engine::Ref<engine::Texture> GetLinkedSignAvatar(SignMode signMode);
    static base::Event<>& OnSignAvatarUpdated();
    // After the linked-sign record changed: the last linked mode's recorded picture.
    static void RefreshLinkedSignAvatar();

    // --- what the start page, the popups and the account panel ask of the cloud save
    static bool IsSignModeLinkable(SignMode signMode);
    static LinkStatus GetSignLinkStatus(SignMode signMode);
    static async::Task<void> RefreshAllSignLinkStatusesAsync(bool explicitly, LinkFromSource source);
    // Connects an unlinked mode or offers to disconnect a linked one; answers the new status.
    static async::Task<LinkStatus> SwitchSignLinkStatusAsync(SignMode signMode, LinkFromSource source);
    // Whether the cover page stopped waiting for the start-up (noted in the start-up event).
    static bool IsStartupTimeoutMarked();

    // --- privacy and account
    // `done` hears false before initialisation (nothing is sent) and true once the update ran.
    static void UpdatePrivacyConsentAsync(bool consent, const std::function<void(bool success)>& done);
    static void RequestPrivacyForgetMeAsync();
    // A name still non-empty once cleaned becomes the rider girl's name and the account's display
    // name.
    static void UpdateRoleDisplayName(const std::string& name);
    // The rename on the device: the girl's name in the game record (saved), the current role, the
    // global data's nameChangedEvent and the profile upload.
    static void ApplyRoleName(const std::string& name);
    // Runs the action on the main thread once the service answered available; otherwise drops it.
    static void CheckBaaSServiceThenRun(const std::function<void()>& action);

    // --- analytics
    static void SendServerActionEvent(SignMode signMode, const std::shared_ptr<IServerAuthInfo>& authInfo, bool login,
                                      bool isInitiator);
    static void SendServerActionSyncEvent(bool syncCloud);
    static void SendStartupResultEvent(StartUpStatus resultStatus, SummaryStatus dataStatus, float startupTime);
    static void MarkStartupTimeout();
    static void SendSocialLoginEvent(SignMode signMode, ResultStatus resultStatus, const std::string& resultMessage,
                                     LinkFromSource source);
    static void SendRewardTransactionEvent(SignMode signMode, const std::shared_ptr<ILinkRewardContent>& reward);
    static void SendSocialAuthenticateEvent(SignMode signMode, bool explicitly, LinkFromSource source,
                                            const std::shared_ptr<IResultInfo>& resultInfo);
    // The cloud-save parameters of an analytics event, added by the analytics sink before it sends
    // any event (once a log-in succeeded; a value already there is never replaced).
    static void AddEventParams(const std::string& eventName, std::map<std::string, std::any>& eventParams);
    static void ResetAnalytics();
    // The bridge's analytics; none once the bridge is gone (the senders then report nothing).
    static GameBaaSAnalytics* Analytics();

private:
    engine::Routine LaunchBaaSStartUpFlowCoro(std::function<bool()> busy, bool ownsHandle);
    engine::Routine LaunchBaaSLevelUpFlowCoro(std::function<void()> endAction, std::function<bool()> busy);
    engine::Routine LaunchICloudSyncFlow(std::function<bool()> busy);
    engine::Routine CheckICloudSyncCoro(std::function<bool()> busy);
    engine::Routine ShowICloudSyncPopup();
    engine::Routine CheckBaaSSyncCoro(std::function<bool()> busy);
    engine::Routine CheckLinkChange(std::function<bool()> busy);
    engine::Routine ShowLinkPromptFlowCore(std::function<void()> endAction, std::function<bool()> busy);
    static engine::Routine WaitWhileBusy(std::function<bool()> busy);
    static async::Task<bool> LinkSelfToBaaSAccountInICloudAsync(std::string baasDeviceId);
    // The game-server client logger's levels from the debug settings.
    static void ApplyDebugLogLevels();
    // The debug overlay on the bridge's object, with the remote configuration's source.
    void AddSaveInfoGUI(const std::optional<BaaSSaveConfiguration>& configuration);
    void ForgetLaunchingFlow();
    void StopRememberedFlow();
    // Stops the flow remembered before and runs this one as the flow that leaving the map stops.
    void RunRememberedFlow(engine::Routine flow);
};

} // namespace online
