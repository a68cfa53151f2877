// The save bridge's flows: the start-up, level-up and link-prompt flows and the checks of both
// clouds they run.

#include "online/save/BaaSSaveBridge.h"
#include "online/save/BaaSSaveBridgeShared.h"

#include "framework/data/IGameDB.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordData.h"
#include "game/core/GameRecordStateModel.h"
#include "online/client/BaaSManager.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/game/BaaSConfigurator.h"
#include "online/save/game/BaaSSaveAdapter.h"
#include "online/save/game/BaaSSaveBridgeSettings.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "online/save/game/BaaSSaveInfoGUI.h"
#include "online/save/game/GameBaaSAnalytics.h"
#include "online/save/game/SignAvatarUpdater.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/PopupShowOptions.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"

#include "runtime/engine/core/Debug.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

namespace online {

namespace {

using save_bridge::Journal;
using save_bridge::kBridge;
using save_bridge::Log;
using save_bridge::Record;

// The save manager a flow goes on with, or none once it has gone (destroyed, or the game quitting):
// a flow that outlives its manager stops there, and says so.
BaaSSaveManager* ManagerOrStop(const char* flow) {
    // The pointer is good only until the flow next yields, because the manager can be destroyed
    // while the flow is suspended. Flows therefore call this again after a wait instead of reusing
    // an earlier pointer.
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager == nullptr) {
        Log().LogWarning(base::Format("{0}->{1}: the save manager is gone; the flow stops", kBridge, flow));
    }
    return manager;
}

} // namespace

// --- flows

void BaaSSaveBridge::ForgetLaunchingFlow() {
    // Drops the handle without stopping anything, so a flow can call it on itself as it ends.
    // StopRememberedFlow is the one that really halts a running flow.
    _launchingFlowCoro = engine::Coroutine();
    _isFlowRemembered = false;
}

void BaaSSaveBridge::LaunchBaaSStartUpFlow(const std::function<bool()>& busy) {
    Journal("LaunchBaaSStartUpFlow", busy && busy() ? "true" : "false");
    BaaSSaveBridge* bridge = Instance();
    if (bridge == nullptr) {
        return;
    }
    bridge->RunRememberedFlow(bridge->LaunchBaaSStartUpFlowCoro(busy, true));
}

void BaaSSaveBridge::LaunchBaaSLevelUpFlow(const std::function<void()>& endAction,
                                           const std::function<bool()>& busy) {
    Journal("LaunchBaaSLevelUpFlow", busy && busy() ? "true" : "false");
    BaaSSaveBridge* bridge = Instance();
    if (bridge == nullptr) {
        // Without a bridge no flow will run, so endAction is called here; a caller waiting for it
        // would otherwise never go on.
        if (endAction) {
            endAction();
        }
        return;
    }
    bridge->RunRememberedFlow(bridge->LaunchBaaSLevelUpFlowCoro(endAction, busy));
}

void BaaSSaveBridge::ShowLinkPromptFlow(const std::function<void()>& endAction,
                                        const std::function<bool()>& busy) {
    Journal("ShowLinkPromptFlow", busy && busy() ? "true" : "false");
    BaaSSaveBridge* bridge = Instance();
    if (bridge == nullptr) {
        if (endAction) {
            endAction();
        }
        return;
    }
    bridge->RunRememberedFlow(bridge->ShowLinkPromptFlowCore(endAction, busy));
}

void BaaSSaveBridge::RunRememberedFlow(engine::Routine flow) {
    StopRememberedFlow();
    // Set before the start, so code run by the flow's first steps already sees a flow as launching
    // and CheckICloudSync stays out of its way.
    _isFlowRemembered = true;
    _launchingFlowCoro = StartCoroutine(std::move(flow));
    // A flow can reach its end inside StartCoroutine. Its own ForgetLaunchingFlow then ran before
    // the handle was assigned above, so the finished handle has to be dropped once more.
    if (_launchingFlowCoro.IsFinished()) {
        ForgetLaunchingFlow();
    }
}

void BaaSSaveBridge::StopLaunchingFlow() {
    Journal("StopLaunchingFlow");
    if (BaaSSaveBridge* bridge = Instance()) {
        bridge->StopRememberedFlow();
    }
}

// A stopped flow does not reach its last lines, so its endAction is not called. Does nothing when
// no flow is remembered, which lets RunRememberedFlow call it unconditionally.
void BaaSSaveBridge::StopRememberedFlow() {
    if (!_isFlowRemembered) {
        return;
    }
    if (!_launchingFlowCoro.IsFinished()) {
        StopCoroutine(_launchingFlowCoro);
    }
    ForgetLaunchingFlow();
}

bool BaaSSaveBridge::IsFlowLaunching() {
    BaaSSaveBridge* bridge = Instance();
    return bridge != nullptr && bridge->_isFlowRemembered;
}

void BaaSSaveBridge::CheckICloudSync(const std::function<bool()>& busy) {
    Journal("CheckICloudSync", busy && busy() ? "true" : "false");
    BaaSSaveBridge* bridge = Instance();
    if (bridge == nullptr || bridge->_isFlowRemembered) {
        return;
    }
    // The handle is not kept: this check does not count as a remembered flow, StopLaunchingFlow
    // does not reach it, and a flow launched later runs beside it.
    bridge->StartCoroutine(bridge->CheckICloudSyncCoro(busy));
}

engine::Routine BaaSSaveBridge::WaitWhileBusy(std::function<bool()> busy) {
    // An empty busy counts as not busy. In that case, or when busy answers false at once, the
    // routine ends without yielding a frame of its own.
    while (busy && busy()) {
        co_yield nullptr;
    }
}

engine::Routine BaaSSaveBridge::LaunchBaaSStartUpFlowCoro(std::function<bool()> busy, bool ownsHandle) {
    constexpr const char* kFlow = "LaunchBaaSStartUpFlowCoro";
    // Ends the flow early (the manager gone): the handle is forgotten as at its end.
    auto stop = [this, ownsHandle] {
        // False when the level-up flow runs this as its first part. Forgetting here would then
        // mark the bridge idle in the middle of that flow, and CheckICloudSync could start a
        // second check beside it.
        if (ownsHandle) {
            ForgetLaunchingFlow();
        }
    };
    // Waits only for an initialisation under way, not for a successful one: after a failed one the
    // flow goes on, and the start-up status decides what follows.
    while (_isInitializing) {
        co_yield nullptr;
    }
    BaaSSaveManager* manager = ManagerOrStop(kFlow);
    if (manager == nullptr) {
        stop();
        co_return;
    }
    {
        // The task's result is not read. Polling it only tells when the attempt is over; the
        // manager's StartUpStatus tells how it went.
        async::Task<bool> startUp = manager->StartUpAndCheckAuthChangeAsync();
        while (!startUp.IsCompleted()) {
            co_yield nullptr;
        }
    }
    if ((manager = ManagerOrStop(kFlow)) == nullptr) {
        stop();
        co_return;
    }
    // Failed leads to the platform-cloud flow, which may try the start-up again; Completed leads
    // to the plain platform-cloud check. Any other status skips both and ends the flow at the next
    // status test.
    const StartUpStatus first = manager->StartUpStatus();
    if (first == StartUpStatus::Failed) {
        co_yield LaunchICloudSyncFlow(busy);
    } else if (first == StartUpStatus::Completed) {
        co_yield CheckICloudSyncCoro(busy);
    }
    if ((manager = ManagerOrStop(kFlow)) == nullptr) {
        stop();
        co_return;
    }
    // Read afresh, since LaunchICloudSyncFlow can have turned a Failed start-up into a Completed
    // one. Everything below needs a completed start-up.
    const StartUpStatus status = manager->StartUpStatus();
    if (status != StartUpStatus::Completed) {
        Log().LogVerbose(base::Format("{0}->{1}: failed startup status {2}", kBridge, "LaunchBaaSStartUpFlowCoro",
                                      StartUpStatusName(status)));
        stop();
        co_return;
    }
    set_IsSyncChecked(true);
    GameGLDtoCDP::Instance()->CommitBaaSDeviceIdToICloud();
    // Has to come after the platform-cloud check: a choice made in that popup can set
    // _isJustSyncLevelFromICloud, which this check consumes to decide whether the player is asked
    // again.
    co_yield CheckBaaSSyncCoro(busy);
    if (ManagerOrStop(kFlow) == nullptr) {
        stop();
        co_return;
    }
    co_yield CheckLinkChange(busy);
    stop();
}

engine::Routine BaaSSaveBridge::LaunchBaaSLevelUpFlowCoro(std::function<void()> endAction,
                                                          std::function<bool()> busy) {
    // The start-up part runs inside this flow and leaves the handle alone, so leaving the map can
    // still stop the whole flow.
    co_yield LaunchBaaSStartUpFlowCoro(busy, false);
    // The start-up part may have stopped early without telling this flow, so both manager and
    // status are tested here. If either test fails the prompt is skipped, but endAction still runs
    // below.
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    bool withReward = false;
    if (manager != nullptr && manager->StartUpStatus() == StartUpStatus::Completed &&
        manager->ShouldShowLinkPrompt(withReward)) {
        co_yield WaitWhileBusy(busy);
        // Held by a shared pointer because the prompt's callback can outlive this flow. If the
        // flow is stopped while the prompt is open, the late callback still writes to live memory
        // instead of a destroyed coroutine frame.
        auto prompted = std::make_shared<bool>(false);
        manager->ShowLinkPromptFlow(withReward, [prompted] { *prompted = true; });
        while (!*prompted) {
            co_yield nullptr;
        }
    }
    // Forgotten before endAction runs, because endAction may launch another flow. In the reverse
    // order this call would drop the new flow's handle, and leaving the map could no longer stop
    // it.
    ForgetLaunchingFlow();
    if (endAction) {
        endAction();
    }
}

engine::Routine BaaSSaveBridge::LaunchICloudSyncFlow(std::function<bool()> busy) {
    constexpr const char* kFlow = "LaunchICloudSyncFlow";
    BaaSSaveManager* manager = ManagerOrStop(kFlow);
    if (manager == nullptr) {
        co_return;
    }
    auto record = Record();
    // A missing game record counts as level 0.
    const int level = record != nullptr ? record->level() : 0;
    // Below the start-up level, or with authentication off, only the platform-cloud check runs and
    // no account is created. Were the start-up level 8, level 7 would end here while level 8 would
    // go on to the linking and the second start-up.
    if (!manager->IsAuthenticationEnabled() || level < BaaSSaveBridgeSettings::StartUpLevel()) {
        co_yield CheckICloudSyncCoro(busy);
        co_return;
    }
    co_yield WaitWhileBusy(busy);
    bool linkedSelf = false;
    GameGLDtoCDP* blob = GameGLDtoCDP::Instance();
    const std::string cloudDeviceId = blob->GetBaaSDeviceIdFromICloud();
    if (blob->IsICloudSyncEnabled() && !cloudDeviceId.empty()) {
        async::Task<bool> link = LinkSelfToBaaSAccountInICloudAsync(cloudDeviceId);
        while (!link.IsCompleted()) {
            co_yield nullptr;
        }
        // Result is read only after a successful completion. A failed link is not fatal:
        // linkedSelf stays false and the flow goes on with the platform-cloud check.
        linkedSelf = link.IsCompletedSuccessfully() && link.Result();
    }
    // The check is skipped only when the link worked and the cloud save's sync is enabled; linked
    // with that sync off, or not linked, it still runs. It must precede StartUpAsync: while the
    // status is Failed it offers the player the choice, whereas after a completed start-up with
    // that sync on it would apply the local data without asking.
    if (!(linkedSelf && blob->IsBaaSSyncEnabled())) {
        co_yield CheckICloudSyncCoro(busy);
    }
    if ((manager = ManagerOrStop(kFlow)) == nullptr) {
        co_return;
    }
    // The second attempt, this time with create set. Its result is not read here;
    // LaunchBaaSStartUpFlowCoro looks at the status again afterwards.
    async::Task<std::shared_ptr<IServerAuthInfo>> startUp = manager->StartUpAsync(true, true);
    while (!startUp.IsCompleted()) {
        co_yield nullptr;
    }
}

async::Task<bool> BaaSSaveBridge::LinkSelfToBaaSAccountInICloudAsync(std::string baasDeviceId) {
    BaaSManager* client = BaaSManager::Instance();
    const std::string selfId = client->AnonymousDeviceId();
    // Authenticates with the device id stored in the platform cloud before comparing ids, so a
    // true answer also means that this account could be reached.
    async::Task<std::shared_ptr<IServerAuthInfo>> auth =
        client->AuthenticateAsync(client->MakeAnonymousAuthInfo(baasDeviceId), false);
    std::shared_ptr<IServerAuthInfo> authInfo = co_await auth;
    if (authInfo == nullptr || authInfo->Status() != ResultStatus::Completed) {
        co_return false;
    }
    // With stored id "A" and own id "A" there is nothing to link and the answer is true. With
    // stored "A" and own "B", this device's persistent anonymous sign-in is linked to the account
    // of "A".
    if (baasDeviceId == selfId) {
        co_return true;
    }
    async::Task<std::shared_ptr<ISignAuthInfo>> sign = client->SignInAsync(SignMode::PersistentAnonymous, true);
    std::shared_ptr<ISignAuthInfo> signInfo = co_await sign;
    auto link = client->LinkAccountAsync(signInfo, authInfo);
    auto linked = co_await link;
    co_return linked != nullptr && linked->Status() == ResultStatus::Completed;
}

engine::Routine BaaSSaveBridge::CheckICloudSyncCoro(std::function<bool()> busy) {
    // The wait comes first so that the pending data and the status are judged as they are when the
    // map is free, not as they were at launch.
    co_yield WaitWhileBusy(busy);
    GameGLDtoCDP* blob = GameGLDtoCDP::Instance();
    if (!blob->IsICloudSyncEnabled() || !blob->IsICloudDataPending()) {
        co_return;
    }
    BaaSSaveManager* manager = ManagerOrStop("CheckICloudSyncCoro");
    if (manager == nullptr) {
        co_return;
    }
    const StartUpStatus status = manager->StartUpStatus();
    // The player is asked when the start-up failed, or when it completed but the cloud save's sync
    // is off. Completed with that sync on, the local data is applied without a question and the
    // cloud save's own check handles any conflict. In any other status nothing is changed.
    if (status == StartUpStatus::Failed || (status == StartUpStatus::Completed && !blob->IsBaaSSyncEnabled())) {
        co_yield ShowICloudSyncPopup();
    } else if (status == StartUpStatus::Completed) {
        ApplyLocalDataToICloud(false);
    } else {
        Log().LogVerbose(base::Format("{0}->{1}: ignore, in start up status: {2}", kBridge, "CheckICloudSyncCoro",
                                      StartUpStatusName(status)));
    }
}

engine::Routine BaaSSaveBridge::ShowICloudSyncPopup() {
    GameGLDtoCDP* blob = GameGLDtoCDP::Instance();
    auto extraInfo = std::make_shared<PopupExtraInfo>(SignMode::None, blob->ICloudRemoteDataContent());
    auto choice = std::make_shared<std::optional<int>>();
    std::function<void(int)> onChosen = [choice](int index) {
        // Only the first answer counts; a repeated callback cannot change a choice the flow may
        // already be acting on.
        if (!choice->has_value()) {
            *choice = index;
        }
    };
    GamePopupUtil::ShowSyncSelectPopup(PopupSyncType::iCloud, extraInfo, onChosen);
    while (!choice->has_value()) {
        co_yield nullptr;
    }
    const int index = **choice;
    // Index 1 keeps the local progress and pushes it out, index 0 takes the platform-cloud
    // progress, and any other index changes nothing.
    if (index == 1) {
        ApplyLocalDataToICloud(true);
    } else if (index == 0) {
        auto record = Record();
        const int before = record != nullptr ? record->level() : 0;
        ApplyICloudDataToLocal();
        const int after = record != nullptr ? record->level() : 0;
        const int startUpLevel = BaaSSaveBridgeSettings::StartUpLevel();
        // Set only when taking the cloud data crosses the start-up level. With a start-up level of
        // 8, going from 5 to 12 sets it; 9 to 12 and 5 to 7 do not. If the data could not be taken
        // the level stays the same, and so does the flag.
        if (before < startUpLevel && after >= startUpLevel) {
            _isJustSyncLevelFromICloud = true;
        }
    }
}

engine::Routine BaaSSaveBridge::CheckBaaSSyncCoro(std::function<bool()> busy) {
    co_yield WaitWhileBusy(busy);
    GameGLDtoCDP* blob = GameGLDtoCDP::Instance();
    if (!blob->IsBaaSSyncEnabled() || !blob->IsBaaSDataPending()) {
        co_return;
    }
    BaaSSaveManager* manager = ManagerOrStop("CheckBaaSSyncCoro");
    if (manager == nullptr) {
        co_return;
    }
    if (manager->StartUpStatus() != StartUpStatus::Completed) {
        Log().LogVerbose(base::Format("{0}->{1}: ignore, in start up status: {2}", kBridge, "CheckBaaSSyncCoro",
                                      StartUpStatusName(manager->StartUpStatus())));
        co_return;
    }
    bool ask = true;
    // The flag is used up by the first check that gets this far; the early returns above leave it
    // set. Having just answered one sync popup, the player gets a second only if the pending cloud
    // record is ahead.
    if (_isJustSyncLevelFromICloud) {
        _isJustSyncLevelFromICloud = false;
        ask = IsBaaSCloudDataChanged();
    }
    if (!ask) {
        manager->ApplySyncSelection(false, false);
        co_return;
    }
    auto answered = std::make_shared<bool>(false);
    // The answer's value is ignored; the flow only needs to know that the exchange is over.
    std::function<void(bool)> onAnswered = [answered](bool) { *answered = true; };
    blob->ReceiveData(onAnswered);
    while (!*answered) {
        co_yield nullptr;
    }
}

engine::Routine BaaSSaveBridge::CheckLinkChange(std::function<bool()> busy) {
    constexpr const char* kFlow = "CheckLinkChange";
    BaaSSaveManager* manager = ManagerOrStop(kFlow);
    if (manager == nullptr) {
        co_return;
    }
    {
        async::Task<void> refresh = manager->RefreshAllSignLinkStatusesAsync(false, LinkFromSource::RefreshStatus);
        while (!refresh.IsCompleted()) {
            co_yield nullptr;
        }
    }
    // Waits after the refresh rather than before it, since the map can become busy while the
    // refresh runs and the prompt must not open over it.
    co_yield WaitWhileBusy(busy);
    if ((manager = ManagerOrStop(kFlow)) == nullptr) {
        co_return;
    }
    auto shown = std::make_shared<bool>(false);
    std::function<void()> onShown = [shown] { *shown = true; };
    manager->ShowLinkChangePrompt(onShown);
    // Ends only through the callback, so ShowLinkChangePrompt has to call it even when there is
    // nothing to show; otherwise the flow hangs here until it is stopped.
    while (!*shown) {
        co_yield nullptr;
    }
}

engine::Routine BaaSSaveBridge::ShowLinkPromptFlowCore(std::function<void()> endAction, std::function<bool()> busy) {
    co_yield WaitWhileBusy(busy);
    BaaSSaveManager* manager = ManagerOrStop("ShowLinkPromptFlowCore");
    if (manager == nullptr) {
        ForgetLaunchingFlow();
        co_return;
    }
    bool withReward = false;
    // Called only to fill withReward. The returned verdict is dropped, because this flow shows the
    // prompt even when none is due.
    manager->ShouldShowLinkPrompt(withReward);
    auto prompted = std::make_shared<bool>(false);
    std::function<void()> onPrompted = [prompted] { *prompted = true; };
    manager->ShowLinkPromptFlow(withReward, onPrompted);
    while (!*prompted) {
        co_yield nullptr;
    }
    // As in the level-up flow, the handle goes first so that endAction can launch a new flow.
    ForgetLaunchingFlow();
    if (endAction) {
        endAction();
    }
}

bool BaaSSaveBridge::IsSyncChecked() {
    // Stored as 0 or 1; a key that was never written reads as not checked.
    return BaaSManager::Instance()->Prefs().GetInt(PREFS_KEY_ICLOUD_SYNCED, 0) != 0;
}

void BaaSSaveBridge::set_IsSyncChecked(bool checked) {
    BaaSManager* client = BaaSManager::Instance();
    client->Prefs().SetInt(PREFS_KEY_ICLOUD_SYNCED, checked ? 1 : 0);
    // Kept at once: it lets the next start make the account.
    client->SavePrefs();
}

} // namespace online
