#pragma once
// BaaSSaveManager: the cloud save's single entry point. It keeps the player's progress on the game
// server in step with the device and decides, once per process, whose progress counts: this
// installation's or the one another installation stored. It owns the units (authentication, data,
// links, kick-out, privacy) and knows no game code: the game's cloud-save bridge installs an
// IBaaSSaveAdapter before Initialize. A process-wide component singleton, made on first access;
// main thread only.
//
// StartUpStatus guards the start-up: while it is Starting no second run begins. A run always ends
// Completed or Failed, also when one of its steps throws, so callers waiting on it are released.

#include "online/client/IServerAuthInfo.h"
#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/LinkInfo.h"
#include "online/save/module/LinkedSignRecord.h"
#include "online/save/module/RpcResponse.h"
#include "runtime/async/Task.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace online {

class IBaaSSaveAdapter;
class AuthUnit;
class DataUnit;
class RpcUnit;
class LinkUnit;
class KickUnit;
class PrivacyUnit;

// What a manager works with; a clone of its template is a new manager: units and state are never
// shared.
struct BaaSSaveManagerRun {
    // (cloud, authSwitched), once the game finished applying a selection.
    base::Event<bool, bool> OnSyncSelectionApplied;
};

struct BaaSSaveManagerHeld {
    BaaSSaveManagerHeld();
    ~BaaSSaveManagerHeld();

    std::string _currPlatformId;
    std::string _serverName;
    bool _isServiceDisabled = false;
    std::optional<std::set<BaaSSaveFeature>> _enabledFeatures;
    std::set<SignMode> _linkableSignModes;
    online::StartUpStatus _startUpStatus = online::StartUpStatus::None;
    std::shared_ptr<IBaaSSaveAdapter> _adapter;
    std::unique_ptr<online::AuthUnit> _authUnit;
    std::unique_ptr<online::DataUnit> _dataUnit;
    std::unique_ptr<online::LinkUnit> _linkUnit;
    std::unique_ptr<online::KickUnit> _kickUnit;
    std::unique_ptr<online::RpcUnit> _rpcUnit;
    std::unique_ptr<online::PrivacyUnit> _privacyUnit;
};

class BaaSSaveManager : public studio::MonoDefaultSingleton<BaaSSaveManager>,
                        public studio::IMonoSingletonQuitHandler,
                        public base::FreshOnCopyFields<BaaSSaveManagerRun>,
                        private base::FreshOnCopyFields<BaaSSaveManagerHeld> {
    HF_COMPONENT(BaaSSaveManager, "online::BaaSSaveManager")
public:
    BaaSSaveManager() = default;
    BaaSSaveManager(const BaaSSaveManager&) = default;
    ~BaaSSaveManager() override;

    // A forget-me has been completed in this process; it stays set for the process (per engine world).
    static bool IsForgetMe();
    static void set_IsForgetMe(bool forget);

    // --- life cycle and configuration
    // Selects the platform settings and sets the units up; runs no start-up.
    async::Task<void> Initialize(std::string serverName, std::string platformId,
                                 std::optional<BaaSSaveConfiguration> configuration);
    void InitSettings(const std::string& platformId, const std::optional<BaaSSaveConfiguration>& configuration);
    // The custom list when present, else the default one, else empty.
    template <class T>
    static std::set<T> InitSetting(const std::optional<std::vector<T>>& custom,
                                   const std::optional<std::vector<T>>& defaults) {
        if (custom) {
            return std::set<T>(custom->begin(), custom->end());
        }
        if (defaults) {
            return std::set<T>(defaults->begin(), defaults->end());
        }
        return {};
    }
    void OnSingletonQuit() override;

    const std::string& CurrPlatformId() const { return _currPlatformId; }
    const std::string& ServerName() const { return _serverName; }
    bool IsServiceDisabled() const { return _isServiceDisabled; }
    // Absent before Initialize.
    const std::optional<std::set<BaaSSaveFeature>>& EnabledFeatures() const { return _enabledFeatures; }
    bool IsFeatureEnabled(BaaSSaveFeature feature) const;
    bool IsAuthenticationEnabled() const;
    bool IsDataSyncEnabled() const;
    bool IsSocialSignEnabled() const;
    bool IsKickOutEnabled() const;
    std::set<SignMode> LinkableSignModes() const;
    bool IsSignLinkable(SignMode signMode) const;
    void DisableService();
    void ResumeService();

    // --- adapter and units
    IBaaSSaveAdapter* Adapter() const { return _adapter.get(); }
    void set_Adapter(std::shared_ptr<IBaaSSaveAdapter> adapter) { _adapter = std::move(adapter); }
    online::AuthUnit& AuthUnit() const { return *_authUnit; }
    online::DataUnit& DataUnit() const { return *_dataUnit; }
    online::LinkUnit& LinkUnit() const { return *_linkUnit; }
    online::KickUnit& KickUnit() const { return *_kickUnit; }
    online::RpcUnit& RpcUnit() const { return *_rpcUnit; }
    online::PrivacyUnit& PrivacyUnit() const { return *_privacyUnit; }
    // Puts another unit in place of the one the manager made (a scripted unit in tests); null is
    // ignored. Not while a start-up runs.
    void ReplaceAuthUnit(std::unique_ptr<online::AuthUnit> unit);
    void ReplaceDataUnit(std::unique_ptr<online::DataUnit> unit);
    void ReplaceKickUnit(std::unique_ptr<online::KickUnit> unit);

    // --- start-up and session
    async::Task<std::shared_ptr<IServerAuthInfo>> StartUpAsync(bool create, bool waitIfProcessing);
    online::StartUpStatus StartUpStatus() const { return _startUpStatus; }
    bool IsAuthenticated() const;
    std::optional<std::string> AccountUserId() const;
    async::Task<std::shared_ptr<IServerAuthInfo>> AuthAsync(bool create);
    // Absent authInfo drops the session.
    async::Task<void> SwitchAuthAsync(std::shared_ptr<IServerAuthInfo> authInfo, bool autoRefresh);

    // --- save data
    bool IsCloudDataPending() const;
    // Absent without a summary or once applied.
    std::optional<std::string> PendingCloudDataJson() const;
    void WriteMainData(const std::string& dataJson, std::function<void(bool)> endAction = {});
    // Without a cloud summary (no start-up read one in this process) nothing is touched.
    void ApplySyncSelection(bool cloud, bool authSwitched);
    void MarkDataSynced(bool overwriteLocal, bool uploadActive);
    void EnableDataSync();

    // --- server functions; without authInfo the client's current session
    async::Task<RpcResponse> RpcAsync(std::string rpcId, std::optional<std::string> payload,
                                      std::shared_ptr<IServerAuthInfo> authInfo = nullptr);

    // --- account
    async::Task<bool> UpdateAccountInfoAsync(std::string displayName, std::optional<std::string> avatarUrl);
    void UpdateRoleDisplayName(const std::string& displayName);
    // With markInactive the display name becomes "[inactive] " and the public installation id; the
    // avatar is cleared either way.
    async::Task<bool> ClearAccountInfoAsync(bool markInactive);
    // Removes this installation's anonymous identity from the account; false without a session or
    // when a server step failed.
    async::Task<bool> UnlinkDeviceAsync(bool checkAccount);
    async::Task<void> ResetGameAsync(bool resetProgress);
    SignMode LastLinkedSignMode() const;
    // --- links; a refresh of all modes runs only once the start-up completed
    async::Task<void> RefreshAllSignLinkStatusesAsync(bool explicitly, LinkFromSource source);
    async::Task<void> RefreshSignLinkStatusAsync(SignMode signMode, bool explicitly, LinkFromSource source);
    std::optional<LinkedSignRecord::Info> GetLinkedSignRecordInfo(SignMode signMode) const;
    // NoSigned for a mode no refresh has covered.
    LinkStatus GetSignLinkStatus(SignMode signMode) const;
    std::shared_ptr<ISignAuthInfo> GetLinkedSignInfo(SignMode signMode) const;
    bool ShouldGrantLinkReward() const;
    async::Task<LinkStatus> SwitchSignLinkStatusAsync(SignMode signMode, LinkFromSource linkFromSource);
    // withReward is always set.
    bool ShouldShowLinkPrompt(bool& withReward);
    // endAction (when given) once the prompt is over, whatever it ended with.
    void ShowLinkPromptFlow(bool withReward, std::function<void()> endAction);
    void ShowLinkChangePrompt(std::function<void()> endAction);

    // --- privacy
    async::Task<void> UpdatePrivacyConsentAsync(bool consent);
    // None when no usable session could be got.
    async::Task<std::optional<RpcResponse>> ForgetMeAsync();
    async::Task<bool> CheckServiceAvailableAsync();
    async::Task<bool> StartUpAndCheckAuthChangeAsync();
    // Drops the unsent write buffer, then quits the application.
    void ExitGame();

    // --- busy indicator, straight to the adapter
    void ShowProcessIndicator(const std::string& key, bool grayBg);
    void HideProcessIndicator(const std::string& key);

private:
    async::Task<std::shared_ptr<IServerAuthInfo>> StartUpInternalAsync(bool create, bool waitIfProcessing);
    async::Task<std::shared_ptr<IServerAuthInfo>> RunStartUpStepsAsync(bool create, float startTime,
                                                                       SummaryStatus& dataStatus);
    void FinishStartUp(online::StartUpStatus status, SummaryStatus dataStatus, float startTime);
};

} // namespace online
