/*
 * Coordinates the cloud save: it decides which features run, takes the installation through
 * start-up, and passes the rest on to its units for authentication, data, links, kick-out, server
 * functions and privacy. Initialize comes first, as it resolves the settings the feature checks
 * read. A start-up then authenticates, installs the session, reads the cloud summary and decides
 * whether local data goes up or a choice is left pending. The start-up status guards against
 * parallel runs, and the session itself is shared through BaaSManager. The game is reached through
 * an adapter, which may be absent.
 */
#include "online/save/module/BaaSSaveManager.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/client/IServerAccountInfo.h"
#include "online/client/IServerAccountUnlinkInfo.h"
#include "online/client/ISignAuthInfo.h"
#include "online/save/module/AuthUnit.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/KickUnit.h"
#include "online/save/module/LinkUnit.h"
#include "online/save/module/PrivacyUnit.h"
#include "online/save/module/RpcUnit.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(online::BaaSSaveManager)

namespace online {

namespace {
struct BaaSSaveForgetMeWorld {
    bool forgetMe = false;
};
} // namespace

// The flag is kept outside the manager object, and neither accessor uses a member of it.
bool BaaSSaveManager::IsForgetMe() {
    return studio::detail::World<BaaSSaveForgetMeWorld>().forgetMe;
}

void BaaSSaveManager::set_IsForgetMe(bool forget) {
    studio::detail::World<BaaSSaveForgetMeWorld>().forgetMe = forget;
}

namespace {

constexpr const char* kManagerName = "BaaSSaveManager";

online::Logger& SaveLog() { return BaaSManager::Instance()->Logger(); }

// Names come out in the order of the enumeration values, because a std::set is sorted, whatever
// order the configuration listed them in. An empty set gives an empty text.
template <class T> std::string JoinSet(const std::set<T>& values, std::string (*name)(T)) {
    std::string text;
    for (T value : values) {
        text += (text.empty() ? "" : ", ") + name(value);
    }
    return text;
}

// Calls endAction with the upload's answer; an upload that throws answers false.
async::Task<void> AnswerWhenUploaded(async::Task<bool> upload, std::function<void(bool)> endAction) {
    bool uploaded = false;
    try {
        uploaded = co_await upload;
    } catch (...) {
        SaveLog().LogError(std::string("BaaSSaveManager->WriteMainData: failed: ") +
                           base::ExceptionText(std::current_exception()));
    }
    // Called outside the try block, so an exception from the callback itself is not logged as a
    // failed upload.
    if (endAction) {
        endAction(uploaded);
    }
}

} // namespace

// Each unit exists from construction on, and the Replace methods refuse null, which is why the
// methods below use the units without checking them.
BaaSSaveManagerHeld::BaaSSaveManagerHeld()
    : _authUnit(std::make_unique<online::AuthUnit>()), _dataUnit(std::make_unique<online::DataUnit>()),
      _linkUnit(std::make_unique<online::LinkUnit>()), _kickUnit(std::make_unique<online::KickUnit>()),
      _rpcUnit(std::make_unique<online::RpcUnit>()), _privacyUnit(std::make_unique<online::PrivacyUnit>()) {}
// Defined here, where the included headers make the unit types complete; unique_ptr needs that to
// delete them.
BaaSSaveManagerHeld::~BaaSSaveManagerHeld() = default;

BaaSSaveManager::~BaaSSaveManager() = default;

// --- life cycle and configuration

async::Task<void> BaaSSaveManager::Initialize(std::string serverName, std::string platformId,
                                              std::optional<BaaSSaveConfiguration> configuration) {
    SaveLog().LogInfo("BaaSSaveManager->Initialize: server: " + serverName + ", platform: " + platformId);
    _serverName = serverName;
    // Must come before the authentication unit's Init, which registers a signer for each linkable
    // sign mode found here.
    InitSettings(platformId, configuration);
    _authUnit->Init(_serverName);
    _dataUnit->Init();
    _linkUnit->LoadLinkedSignInfos();
    _kickUnit->InitThread();
    // Takes precedence over a stored forget-me request: when both hold, only the change to no
    // consent runs here.
    if (_privacyUnit->IsReadyForNoConsent()) {
        SaveLog().LogInfo("BaaSSaveManager->Initialize: ready for no consent");
        async::Task<void> noConsent = _privacyUnit->ChangeToNoConsentAsync();
        co_await noConsent;
    } else if (online::PrivacyUnit::IsForgetMeStored()) {
        // The player asked to be forgotten in an earlier run: no account is made and nothing goes up
        // until consent is given again.
        SaveLog().LogInfo("BaaSSaveManager->Initialize: forget me requested before, service stays off");
        set_IsForgetMe(true);
        // With the service off, IsAuthenticationEnabled is false and AuthAsync answers a start-up
        // with a fault instead of contacting the server.
        DisableService();
    }
}

void BaaSSaveManager::InitSettings(const std::string& platformId,
                                   const std::optional<BaaSSaveConfiguration>& configuration) {
    _currPlatformId = platformId;
    std::optional<BaaSSaveConfiguration> defaults;
    if (auto platforms = BaaSSaveSettings::SavePlatformSettings()) {
        // The search does not stop at a match, so of two entries with the same platform id the
        // later one counts. An unknown platform leaves no defaults.
        for (const BaaSSavePlatformSettings& entry : *platforms) {
            if (entry.platformId == platformId) {
                defaults = entry.configuration;
            }
        }
    }
    SaveLog().LogVerbose(base::Format("{0}->{1}: platform: {2}, custom config: {3}, default config: {4}", kManagerName,
                                      "InitSettings", platformId,
                                      configuration ? configuration->ToString() : std::string("null"),
                                      defaults ? defaults->ToString() : std::string("null")));
    // Stand in for the lists of a configuration that is not there, so that both sides of the
    // conditionals below have the same type.
    static const std::optional<std::vector<BaaSSaveFeature>> noFeatures;
    static const std::optional<std::vector<SignMode>> noSignModes;
    // Features and sign modes are resolved separately: a custom configuration that lists only
    // features still gets its sign modes from the platform's defaults.
    _enabledFeatures = InitSetting(configuration ? configuration->features : noFeatures,
                                   defaults ? defaults->features : noFeatures);
    _linkableSignModes = InitSetting(configuration ? configuration->signModes : noSignModes,
                                     defaults ? defaults->signModes : noSignModes);
    SaveLog().LogVerbose("BaaSSaveManager->InitSettings: features: " + JoinSet(*_enabledFeatures, &BaaSSaveFeatureName) +
                         ", sign modes: " + JoinSet(_linkableSignModes, &SignModeName));
}

void BaaSSaveManager::OnSingletonQuit() { _kickUnit->QuitKicker(); }

// Before InitSettings has run there is no set at all, and each feature counts as off.
bool BaaSSaveManager::IsFeatureEnabled(BaaSSaveFeature feature) const {
    return _enabledFeatures && _enabledFeatures->count(feature) != 0;
}

bool BaaSSaveManager::IsAuthenticationEnabled() const {
    return !_isServiceDisabled && IsFeatureEnabled(BaaSSaveFeature::Authentication);
}

// Data sync, social sign and kick-out all rest on authentication. A configuration that lists
// DataSync without Authentication therefore leaves data sync off.
bool BaaSSaveManager::IsDataSyncEnabled() const {
    return IsAuthenticationEnabled() && IsFeatureEnabled(BaaSSaveFeature::DataSync);
}

bool BaaSSaveManager::IsSocialSignEnabled() const {
    return IsAuthenticationEnabled() && IsFeatureEnabled(BaaSSaveFeature::SocialSign);
}

bool BaaSSaveManager::IsKickOutEnabled() const {
    return IsAuthenticationEnabled() && IsFeatureEnabled(BaaSSaveFeature::KickOut);
}

std::set<SignMode> BaaSSaveManager::LinkableSignModes() const { return _linkableSignModes; }

// Needs the feature switched on, a signer the client supports on this device, and the mode in the
// resolved list; one of them missing is enough for false.
bool BaaSSaveManager::IsSignLinkable(SignMode signMode) const {
    return IsSocialSignEnabled() && BaaSManager::Instance()->IsSignSupported(signMode) &&
           _linkableSignModes.count(signMode) != 0;
}

// Only sets the flag that the feature checks read. The current session and the refresh loop are
// left as they are; SwitchAuthAsync with a null session is what drops them.
void BaaSSaveManager::DisableService() { _isServiceDisabled = true; }

void BaaSSaveManager::ResumeService() { _isServiceDisabled = false; }

// Null is ignored, so there is always a unit. The new one is not initialised here: Initialize does
// that, so a replacement belongs before it.
void BaaSSaveManager::ReplaceAuthUnit(std::unique_ptr<online::AuthUnit> unit) {
    if (unit != nullptr) {
        _authUnit = std::move(unit);
    }
}

// The previous unit is destroyed at once. As with the authentication unit, Init is left to
// Initialize.
void BaaSSaveManager::ReplaceDataUnit(std::unique_ptr<online::DataUnit> unit) {
    if (unit != nullptr) {
        _dataUnit = std::move(unit);
    }
}

// The kicker's thread is set up by Initialize, not here.
void BaaSSaveManager::ReplaceKickUnit(std::unique_ptr<online::KickUnit> unit) {
    if (unit != nullptr) {
        _kickUnit = std::move(unit);
    }
}

// --- start-up and session

async::Task<std::shared_ptr<IServerAuthInfo>> BaaSSaveManager::StartUpAsync(bool create, bool waitIfProcessing) {
    return StartUpInternalAsync(create, waitIfProcessing);
}

async::Task<std::shared_ptr<IServerAuthInfo>> BaaSSaveManager::StartUpInternalAsync(bool create,
                                                                                    bool waitIfProcessing) {
    // A completed start-up is not repeated; the caller gets the session in use now. After Failed
    // or None a new run begins.
    if (_startUpStatus == online::StartUpStatus::Completed) {
        co_return BaaSManager::Instance()->PreferredAuthInfo();
    }
    if (_startUpStatus == online::StartUpStatus::Starting) {
        if (waitIfProcessing) {
            // Looks the manager up at each check instead of capturing this, because it can go away
            // while the caller waits; its absence also ends the wait.
            BaaSWaiter::Condition ended = [] {
                BaaSSaveManager* manager = Instance();
                return manager == nullptr || manager->StartUpStatus() != online::StartUpStatus::Starting;
            };
            async::Task<void> waitEnded = BaaSWaiter::WaitUntilForFuncAsync(std::move(ended));
            co_await waitEnded;
        }
        // Answers with the shared session, not with the other run's result. It can be null, for
        // example when that run failed before a session was installed, or when the caller did not
        // want to wait.
        co_return BaaSManager::Instance()->PreferredAuthInfo();
    }

    const float startTime = engine::Time::time();
    SaveLog().LogVerbose(base::Format("{0}->{1}: create: {2}", kManagerName, "StartUpInternalAsync", create));
    // Set before the first suspension, so that a second call made during this run takes the branch
    // above and does not start a parallel one.
    _startUpStatus = online::StartUpStatus::Starting;

    // Filled in by the steps through a reference. It stays valid because this coroutine awaits
    // them to the end.
    SummaryStatus dataStatus = SummaryStatus::None;
    std::shared_ptr<IServerAuthInfo> authInfo;
    std::exception_ptr failure;
    try {
        async::Task<std::shared_ptr<IServerAuthInfo>> steps = RunStartUpStepsAsync(create, startTime, dataStatus);
        authInfo = co_await steps;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A step that throws must not leave the run Starting: that would keep every later run from
        // starting and every waiting caller waiting.
        const std::string text = base::ExceptionText(failure);
        SaveLog().LogError("BaaSSaveManager->StartUpInternalAsync: failed: " + text);
        FinishStartUp(online::StartUpStatus::Failed, SummaryStatus::None, startTime);
        co_return BaaSManager::Instance()->MakeAuthFault("start-up failed: " + text);
    }
    // The steps have already recorded Failed and told the adapter; finishing again here would
    // report the same run twice.
    if (authInfo == nullptr || authInfo->Status() != ResultStatus::Completed) {
        co_return authInfo;
    }
    // Completed is set only after the session switch and the summary read, so IsAuthenticated
    // stays false while those are still running.
    FinishStartUp(online::StartUpStatus::Completed, dataStatus, startTime);
    co_return authInfo;
}

// Runs the steps strictly in order, as each needs the one before: authenticate, install the
// session, read the summary with it, then act on who owns the cloud data. An exception passes to
// StartUpInternalAsync, which records the failure.
async::Task<std::shared_ptr<IServerAuthInfo>>
BaaSSaveManager::RunStartUpStepsAsync(bool create, float startTime, SummaryStatus& dataStatus) {
    async::Task<std::shared_ptr<IServerAuthInfo>> auth = AuthAsync(create);
    std::shared_ptr<IServerAuthInfo> authInfo = co_await auth;
    if (authInfo == nullptr || authInfo->Status() != ResultStatus::Completed) {
        SaveLog().LogWarning("BaaSSaveManager->StartUpInternalAsync: failed");
        FinishStartUp(online::StartUpStatus::Failed, SummaryStatus::None, startTime);
        if (authInfo == nullptr) {
            // Replaces a missing answer with a fault, so the caller has a status and a reason to
            // look at.
            authInfo = BaaSManager::Instance()->MakeAuthFault("authentication gave no result");
        }
        co_return authInfo;
    }

    SaveLog().LogVerbose("BaaSSaveManager->StartUpInternalAsync: switch auth info");
    // Installs the session with refresh on, before anything else uses it.
    async::Task<void> switched = SwitchAuthAsync(authInfo, true);
    co_await switched;

    SaveLog().LogVerbose("BaaSSaveManager->StartUpInternalAsync: init summary info");
    async::Task<void> summaryRead = _dataUnit->InitSummaryInfoAsync(authInfo);
    co_await summaryRead;

    const auto& summary = _dataUnit->CloudSummaryInfo();
    // No summary counts as None. ApplySyncSelection is then still called below, but finds no
    // summary and returns after a warning.
    dataStatus = summary ? summary->status : SummaryStatus::None;
    SaveLog().LogVerbose(base::Format("{0}->{1}: check cloud data, status: {2}", kManagerName, "StartUpInternalAsync",
                                      SummaryStatusName(dataStatus)));
    // With status None or Self the local data may go up at once. With Other and data sync on,
    // nothing is applied, so the choice between the two saves stays open. With Other and data sync
    // off there is no choice to offer, and the local side is kept.
    if (dataStatus != SummaryStatus::Other) {
        SaveLog().LogVerbose("BaaSSaveManager->StartUpInternalAsync: apply local to cloud if no or self data");
        ApplySyncSelection(false, false);
    } else if (IsDataSyncEnabled()) {
        SaveLog().LogVerbose("BaaSSaveManager->StartUpInternalAsync: pending other data, will process later");
    } else {
        SaveLog().LogVerbose("BaaSSaveManager->StartUpInternalAsync: apply local to cloud if data sync disabled");
        ApplySyncSelection(false, false);
    }
    co_return authInfo;
}

// The status is set before the adapter is told, so a callback that asks the manager sees the final
// state. The last argument is the duration: a run begun at 12.0 and ended at 14.5 reports 2.5.
void BaaSSaveManager::FinishStartUp(online::StartUpStatus status, SummaryStatus dataStatus, float startTime) {
    _startUpStatus = status;
    if (_adapter != nullptr) {
        _adapter->OnStartupFinished(status, dataStatus, engine::Time::time() - startTime);
    }
}

// A valid session alone is not enough: during start-up, or after a reset, this is false whatever
// the session says.
bool BaaSSaveManager::IsAuthenticated() const {
    return _startUpStatus == online::StartUpStatus::Completed && _authUnit->IsAuthenticated();
}

std::optional<std::string> BaaSSaveManager::AccountUserId() const {
    auto authInfo = BaaSManager::Instance()->PreferredAuthInfo();
    if (authInfo == nullptr) {
        return std::nullopt;
    }
    return authInfo->UserId();
}

async::Task<std::shared_ptr<IServerAuthInfo>> BaaSSaveManager::AuthAsync(bool create) {
    if (!IsAuthenticationEnabled()) {
        co_return BaaSManager::Instance()->MakeAuthFault("authentication feature is NOT enabled");
    }
    // Without an adapter, or before the game reaches its start point, one attempt is made and its
    // failure returned. The answer is taken once, so reaching the point later does not turn this
    // attempt into a retrying one.
    const bool retry = _adapter != nullptr && _adapter->IsAuthStartPointReached();
    async::Task<std::shared_ptr<IServerAuthInfo>> auth = _authUnit->AnonymousAuthAsync(create, retry);
    co_return co_await auth;
}

async::Task<void> BaaSSaveManager::SwitchAuthAsync(std::shared_ptr<IServerAuthInfo> authInfo, bool autoRefresh) {
    // The kicker is ended before the session changes and started again afterwards, so that it does
    // not run across two sessions.
    async::Task<void> ended = _kickUnit->EndKickerAsync();
    co_await ended;
    // Worked out before the next statement moves authInfo away; afterwards the pointer would be
    // null and refresh would always be off. A null session turns refresh off whatever the caller
    // asked for.
    const bool refresh = authInfo != nullptr && autoRefresh;
    BaaSManager::Instance()->set_PreferredAuthInfo(std::move(authInfo));
    _authUnit->EnableAuthRefresh(refresh);
    async::Task<void> started = _kickUnit->StartKickerAsync();
    co_await started;
}

// --- save data

bool BaaSSaveManager::IsCloudDataPending() const { return _dataUnit->IsCloudDataPending(); }

std::optional<std::string> BaaSSaveManager::PendingCloudDataJson() const { return _dataUnit->PendingCloudDataJson(); }

void BaaSSaveManager::WriteMainData(const std::string& dataJson, std::function<void(bool)> endAction) {
    // The session is picked at the time of the call; a later switch does not change which one this
    // upload was given.
    async::Task<bool> upload = _dataUnit->UploadMainDataAsync(dataJson, BaaSManager::Instance()->PreferredAuthInfo());
    AnswerWhenUploaded(std::move(upload), std::move(endAction));
}

// cloud tells which side won: true lets the cloud save replace the local one, false keeps the
// local data. authSwitched is only passed on to the listeners.
void BaaSSaveManager::ApplySyncSelection(bool cloud, bool authSwitched) {
    if (!_dataUnit->CloudSummaryInfo()) {
        // The platform-cloud choice can come in a process where no start-up read a summary: there is
        // nothing to mark, and releasing the summary hold here would let writes through unchecked.
        SaveLog().LogWarning(base::Format("{0}->{1}: no cloud summary, cloud: {2}", kManagerName, "ApplySyncSelection",
                                          cloud));
        return;
    }
    const bool dataSync = IsDataSyncEnabled();
    _dataUnit->EnableSummaryInfoSync();
    // OnSyncSelectionApplied is raised only on this path, when the adapter reports back. With data
    // sync off or no adapter, the data is marked as synced without that event.
    if (dataSync && _adapter != nullptr) {
        // The callback may come late, so it holds plain values and looks the manager up again.
        _adapter->ApplySyncSelection(cloud, [cloud, authSwitched] {
            if (BaaSSaveManager* manager = Instance()) {
                manager->OnSyncSelectionApplied.Invoke(cloud, authSwitched);
            }
        });
    }
    // Runs as soon as the adapter has been handed the choice, without waiting for its callback.
    MarkDataSynced(cloud, true);
}

void BaaSSaveManager::MarkDataSynced(bool overwriteLocal, bool uploadActive) {
    SaveLog().LogVerbose(base::Format("{0}->{1}: overwrite local: {2}, upload active {3}, write disabled: {4}",
                                      kManagerName, "MarkDataSynced", overwriteLocal, uploadActive,
                                      _dataUnit->IsDataWriteDisabled()));
    _dataUnit->MarkDataSynced(overwriteLocal, uploadActive);
    // The game's role name goes to the account only when the local side was kept and writing is
    // allowed. If the cloud save wins, the local name is not sent.
    if (!_dataUnit->IsDataWriteDisabled() && !overwriteLocal && _adapter != nullptr) {
        UpdateRoleDisplayName(_adapter->GameRoleName());
    }
}

void BaaSSaveManager::EnableDataSync() { _dataUnit->EnableSummaryInfoSync(); }

// --- server functions

async::Task<RpcResponse> BaaSSaveManager::RpcAsync(std::string rpcId, std::optional<std::string> payload,
                                                   std::shared_ptr<IServerAuthInfo> authInfo) {
    return _rpcUnit->RpcAsync(std::move(rpcId), std::move(payload), std::move(authInfo));
}

// --- account

async::Task<bool> BaaSSaveManager::UpdateAccountInfoAsync(std::string displayName,
                                                          std::optional<std::string> avatarUrl) {
    // Stays absent for an empty display name, so the account keeps the name it has while the
    // avatar can still be changed.
    std::optional<std::string> name;
    if (!displayName.empty()) {
        name = displayName;
        if (_adapter != nullptr) {
            // The game's own name changes before the server has answered, and stays changed if the
            // upload fails.
            _adapter->UpdateGameRoleName(displayName);
        }
    }
    async::Task<bool> upload = _authUnit->UploadAccountInfoAsync(std::move(name), std::move(avatarUrl));
    co_return co_await upload;
}

void BaaSSaveManager::UpdateRoleDisplayName(const std::string& displayName) {
    if (!displayName.empty()) {
        // The result is not awaited: the name is sent in the background and nobody is told whether
        // it arrived.
        UpdateAccountInfoAsync(displayName, std::nullopt);
    }
}

async::Task<bool> BaaSSaveManager::ClearAccountInfoAsync(bool markInactive) {
    std::optional<std::string> name;
    if (markInactive) {
        // The account's other devices read this name: it carries the public installation id, never
        // the anonymous id that signs the account in.
        name = "[inactive] " + BaaSSaveUtil::PublicInstallationId(BaaSManager::Instance()->AnonymousDeviceId());
    }
    // The avatar is an empty string, not an absent value: absent would keep the current one. The
    // name stays absent, and so unchanged, unless the account is marked inactive.
    async::Task<bool> upload = _authUnit->UploadAccountInfoAsync(std::move(name), std::string());
    co_return co_await upload;
}

// Removes this installation's anonymous identity from the account. With checkAccount the account
// is read first, and it is marked inactive if this was its last linked sign; without it the
// identity is just unlinked.
async::Task<bool> BaaSSaveManager::UnlinkDeviceAsync(bool checkAccount) {
    std::shared_ptr<IServerAuthInfo> session = BaaSManager::Instance()->PreferredAuthInfo();
    if (session == nullptr) {
        co_return false;
    }
    async::Task<std::shared_ptr<ISignAuthInfo>> sign =
        BaaSManager::Instance()->SignInAsync(SignMode::PersistentAnonymous, true);
    std::shared_ptr<ISignAuthInfo> identity = co_await sign;
    if (identity == nullptr || identity->Status() != ResultStatus::Completed) {
        co_return false;
    }
    if (checkAccount) {
        async::Task<std::shared_ptr<IServerAccountInfo>> read = BaaSManager::Instance()->GetAccountInfoAsync(session);
        std::shared_ptr<IServerAccountInfo> account = co_await read;
        const bool accountRead = account != nullptr && account->Status() == ResultStatus::Completed;
        // Judged from the account as it was read before the unlink, while this identity is still
        // listed. A failed read gives false, so an account in an unknown state is not marked
        // inactive.
        const bool inactive = accountRead && account->IsLastLinkedSign(identity);
        // After a failed read the unlink is still tried, with null in place of the account.
        async::Task<bool> unlinked =
            BaaSSaveUtil::UnlinkSignInfoFromAccountAsync(identity, session, accountRead ? account : nullptr);
        if (!co_await unlinked) {
            co_return false;
        }
        if (inactive) {
            async::Task<bool> cleared = ClearAccountInfoAsync(true);
            // The answer is not used: the device is unlinked by now, so the method reports true
            // even if the name and avatar could not be cleared.
            co_await cleared;
        }
        co_return true;
    }
    async::Task<std::shared_ptr<IServerAccountUnlinkInfo>> unlink =
        BaaSManager::Instance()->UnlinkAccountAsync(identity, nullptr);
    std::shared_ptr<IServerAccountUnlinkInfo> result = co_await unlink;
    co_return result != nullptr && result->Status() == ResultStatus::Completed;
}

// --- privacy

async::Task<void> BaaSSaveManager::UpdatePrivacyConsentAsync(bool consent) {
    if (consent) {
        async::Task<void> resumed = _privacyUnit->ChangeToConsentAsync();
        co_await resumed;
    } else {
        async::Task<void> disabled = _privacyUnit->ChangeToNoConsentAsync();
        co_await disabled;
    }
}

async::Task<std::optional<RpcResponse>> BaaSSaveManager::ForgetMeAsync() { return _privacyUnit->ForgetMeAsync(); }

async::Task<bool> BaaSSaveManager::CheckServiceAvailableAsync() { return _privacyUnit->CheckServiceAvailableAsync(); }

async::Task<bool> BaaSSaveManager::StartUpAndCheckAuthChangeAsync() {
    return _privacyUnit->StartUpAndCheckAuthChangeAsync();
}

SignMode BaaSSaveManager::LastLinkedSignMode() const { return _linkUnit->LastLinkedSignMode(); }

async::Task<void> BaaSSaveManager::RefreshAllSignLinkStatusesAsync(bool explicitly, LinkFromSource source) {
    // Link statuses are refreshed together only after a completed start-up; earlier calls return
    // without doing or reporting anything.
    if (_startUpStatus != online::StartUpStatus::Completed) {
        co_return;
    }
    async::Task<void> refresh = _linkUnit->RefreshAllSignLinkStatusesAsync(explicitly, source);
    co_await refresh;
}

// Goes straight to the link unit; the start-up check of the method above does not apply here.
async::Task<void> BaaSSaveManager::RefreshSignLinkStatusAsync(SignMode signMode, bool explicitly, LinkFromSource source) {
    return _linkUnit->RefreshSignLinkStatusAsync(signMode, explicitly, source);
}

std::optional<LinkedSignRecord::Info> BaaSSaveManager::GetLinkedSignRecordInfo(SignMode signMode) const {
    return _linkUnit->GetLinkedSignInfo(signMode);
}

// Status and sign info come from the same link record as in GetLinkedSignInfo; the two methods
// each return one part of it.
LinkStatus BaaSSaveManager::GetSignLinkStatus(SignMode signMode) const {
    return _linkUnit->GetLinkInfo(signMode).status;
}

std::shared_ptr<ISignAuthInfo> BaaSSaveManager::GetLinkedSignInfo(SignMode signMode) const {
    return _linkUnit->GetLinkInfo(signMode).signInfo;
}

bool BaaSSaveManager::ShouldGrantLinkReward() const { return _dataUnit->ShouldGrantLinkReward(); }

async::Task<LinkStatus> BaaSSaveManager::SwitchSignLinkStatusAsync(SignMode signMode, LinkFromSource linkFromSource) {
    return _linkUnit->SwitchSignLinkStatusAsync(signMode, linkFromSource);
}

bool BaaSSaveManager::ShouldShowLinkPrompt(bool& withReward) { return _linkUnit->ShouldShowLinkPrompt(withReward); }

void BaaSSaveManager::ShowLinkPromptFlow(bool withReward, std::function<void()> endAction) {
    // The continuation ignores the finished task, so the callback learns that the flow is over but
    // not how it went.
    _linkUnit->ShowLinkPromptFlowAsync(withReward).ContinueWith([endAction = std::move(endAction)](const auto&) {
        if (endAction) {
            endAction();
        }
    });
}

void BaaSSaveManager::ShowLinkChangePrompt(std::function<void()> endAction) {
    _linkUnit->ShowLinkChangePromptAsync().ContinueWith([endAction = std::move(endAction)](const auto&) {
        if (endAction) {
            endAction();
        }
    });
}

async::Task<void> BaaSSaveManager::ResetGameAsync(bool resetProgress) {
    // Reset before the first wait: IsAuthenticated turns false at once, and a later StartUpAsync
    // does a full run instead of returning the old session.
    _startUpStatus = online::StartUpStatus::None;
    // The null session also switches the refresh off. It goes before the units are reset, so their
    // cleared state does not meet the old session.
    async::Task<void> dropped = SwitchAuthAsync(nullptr, false);
    co_await dropped;
    _dataUnit->Reset();
    _linkUnit->Reset();
    if (_adapter != nullptr) {
        // Told last, when the session, the data and the link state have been reset, so the game
        // can begin a new start-up from here.
        _adapter->OnGameReset(resetProgress);
    }
}

void BaaSSaveManager::ExitGame() {
    // Done before the quit request, while the client is still there to be called.
    BaaSManager::Instance()->ClearStorageBuffer();
    engine::Application::Quit();
}

// Without an adapter there is nothing to show, and the call does nothing. Showing and hiding are
// matched by key, so both calls need the same one.
void BaaSSaveManager::ShowProcessIndicator(const std::string& key, bool grayBg) {
    if (_adapter != nullptr) {
        _adapter->ShowProcessIndicator(key, grayBg);
    }
}

void BaaSSaveManager::HideProcessIndicator(const std::string& key) {
    if (_adapter != nullptr) {
        _adapter->HideProcessIndicator(key);
    }
}

} // namespace online
