/*
 * Runs the privacy flows as coroutines over the save manager, its adapter and the client.
 * Withdrawing consent and forgetting the player both end in DisableGameAsync, while giving consent
 * clears the stored mark and goes through ResumeGameAsync. A forget-me first stores its mark, gets
 * a session, holds back writes, deletes the account, tells the player and then disables the game.
 * The mark lives in the preferences and outlasts the process, while _isForgettingMe covers only
 * the running flow. Flows that touch the unit after a wait check a lifetime watch first.
 */
#include "online/save/module/PrivacyUnit.h"

#include "online/client/BaaSManager.h"
#include "online/client/IServerAccountInfo.h"
#include "online/client/ISignAuthInfo.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/PopupShowOptions.h"
#include "online/save/module/PopupUtil.h"
#include "runtime/async/Delay.h"
#include "runtime/base/Format.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"

#include <set>

namespace online {

namespace {

BaaSSaveManager* PrivacyUnitManager() { return BaaSSaveManager::Instance(); }

// Null when either the manager or its adapter is absent. Callers look it up again after a wait
// instead of reusing a pointer fetched before it.
IBaaSSaveAdapter* PrivacyUnitAdapter() {
    BaaSSaveManager* manager = PrivacyUnitManager();
    return manager != nullptr ? manager->Adapter() : nullptr;
}

} // namespace

PrivacyUnit::~PrivacyUnit() = default;

void PrivacyUnit::Log(LogLevel level, const std::string& key, const std::string& message) {
    BaaSManager::Instance()->Logger().Log(level, "PrivacyUnit->" + key + ": " + message);
}

bool PrivacyUnit::IsForgetMeStored() {
    // A missing key reads as 0, so a player who never asked counts as not stored.
    return BaaSManager::Instance()->Prefs().GetInt(PREFS_KEY_FORGET_ME, 0) != 0;
}

void PrivacyUnit::StoreForgetMe(bool forget) {
    IPrefs& prefs = BaaSManager::Instance()->Prefs();
    if (forget) {
        prefs.SetInt(PREFS_KEY_FORGET_ME, 1);
    } else {
        // Deleting the key reads back the same as 0. The preferences are saved in both cases
        // before the caller goes on to any server work.
        prefs.DeleteKey(PREFS_KEY_FORGET_ME);
    }
    BaaSManager::Instance()->SavePrefs();
}

// False also covers a missing adapter and a choice not yet known, so it must not be taken to mean
// that consent was given.
bool PrivacyUnit::IsReadyForNoConsent() const {
    IBaaSSaveAdapter* adapter = PrivacyUnitAdapter();
    return adapter != nullptr && adapter->IsPrivacyReady() && !adapter->IsPrivacyConsent();
}

async::Task<void> PrivacyUnit::ChangeToNoConsentAsync() {
    // A running forget-me disables the game and shows its own popup, so a second pass through the
    // same steps is skipped.
    if (_isForgettingMe) {
        Log(LogLevel::Verbose, "ChangeToNoConsentAsync", "skip because inn forgetting me");
        co_return;
    }
    Log(LogLevel::Verbose, "ChangeToNoConsentAsync", "start");
    // Taken before the first wait, while the unit certainly exists. Taking it after a resume would
    // already touch the unit.
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<void> disabled = DisableGameAsync();
    co_await disabled;
    if (life.IsGone()) {
        co_return;
    }
    std::shared_ptr<IPopupExtraInfo> extra;
    if (BaaSSaveManager* manager = PrivacyUnitManager()) {
        // The popup carries the enabled features as its single content value, as an empty set when
        // the manager reports none. Without a manager the extra content stays null.
        extra = std::make_shared<PopupExtraInfo>(manager->EnabledFeatures().value_or(std::set<BaaSSaveFeature>{}));
    }
    async::Task<int> shown = ShowPopupAsync(PopupType::PrivacyNoConsent, "ChangeToNoConsentAsync", extra);
    const int answer = co_await shown;
    if (life.IsGone()) {
        co_return;
    }
    // Only index 1 opens the settings. Index 0, and -1 for a popup that could not be shown, simply
    // end the flow.
    if (answer == 1) {
        Log(LogLevel::Verbose, "ChangeToNoConsentAsync", "want to change settings");
        if (IBaaSSaveAdapter* adapter = PrivacyUnitAdapter()) {
            adapter->WantToChangePrivacySettings();
        }
    }
    Log(LogLevel::Verbose, "ChangeToNoConsentAsync", "end");
}

async::Task<void> PrivacyUnit::ChangeToConsentAsync() {
    Log(LogLevel::Verbose, "ChangeToConsentAsync", "resume game");
    // A stored forget-me held the service off across launches; consent lifts it.
    StoreForgetMe(false);
    // The mark is already cleared at this point, so it stays cleared even if the start-up does not
    // complete.
    async::Task<void> resumed = ResumeGameAsync();
    co_await resumed;
    Log(LogLevel::Verbose, "ChangeToConsentAsync", "end");
}

async::Task<void> PrivacyUnit::DisableGameAsync() {
    BaaSSaveManager* manager = PrivacyUnitManager();
    if (manager == nullptr) {
        co_return;
    }
    // The service is switched off before the reset is started, so the reset runs with the service
    // already disabled.
    manager->DisableService();
    async::Task<void> reset = manager->ResetGameAsync(false);
    co_await reset;
}

async::Task<void> PrivacyUnit::ResumeGameAsync() {
    BaaSSaveManager* manager = PrivacyUnitManager();
    if (manager == nullptr) {
        co_return;
    }
    manager->ResumeService();
    async::Task<std::shared_ptr<IServerAuthInfo>> startUp = manager->StartUpAsync(false, false);
    // The resulting session is dropped, so this task ending does not mean the start-up completed.
    // StartUpAndCheckAuthChangeAsync reports that outcome.
    co_await startUp;
}

async::Task<std::optional<RpcResponse>> PrivacyUnit::ForgetMeAsync() {
    Log(LogLevel::Verbose, "ForgetMeAsync", "start");
    // Set before the first wait, so a ChangeToNoConsentAsync arriving during the deletion sees it
    // and steps aside.
    _isForgettingMe = true;
    // Stored first: a kill during the deletion must not bring the account back at the next start.
    StoreForgetMe(true);
    const UnitLifetime::Watch life = _lifetime.Take();
    std::optional<RpcResponse> response;
    async::Task<std::shared_ptr<IServerAuthInfo>> auth = GetAuthInfoAsync();
    std::shared_ptr<IServerAuthInfo> authInfo = co_await auth;
    if (life.IsGone()) {
        co_return response;
    }

    // Remembered so that the write hold is later released on the same manager that took it.
    BaaSSaveManager* holder = PrivacyUnitManager();
    // Without a completed session the deletion and the popup are skipped and the response stays
    // empty. The game is still disabled and the stored mark stays.
    if (authInfo != nullptr && authInfo->Status() == ResultStatus::Completed) {
        // From here on the session is still valid while the data goes away: a save, or the write
        // buffer's next pass, would bring it back. Writes stay held and queued ones are dropped.
        if (holder != nullptr) {
            holder->DataUnit().DisableDataWrite(DISABLE_KEY_FORGET_ME);
        }
        BaaSManager::Instance()->RefuseBufferedWritesUntilSignOut(authInfo->UserId());
        // A pass already on its way would land after the delete: the delete waits for it.
        async::Task<void> passed = WaitForBufferPassAsync();
        co_await passed;
        if (life.IsGone()) {
            co_return response;
        }
        BaaSManager::Instance()->ClearStorageBuffer();
        Log(LogLevel::Verbose, "ForgetMeAsync", "process additional rpc requests");
        async::Task<void> additional = ProcessAdditionalRpcRequestsAsync(authInfo);
        co_await additional;
        if (life.IsGone()) {
            co_return response;
        }
        // The account is read before it is deleted, because its Facebook link decides which popup
        // follows. An account that could not be read counts as not linked.
        async::Task<std::shared_ptr<IServerAccountInfo>> read = BaaSManager::Instance()->GetAccountInfoAsync(authInfo);
        std::shared_ptr<IServerAccountInfo> account = co_await read;
        if (life.IsGone()) {
            co_return response;
        }
        const bool facebook = account != nullptr && account->IsLinkedSign(SignMode::Facebook);
        Log(LogLevel::Verbose, "ForgetMeAsync", "delete account");
        async::Task<RpcResponse> deleted = DeleteAccountAsync(authInfo);
        // The answer is kept for the caller; the steps below do not branch on it.
        response = co_await deleted;
        if (life.IsGone()) {
            co_return response;
        }
        async::Task<int> shown = ShowPopupAsync(
            facebook ? PopupType::PrivacyForgetMeWithFacebook : PopupType::PrivacyForgetMe, "ForgetMeAsync", nullptr);
        co_await shown;
        if (life.IsGone()) {
            co_return response;
        }
    }
    Log(LogLevel::Verbose, "ForgetMeAsync", "disable game");
    async::Task<void> disabled = DisableGameAsync();
    co_await disabled;
    if (life.IsGone()) {
        co_return response;
    }
    // The session is gone with the disable step; a later consent in this process writes again.
    if (BaaSSaveManager* manager = PrivacyUnitManager(); manager != nullptr && manager == holder) {
        manager->DataUnit().EnableDataWrite(DISABLE_KEY_FORGET_ME);
    }
    // No wait lies between clearing this flag and setting the manager's static one, so no other
    // coroutine resumes between the two.
    _isForgettingMe = false;
    BaaSSaveManager::set_IsForgetMe(true);
    Log(LogLevel::Verbose, "ForgetMeAsync", "end");
    co_return response;
}

async::Task<void> PrivacyUnit::WaitForBufferPassAsync() {
    if (!BaaSManager::Instance()->IsStorageBufferUploading()) {
        co_return;
    }
    Log(LogLevel::Verbose, "ForgetMeAsync", "wait for the write buffer's pass on its way");
    if (!_delayClock) {
        _delayClock = std::make_shared<engine::EngineDelayClock>(engine::EngineDelayClock::Kind::Realtime);
    }
    // The local copy keeps the clock alive through the delays even if the unit is destroyed
    // meanwhile. The loop uses no member, so it needs no watch.
    std::shared_ptr<async::IDelayClock> clock = _delayClock;
    while (BaaSManager::Instance()->IsStorageBufferUploading()) {
        co_await async::Delay(0.1, *clock);
    }
}

// Reuses the preferred session if it is authenticated. Otherwise it signs in with the persistent
// anonymous mode and authenticates with that result. A sign-in without a result gives a fault
// object instead of null.
async::Task<std::shared_ptr<IServerAuthInfo>> PrivacyUnit::GetAuthInfoAsync() {
    std::shared_ptr<IServerAuthInfo> current = BaaSManager::Instance()->PreferredAuthInfo();
    if (current != nullptr && current->IsAuthenticated()) {
        co_return current;
    }
    async::Task<std::shared_ptr<ISignAuthInfo>> sign =
        BaaSManager::Instance()->SignInAsync(SignMode::PersistentAnonymous, true);
    std::shared_ptr<ISignAuthInfo> signInfo = co_await sign;
    if (signInfo == nullptr) {
        co_return BaaSManager::Instance()->MakeAuthFault("persistent anonymous sign-in gave no result");
    }
    async::Task<std::shared_ptr<IServerAuthInfo>> auth = BaaSManager::Instance()->AuthenticateAsync(signInfo, false);
    co_return co_await auth;
}

// Sends the adapter's requests one at a time, each after the previous answer. The answers are not
// examined, so a failed response does not stop the rest: for A, null, B it sends A and then B.
async::Task<void> PrivacyUnit::ProcessAdditionalRpcRequestsAsync(std::shared_ptr<IServerAuthInfo> authInfo) {
    IBaaSSaveAdapter* adapter = PrivacyUnitAdapter();
    std::vector<std::shared_ptr<RpcRequest>> requests;
    if (adapter != nullptr) {
        requests = adapter->PrivacyForgetMeAdditionalRpcRequests();
    }
    if (requests.empty()) {
        Log(LogLevel::Verbose, "ProcessAdditionalRpcRequestsAsync", "no additional rpc requests");
        co_return;
    }
    for (const auto& request : requests) {
        if (request == nullptr) {
            continue;
        }
        // The manager may have gone during the call before.
        BaaSSaveManager* manager = PrivacyUnitManager();
        if (manager == nullptr) {
            co_return;
        }
        Log(LogLevel::Verbose, "ProcessAdditionalRpcRequestsAsync", "process rpc request: " + request->RpcId);
        async::Task<RpcResponse> call = manager->RpcAsync(request->RpcId, request->PayloadJson, authInfo);
        co_await call;
    }
}

// Without a request the default response is returned. It has no call record, so its Status() is
// Faulted, and the caller still gets a response rather than none.
async::Task<RpcResponse> PrivacyUnit::DeleteAccountAsync(std::shared_ptr<IServerAuthInfo> authInfo) {
    IBaaSSaveAdapter* adapter = PrivacyUnitAdapter();
    std::shared_ptr<RpcRequest> request = adapter != nullptr ? adapter->PrivacyForgetMeDeleteAccountRpcRequest() : nullptr;
    if (request == nullptr) {
        Log(LogLevel::Error, "DeleteAccountAsync", "no delete account request");
        co_return RpcResponse{};
    }
    // A request can only have come from an adapter found through the manager, and nothing has been
    // awaited since that lookup.
    async::Task<RpcResponse> call = PrivacyUnitManager()->RpcAsync(request->RpcId, request->PayloadJson, std::move(authInfo));
    co_return co_await call;
}

async::Task<bool> PrivacyUnit::CheckServiceAvailableAsync() {
    BaaSSaveManager* manager = PrivacyUnitManager();
    // With no manager there is no disabled service to report, so the check passes without a popup.
    if (manager == nullptr || !manager->IsServiceDisabled()) {
        co_return true;
    }
    async::Task<int> shown = ShowPopupAsync(PopupType::PrivacyUnavailable, "CheckServiceAvailableAsync", nullptr);
    if (co_await shown == 1) {
        Log(LogLevel::Verbose, "CheckServiceAvailableAsync", "want to change settings");
        if (IBaaSSaveAdapter* adapter = PrivacyUnitAdapter()) {
            adapter->WantToChangePrivacySettings();
        }
    }
    // Opening the settings does not change the result: the caller is refused this time, whatever
    // the player chose.
    co_return false;
}

async::Task<bool> PrivacyUnit::StartUpAndCheckAuthChangeAsync() {
    BaaSSaveManager* manager = PrivacyUnitManager();
    if (manager == nullptr) {
        co_return false;
    }
    // The unit is the manager's: once it is gone, so is the manager.
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<std::shared_ptr<IServerAuthInfo>> startUp = manager->StartUpAsync(false, true);
    co_await startUp;
    // The order matters: the watch is asked first, and the short circuit keeps a gone manager from
    // being read.
    co_return !life.IsGone() && manager->StartUpStatus() == StartUpStatus::Completed;
}

// Shared by the unit's popups, so they appear with the same options; hideOther and
// disableBackButton keep their false defaults. The result is the button index, or -1 when there is
// no adapter to show it.
async::Task<int> PrivacyUnit::ShowPopupAsync(PopupType popupType, std::string methodKey,
                                             std::shared_ptr<IPopupExtraInfo> extraInfo) {
    Log(LogLevel::Verbose, methodKey, base::Format("show popup: {0}", static_cast<int>(popupType)));
    auto options = std::make_shared<PopupShowOptions>();
    options->autoShow = true;
    options->forceOnTop = true;
    options->dontDestroy = true;
    async::Task<int> shown = PopupUtil::ShowSelectionPopupAsync(popupType, options, std::move(extraInfo));
    co_return co_await shown;
}

} // namespace online
