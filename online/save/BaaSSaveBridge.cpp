#include "online/save/BaaSSaveBridge.h"

#include "framework/data/IGameDB.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/profile/ProfileChangeNamePopup.h"
#include "online/contest/FCPlayerDataControl.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <set>

namespace online {

namespace {

struct AnalyticsSession {
    std::string deviceId;
    std::string userId;
    std::string authType;
};

void AddParam(std::map<std::string, std::any>& params, const std::string& key, const std::string& value) {
    if (!value.empty()) {
        params.emplace(key, value);
    }
}

} // namespace

void BaaSSaveBridge::SetSession(const std::string& deviceId, const std::string& userId,
                                const std::string& authType) {
    studio::detail::World<AnalyticsSession>() = AnalyticsSession{deviceId, userId, authType};
}

void BaaSSaveBridge::AddEventParams(const std::string& eventName,
                                    std::map<std::string, std::any>& eventParams) {
    static const std::set<std::string> kFollowed = {"achievement",
                                                    "beTrack",
                                                    "competition",
                                                    "dialogSkip",
                                                    "levelUp",
                                                    "missionAbandoned",
                                                    "missionAvailable",
                                                    "missionCompleted",
                                                    "missionFailed",
                                                    "missionStarted",
                                                    "popUp",
                                                    "rvImpression",
                                                    "rvWatched",
                                                    "shopClicked",
                                                    "shopEntered",
                                                    "transaction",
                                                    "tutorialSkip",
                                                    "tutorialStep",
                                                    "uiInteraction",
                                                    "socialLogin",
                                                    "sessionStart"};
    const AnalyticsSession& session = studio::detail::World<AnalyticsSession>();
    if (session.userId.empty() || kFollowed.count(eventName) == 0) {
        return;
    }
    AddParam(eventParams, "clientUserId", session.deviceId);
    AddParam(eventParams, "nakamaUserID", session.userId);
    AddParam(eventParams, "cloudUserId", session.userId);
    AddParam(eventParams, "authenticationType", session.authType);
}

bool BaaSSaveBridge::IsLocalDataOriginal() {
    // The record needs the game database; without one nothing can be told about the progress.
    if (!studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
        return false;
    }
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    return record != nullptr && record->level() <= 1 && record->xp() < 1;
}

void BaaSSaveBridge::UpdateRoleDisplayName(const std::string& name) {
    // Cleaned here too: the display name is shown to other players.
    const std::string cleaned = game::ProfileChangeNamePopup::CleanName(name);
    if (cleaned.empty()) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    if (!record) {
        return;
    }
    game::RoleData girl = record->girl0().value_or(game::RoleData{});
    girl.name = cleaned;
    record->set_girl0(std::move(girl));
    if (auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>()) {
        global->curRoleType = game::RoleType::Girl_0;
        global->nameChangedEvent.Invoke(cleaned);
    }
    FCPlayerDataControl::UploadProfileRoleData();
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "UpdateDisplayName", cleaned);
}

void BaaSSaveBridge::Initialize(const std::string& serverName) {
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "Initialize", serverName);
}

void BaaSSaveBridge::UpdatePrivacyConsentAsync(bool consent, const std::function<void(bool success)>& done) {
    auto& native = sdk::NativeSdk::Current();
    native.Call("BaaSSaveBridge", "UpdatePrivacyConsentAsync", consent ? "true" : "false");
    const bool success = native.Answer("BaaSSaveBridge.UpdatePrivacyConsentAsync", true);
    if (done) {
        done(success);
    }
}

void BaaSSaveBridge::RequestPrivacyForgetMeAsync() {
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "RequestPrivacyForgetMeAsync");
}

namespace {
struct PendingMain {
    std::string json;
};
} // namespace

void BaaSSaveBridge::WriteMainData(const std::string& dataJson) {
    studio::detail::World<PendingMain>().json = dataJson;
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "WriteMainData", std::to_string(dataJson.size()));
}

const std::string& BaaSSaveBridge::PendingMainData() {
    return studio::detail::World<PendingMain>().json;
}

void BaaSSaveBridge::LaunchBaaSStartUpFlow(const std::function<bool()>& busy) {
    const bool isBusy = busy && busy();
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "LaunchBaaSStartUpFlow", isBusy ? "true" : "false");
}

void BaaSSaveBridge::LaunchBaaSLevelUpFlow(const std::function<void()>& endAction,
                                           const std::function<bool()>& busy) {
    const bool isBusy = busy && busy();
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "LaunchBaaSLevelUpFlow", isBusy ? "true" : "false");
    if (endAction) {
        endAction();
    }
}

void BaaSSaveBridge::CheckICloudSync(const std::function<bool()>& busy) {
    const bool isBusy = busy && busy();
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "CheckICloudSync", isBusy ? "true" : "false");
}

void BaaSSaveBridge::StopLaunchingFlow() {
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "StopLaunchingFlow");
}

void BaaSSaveBridge::CheckBaaSServiceThenRun(const std::function<void()>& action) {
    sdk::NativeSdk& native = sdk::NativeSdk::Current();
    native.Call("BaaSSaveBridge", "CheckBaaSServiceThenRun");
    if (native.Answer("BaaSSaveBridge.ServiceAvailable", true) && action) {
        action();
    }
}

bool BaaSSaveBridge::HasICloudPending() {
    const sdk::NativeSdk& native = sdk::NativeSdk::Current();
    return native.Answer("BaaSSaveBridge.ICloudSyncEnabled", false) &&
           native.Answer("BaaSSaveBridge.ICloudPending", false);
}

bool BaaSSaveBridge::HasBaaSPending() {
    const sdk::NativeSdk& native = sdk::NativeSdk::Current();
    return native.Answer("BaaSSaveBridge.BaaSSyncEnabled", false) &&
           native.Answer("BaaSSaveBridge.BaaSPending", false);
}

std::string BaaSSaveBridge::CurrentPlatformId() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? "ios" : "gp";
}

async::Task<std::shared_ptr<IServerAuthInfo>> BaaSSaveBridge::StartUpAsync(bool create, bool waitIfProcessing) {
    return BaaSSaveManager::Instance()->StartUpAsync(create, waitIfProcessing);
}

bool BaaSSaveBridge::IsCloudSyncEnabled() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr && manager->IsDataSyncEnabled();
}

bool BaaSSaveBridge::IsCloudDataPending() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr && manager->IsCloudDataPending();
}

std::optional<std::string> BaaSSaveBridge::AccountUserId() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr ? manager->AccountUserId() : std::nullopt;
}

bool BaaSSaveBridge::IsSignModeLinkable(SignMode signMode) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr && manager->IsSignLinkable(signMode);
}

LinkStatus BaaSSaveBridge::GetSignLinkStatus(SignMode signMode) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr ? manager->GetSignLinkStatus(signMode) : LinkStatus::Unknown;
}

async::Task<void> BaaSSaveBridge::RefreshAllSignLinkStatusesAsync(bool explicitly, LinkFromSource source) {
    return BaaSSaveManager::Instance()->RefreshAllSignLinkStatusesAsync(explicitly, source);
}

async::Task<LinkStatus> BaaSSaveBridge::SwitchSignLinkStatusAsync(SignMode signMode, LinkFromSource source) {
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "SwitchSignLinkStatusAsync",
                                   base::Format("{0},{1}", static_cast<int>(signMode), static_cast<int>(source)));
    co_return GetSignLinkStatus(signMode);
}

void BaaSSaveBridge::SendSocialLoginEvent(SignMode signMode, ResultStatus status, const std::string& message,
                                          LinkFromSource source) {
    sdk::NativeSdk::Current().Call("BaaSSaveBridge", "SendSocialLoginEvent",
                                   base::Format("{0},{1},{2},{3}", static_cast<int>(signMode),
                                                static_cast<int>(status), message, static_cast<int>(source)));
}

namespace {
struct StartupTimeout {
    bool marked = false;
};
struct AvatarEvents {
    base::Event<> updated;
};
} // namespace

void BaaSSaveBridge::MarkStartupTimeout() {
    studio::detail::World<StartupTimeout>().marked = true;
}

bool BaaSSaveBridge::IsStartupTimeoutMarked() {
    return studio::detail::World<StartupTimeout>().marked;
}

engine::Texture2D* BaaSSaveBridge::GetLinkedSignAvatar(SignMode) {
    return nullptr;
}

base::Event<>& BaaSSaveBridge::OnSignAvatarUpdated() {
    return studio::detail::World<AvatarEvents>().updated;
}

} // namespace online
