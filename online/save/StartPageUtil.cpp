/*
 * Runs the start page's part of the cloud save: whether the page is skipped, how long the launch
 * waits for remote data, and how a sign-in gets linked. One rule runs through it: a fresh local
 * record takes pending remote data without a question, while a record with progress is left to the
 * player's choice. The launch wait is a routine that advances once per frame; linking and the data
 * check are tasks that await the bridge. The overrides are kept per engine world.
 */
#include "online/save/StartPageUtil.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/client/ISignAuthInfo.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/LinkInfo.h"
#include "online/save/module/PopupUtil.h"
#include "runtime/base/Format.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {

// skip has three states: empty follows the platform, while true and false are overrides. A timeout
// of 0 or less means that none was set.
struct StartPageState {
    std::optional<bool> skip;
    float timeout = 0.0f;
};

StartPageState& StartPageUtilState() {
    return studio::detail::World<StartPageState>();
}

// Fresh: the game record shows level 1 at most and no experience.
bool IsFresh() {
    return BaaSSaveBridge::IsLocalDataOriginal();
}

} // namespace

bool StartPageUtil::SkipStartPage() {
    const StartPageState& state = StartPageUtilState();
    // An override of false wins on iOS too; only an empty one lets the platform decide.
    return state.skip ? *state.skip : BaaSSaveBridge::CurrentPlatformId() == "ios";
}

void StartPageUtil::set_SkipStartPage(bool skip) {
    StartPageUtilState().skip = skip;
}

void StartPageUtil::ClearSkipStartPageOverride() {
    StartPageUtilState().skip.reset();
}

// The override comes first, then the debug data. The result can still be 0 or less;
// WaitForStartDataSync then takes its default.
float StartPageUtil::StartDataSyncTimeout() {
    const float timeout = StartPageUtilState().timeout;
    return timeout > 0.0f ? timeout : BaaSSaveDebugData::StartDataSyncTimeout();
}

void StartPageUtil::set_StartDataSyncTimeout(float seconds) {
    StartPageUtilState().timeout = seconds;
}

void StartPageUtil::Log(const std::string& key, const std::string& message) {
    BaaSManager::Instance()->Logger().LogVerbose("StartPageUtil->" + key + ": " + message);
}

// No value means there is nothing to ask the player: no manager, no linkable mode, sync switched
// off, or a mode that is linked already. An empty set is a different result: modes exist, but none
// can be linked now.
std::optional<std::set<SignMode>> StartPageUtil::NeedConnectedSignModes() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager == nullptr) {
        return std::nullopt;
    }
    const std::set<SignMode> linkable = manager->LinkableSignModes();
    if (linkable.empty() || !BaaSSaveBridge::IsCloudSyncEnabled()) {
        return std::nullopt;
    }
    std::set<SignMode> modes;
    for (SignMode mode : linkable) {
        // Skipped before its record is read, so a mode that cannot be linked does not end the
        // search.
        if (!manager->IsSignLinkable(mode)) {
            continue;
        }
        const auto entry = manager->GetLinkedSignRecordInfo(mode);
        // One linked mode is enough, and the modes gathered so far are dropped. A record with an
        // empty id does not count as linked.
        if (entry && !entry->id.empty()) {
            return std::nullopt;
        }
        modes.insert(mode);
    }
    return modes;
}

// False means only that start-up is still running and the check did not take place; the other
// paths end in true.
async::Task<bool> StartPageUtil::CheckDataSyncAsync() {
    const char* key = "CheckDataSyncAsync";
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager == nullptr) {
        co_return true;
    }
    if (manager->StartUpStatus() == StartUpStatus::Starting) {
        Log(key, "skip sync because in starting");
        co_return false;
    }
    const bool enabled = GameGLDtoCDP::Instance()->IsBaaSSyncEnabled();
    const bool pending = GameGLDtoCDP::Instance()->IsBaaSDataPending();
    if (!enabled || !pending) {
        Log(key, base::Format("NO need sync because enabled: {0}, pending: {1}", enabled, pending));
        co_return true;
    }
    if (IsFresh()) {
        Log(key, "sync remote directly because local data is original");
        manager->ApplySyncSelection(true, false);
        co_return true;
    }
    Log(key, "show sync popup");
    // Adapts ReceiveData, whose callback carries a bool, to a wait without a result. The bool is
    // dropped, so the task ends in true whatever it was.
    std::function<void(std::function<void()>)> receive = [](std::function<void()> done) {
        GameGLDtoCDP::Instance()->ReceiveData([done](bool) { done(); });
    };
    async::Task<void> chosen = BaaSWaiter::WaitForActionAsync(receive);
    co_await chosen;
    co_return true;
}

async::Task<bool> StartPageUtil::ConnectSignModeAsync(SignMode signMode) {
    const char* key = "ConnectSignModeAsync";
    Log(key, "start");
    async::Task<std::shared_ptr<IServerAuthInfo>> started = BaaSSaveBridge::StartUpAsync(false, true);
    std::shared_ptr<IServerAuthInfo> authInfo = co_await started;

    // Read before the refresh, because the refresh can change it; the comparison further down
    // needs the old value.
    const LinkStatus before = BaaSSaveBridge::GetSignLinkStatus(signMode);
    async::Task<void> refreshed =
        BaaSSaveManager::Instance()->RefreshSignLinkStatusAsync(signMode, true, LinkFromSource::StartPage);
    co_await refreshed;
    const LinkStatus after = BaaSSaveBridge::GetSignLinkStatus(signMode);
    Log(key, base::Format("link status: {0} -> {1}", LinkStatusName(before), LinkStatusName(after)));

    switch (after) {
    // Still not signed in after the refresh, so there is nothing to link.
    case LinkStatus::Unknown:
    case LinkStatus::NoSigned:
        co_return false;
    case LinkStatus::LinkSelf:
        co_return true;
    case LinkStatus::NoLinked:
        // Linking needs a server account. If the first start-up gave none or found none, a second
        // one with true as its first argument must complete; otherwise the failure popup is shown
        // and awaited.
        if (!authInfo || authInfo->FaultReason() == ServerAuthFaultReason::NoFound) {
            async::Task<std::shared_ptr<IServerAuthInfo>> created = BaaSSaveBridge::StartUpAsync(true, true);
            std::shared_ptr<IServerAuthInfo> createdInfo = co_await created;
            if (!createdInfo || createdInfo->Status() != ResultStatus::Completed) {
                async::Task<int> failed = PopupUtil::ShowSelectionPopupAsync(PopupType::LinkFail, nullptr, nullptr);
                co_await failed;
                co_return false;
            }
        } else if (authInfo->Status() == ResultStatus::Completed && IsFresh() && GameGLDtoCDP::Instance()->IsBaaSSyncEnabled() &&
                   GameGLDtoCDP::Instance()->IsBaaSDataPending()) {
            Log(key, "sync remote directly because local data is original");
            BaaSSaveManager::Instance()->ApplySyncSelection(true, false);
        }
        break;
    // The data check for this case waits until the switch below has succeeded.
    case LinkStatus::LinkOther:
        break;
    }

    // Sent only when this call brought the sign-in: NoSigned to NoLinked sends it, NoLinked to
    // NoLinked does not.
    if (before == LinkStatus::NoSigned) {
        SendSocialLoginEvent(signMode);
    }
    async::Task<LinkStatus> switched = BaaSSaveBridge::SwitchSignLinkStatusAsync(signMode, LinkFromSource::StartPage);
    const LinkStatus now = co_await switched;
    Log(key, base::Format("switch to link status: {0}", LinkStatusName(now)));
    if (now != LinkStatus::LinkSelf) {
        co_return false;
    }
    // after still holds the status from before the switch. The outcome of the check is not used,
    // since the link itself is already made.
    if (after == LinkStatus::LinkOther) {
        Log(key, "from link other, check data sync");
        async::Task<bool> checked = CheckDataSyncAsync();
        co_await checked;
    }
    Log(key, "end");
    co_return true;
}

// The early exits cost no frame. Past them the local record is fresh, so remote data can be
// applied without asking.
engine::Routine StartPageUtil::WaitForStartDataSync() {
    const char* key = "WaitForStartDataSync";
    if (SkipStartPage()) {
        Log(key, "No need to wait because start page is skipped");
        co_return;
    }
    if (!GameGLDtoCDP::Instance()->IsBaaSSyncEnabled()) {
        Log(key, "data sync NOT enabled");
        co_return;
    }
    if (!IsFresh()) {
        Log(key, "local data is NOT original");
        co_return;
    }
    float elapsed = 0.0f;
    float timeout = StartDataSyncTimeout();
    if (timeout <= 0.0f) {
        timeout = START_SYNC_DEFAULT_TIMEOUT;
    }
    // The manager is fetched again each frame, and the wait ends if it is gone.
    while (BaaSSaveManager::Instance() != nullptr &&
           BaaSSaveManager::Instance()->StartUpStatus() == StartUpStatus::Starting) {
        co_yield nullptr;
        // Added after the yield, so it counts the frame just waited. With frames of 0.5 s and a
        // timeout of 3 the sixth frame ends the wait.
        elapsed += engine::Time::deltaTime();
        if (elapsed >= timeout) {
            Log(key, base::Format("time: {0}, reached timeout: {1}", elapsed, timeout));
            BaaSSaveBridge::MarkStartupTimeout();
            break;
        }
    }
    // Also tested after a timeout, so data that is already pending by then is still used.
    if (GameGLDtoCDP::Instance()->IsBaaSDataPending()) {
        Log(key, base::Format("sync remote data directly at time: {0}", elapsed));
        BaaSSaveManager::Instance()->ApplySyncSelection(true, false);
    } else {
        Log(key, "no pending remote data");
    }
}

void StartPageUtil::SendUIInteractionEvent(const std::string& uiName) {
    game::GameDDNAManager::Instance()->SendUiInteractionDDNA(0, std::string(EVENT_PARAM_UI_NAME) + "_" + uiName,
                                                                 "button");
}

void StartPageUtil::SendSocialLoginEvent(SignMode signMode) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    // Without a manager or sign-in information there is no mode, status or message to report, and
    // no event is sent.
    std::shared_ptr<ISignAuthInfo> info = manager ? manager->GetLinkedSignInfo(signMode) : nullptr;
    if (!info) {
        return;
    }
    BaaSSaveBridge::SendSocialLoginEvent(info->Mode(), info->Status(), info->Message(), LinkFromSource::StartPage);
}

} // namespace online
