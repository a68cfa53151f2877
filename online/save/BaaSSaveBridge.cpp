/*
 * Connects the game to the cloud save: it starts the save manager, compares and exchanges progress
 * with the clouds, wipes progress, and passes on account, privacy and analytics calls. Most
 * functions look up the bridge or BaaSSaveManager afresh and give a neutral answer when it is
 * absent, so callers need not track their lifetime. Initialize has to finish before IsInitialized
 * turns true. The bridge itself holds the configurator, the analytics and the last main data
 * written. Taking cloud data over ends in a restart of the game through the cover page.
 */
#include "online/save/BaaSSaveBridge.h"
#include "online/save/BaaSSaveBridgeShared.h"

#include "framework/data/LooseCommit.h"
#include "framework/data/IGameDB.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "game/core/DebugPopOnce.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/RoleNameText.h"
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

HF_REGISTER_COMPONENT(online::BaaSSaveBridge)

namespace online {

namespace {

using save_bridge::Journal;
using save_bridge::kBridge;
using save_bridge::Log;
using save_bridge::Record;

} // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete types of the
// configurator and the analytics to delete them, and this file includes both.
BaaSSaveBridgeHeld::BaaSSaveBridgeHeld()
    : _configurator(std::make_unique<BaaSConfigurator>()), _analytics(std::make_unique<GameBaaSAnalytics>()) {}
BaaSSaveBridgeHeld::~BaaSSaveBridgeHeld() = default;

BaaSSaveBridge::~BaaSSaveBridge() = default;

// --- progress and platform

bool BaaSSaveBridge::IsLocalDataOriginal() {
    auto record = Record();
    if (record == nullptr || record->level() > 1 || record->xp() >= 1) {
        return false;
    }
    // A new player who already bought something is not fresh: taking the cloud unasked would lose it.
    if (auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>()) {
        const fw::IAPLedgerStateData state = ledger->GetState();
        if (!state.transactionIds.empty() || !state.delivered.empty() || !state.pending.empty()) {
            return false;
        }
    }
    return true;
}

// Outside Android and iOS, as in the editor, the debug data chooses which platform's settings are
// used, and anything but IOS there means the Android id.
std::string BaaSSaveBridge::CurrentPlatformId() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
        return PLATFORM_ID_GP;
    case engine::RuntimePlatform::IPhonePlayer:
        return PLATFORM_ID_IOS;
    default:
        return BaaSSaveDebugData::EditorPlatformId() == EditorPlatformId::IOS ? PLATFORM_ID_IOS
                                                                              : PLATFORM_ID_GP;
    }
}

// Returns a copy of the first setting with this id. No settings at all and no matching entry look
// the same to the caller: an empty result.
std::optional<PlatformSetting> BaaSSaveBridge::GetPlatformSettings(const std::string& platformId) {
    const auto settings = BaaSSaveBridgeSettings::BridgePlatformSettings();
    if (!settings) {
        return std::nullopt;
    }
    for (const PlatformSetting& setting : *settings) {
        if (setting.platformId == platformId) {
            return setting;
        }
    }
    return std::nullopt;
}

std::optional<std::string> BaaSSaveBridge::AccountUserId() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr ? manager->AccountUserId() : std::nullopt;
}

// --- initialisation

void BaaSSaveBridge::Initialize(const std::string& serverName) {
    Journal("Initialize", serverName);
    async::Task<void> init = InitializeAsync(serverName);
    (void)init;
}

// The name is taken by value because the coroutine keeps running after its caller has returned,
// when a reference could be dangling.
async::Task<void> BaaSSaveBridge::InitializeAsync(std::string serverName) {
    BaaSSaveBridge* bridge = Instance();
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (bridge == nullptr || manager == nullptr) {
        co_return;
    }
    bridge->_isInitializing = true;
    try {
        ApplyDebugLogLevels();
        // The adapter is set before the manager's Initialize, so it is in place for whatever the
        // start-up does.
        manager->set_Adapter(std::make_shared<BaaSSaveAdapter>());
        std::optional<BaaSSaveConfiguration> configuration;
        // The remote configuration is loaded only if this platform's settings enable it. Otherwise
        // the manager receives an empty optional and the overlay shows an empty source.
        const std::optional<PlatformSetting> platform = GetPlatformSettings(CurrentPlatformId());
        if (platform && platform->enableRemoteConfig) {
            async::Task<std::optional<BaaSSaveConfiguration>> load = bridge->_configurator->LoadConfigurationAsync();
            configuration = co_await load;
        }
        async::Task<void> init = manager->Initialize(serverName, CurrentPlatformId(), configuration);
        co_await init;
        // The bridge may have been destroyed while the coroutine waited, so the pointer from the
        // start is not used again; the instance is looked up anew.
        if (BaaSSaveBridge* current = Instance()) {
            current->AddSaveInfoGUI(configuration);
            current->_isInitialized = true;
        }
    } catch (...) {
        Log().LogError("BaaSSaveBridge->Initialize: failed: " + base::ExceptionText(std::current_exception()));
    }
    // Reached after success and after a caught failure alike, so the flag cannot stay raised. A
    // failed first run leaves _isInitialized false.
    if (BaaSSaveBridge* current = Instance()) {
        current->_isInitializing = false;
    }
}

void BaaSSaveBridge::ApplyDebugLogLevels() {
    Logger& logger = BaaSManager::Instance()->Logger();
    logger.set_FilterLevel(BaaSSaveDebugData::LogFilterLevel());
    logger.set_UpgradeLevel(static_cast<int>(BaaSSaveDebugData::LogUpgradeLevel()));
}

// Reuses an overlay already on the object, so a repeated initialisation does not stack a second
// one.
void BaaSSaveBridge::AddSaveInfoGUI(const std::optional<BaaSSaveConfiguration>& configuration) {
    BaaSSaveInfoGUI* overlay = gameObject()->GetComponent<BaaSSaveInfoGUI>();
    if (overlay == nullptr) {
        overlay = gameObject()->AddComponent<BaaSSaveInfoGUI>();
    }
    overlay->SetInfo("[RemoteConfig]", configuration ? configuration->source : std::string());
}

bool BaaSSaveBridge::IsInitialized() {
    BaaSSaveBridge* bridge = Instance();
    return bridge != nullptr && bridge->_isInitialized;
}

async::Task<std::shared_ptr<IServerAuthInfo>> BaaSSaveBridge::StartUpAsync(bool create, bool waitIfProcessing) {
    return BaaSSaveManager::Instance()->StartUpAsync(create, waitIfProcessing);
}

// --- both clouds

bool BaaSSaveBridge::IsCloudSyncEnabled() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr && manager->IsDataSyncEnabled();
}

bool BaaSSaveBridge::IsCloudDataPending() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr && manager->IsCloudDataPending();
}

// An empty string stands for both no manager and nothing pending; IsBaaSCloudDataChanged relies on
// this to stop early.
std::string BaaSSaveBridge::PendingCloudDataJson() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr ? manager->PendingCloudDataJson().value_or("") : std::string();
}

// Pending data counts only while its own cloud's sync is enabled; data left waiting under a
// disabled sync is not reported. HasBaaSPending follows the same rule for the other cloud.
bool BaaSSaveBridge::HasICloudPending() {
    GameGLDtoCDP* blob = GameGLDtoCDP::Instance();
    return blob->IsICloudSyncEnabled() && blob->IsICloudDataPending();
}

bool BaaSSaveBridge::HasBaaSPending() {
    GameGLDtoCDP* blob = GameGLDtoCDP::Instance();
    return blob->IsBaaSSyncEnabled() && blob->IsBaaSDataPending();
}

// Remembers the data before trying to write, so PendingMainData returns it even if the write
// fails. Without a manager endAction gets false before this function returns; otherwise the
// callback is handed on to the manager.
void BaaSSaveBridge::WriteMainData(const std::string& dataJson, std::function<void(bool)> endAction) {
    if (BaaSSaveBridge* bridge = Instance()) {
        bridge->_lastMainData = dataJson;
    }
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager == nullptr) {
        if (endAction) {
            endAction(false);
        }
        return;
    }
    manager->WriteMainData(dataJson, std::move(endAction));
}

// Returns a reference, so the case without a bridge needs a string that outlives the call, hence
// the static one. The other reference points into the bridge: it ends with the bridge, and the
// next WriteMainData changes its content.
const std::string& BaaSSaveBridge::PendingMainData() {
    static const std::string none;
    BaaSSaveBridge* bridge = Instance();
    return bridge != nullptr ? bridge->_lastMainData : none;
}

// Tells whether the pending cloud save is ahead of the device. Local level 4 with 120 xp against
// cloud level 4 with 150 xp gives true; equal values give false. Missing or unreadable data gives
// false, so the player is not asked about a save that cannot be compared.
bool BaaSSaveBridge::IsBaaSCloudDataChanged() {
    const std::string pending = PendingCloudDataJson();
    if (pending.empty()) {
        return false;
    }
    // The data is JSON within JSON: the outer object carries the game record as a string in
    // curDataJson, which needs a second parse.
    auto blob = json::FromJson<GLDtoCDPData>(pending);
    if (!blob.ok() || blob.value().curDataJson.empty()) {
        return false;
    }
    auto cloud = json::FromJson<game::GameRecordData>(blob.value().curDataJson);
    auto record = Record();
    if (!cloud.ok() || record == nullptr) {
        return false;
    }
    // A higher cloud level decides at once; otherwise the xp alone does.
    if (cloud.value().level > record->level()) {
        return true;
    }
    return cloud.value().xp > record->xp();
}

void BaaSSaveBridge::ApplyICloudDataToLocal() {
    try {
        GameGLDtoCDP::Instance()->ApplyICloudDataToLocal();
    } catch (...) {
        // Nothing was taken: no sync is reported and the game is not reloaded.
        Log().LogError("BaaSSaveBridge->ApplyICloudDataToLocal: " +
                       base::ExceptionText(std::current_exception()));
        return;
    }
    // The sync is reported only after the data was taken, and before the scene change that reloads
    // the game.
    SendServerActionSyncEvent(true);
    RestartGameplay();
}

bool BaaSSaveBridge::IsJustSyncLevelFromICloud() {
    BaaSSaveBridge* bridge = Instance();
    return bridge != nullptr && bridge->_isJustSyncLevelFromICloud;
}

// The opposite direction to ApplyICloudDataToLocal: the device's data goes to the cloud, so the
// event carries false and the game need not restart.
void BaaSSaveBridge::ApplyLocalDataToICloud(bool pushToRemote) {
    GameGLDtoCDP::Instance()->ApplyLocalDataToICloud(pushToRemote);
    SendServerActionSyncEvent(false);
}

// Returns to the cover page so that the game starts again from the changed data. With no scene
// known, or on the cover or start page, play has not begun and nothing is done.
void BaaSSaveBridge::RestartGameplay() {
    auto global = studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>();
    const studio::MirraSceneID scene = global != nullptr ? global->CurSceneID() : studio::MirraSceneID::None;
    if (scene == studio::MirraSceneID::None || scene == studio::MirraSceneID::CoverPage ||
        scene == studio::MirraSceneID::StartPage) {
        return;
    }
    // Set before the scene change, so the flag is already up when the cover page is entered.
    game::DebugPopOnce::Pending() = true;
    studio::MirraMainController::EnterScene(studio::MirraSceneID::CoverPage);
}

// The analytics state is reset in either case; progress is touched only on request. The cloud copy
// is then reset first and the device wiped after it.
void BaaSSaveBridge::ResetGame(bool resetProgress) {
    ResetAnalytics();
    if (resetProgress) {
        GameGLDtoCDP::Instance()->ResetICloudData(false);
        DeleteAllProgress();
    }
}

void BaaSSaveBridge::DeleteAllProgress() {
    // Every step runs whatever an earlier one met: a wipe that stops halfway leaves a save that is
    // neither the old one nor a new game.
    auto step = [](const char* what, const std::function<void()>& action) {
        // Both handlers log the step's name and swallow the exception, so the caller goes on to
        // the next step. A step reports failure by throwing, which is why the false results below
        // are turned into exceptions.
        try {
            action();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("BaaSSaveBridge->DeleteAllProgress: exception: [") +
                                    typeid(error).name() + "] " + what + ": " + error.what());
        } catch (...) {
            engine::Debug::LogError(std::string("BaaSSaveBridge->DeleteAllProgress: exception: [unknown] ") + what);
        }
    };
    step("preferences", [] {
        engine::PlayerPrefs::DeleteAll();
        // DeleteAll is followed by an explicit save, and a save that fails is logged like any
        // other failed step.
        if (!engine::PlayerPrefs::Save()) {
            throw std::runtime_error("the preferences were not saved");
        }
    });
    step("asset bundle cache", [] {
        if (!engine::Caching::ClearCache()) {
            throw std::runtime_error("some cached bundles stayed");
        }
    });
    const std::filesystem::path root = engine::Application::persistentDataPath();
    for (const char* folder : {"DB", "mw_baas"}) {
        step(folder, [&root, folder] {
            const std::filesystem::path path = root / folder;
            if (std::filesystem::exists(path)) {
                std::filesystem::remove_all(path);
            }
        });
    }
    // Looks only at regular files lying directly in the data folder; subfolders are not entered.
    // Each extension is a step of its own, so trouble with one kind of file does not keep the
    // others from being deleted.
    for (const char* extension : {".ope", ".png", ".cfg", ".json", ".txt"}) {
        step(extension, [&root, extension] {
            // A missing folder means there is nothing to delete; without this check the directory
            // iterator would throw and log an error.
            if (!std::filesystem::is_directory(root)) {
                return;
            }
            // Failures are collected and thrown after the loop, so one file that cannot be deleted
            // does not save those after it.
            std::string failed;
            for (const auto& entry : std::filesystem::directory_iterator(root)) {
                if (!entry.is_regular_file() || entry.path().extension() != extension) {
                    continue;
                }
                std::error_code error;
                // remove also returns false when the file is already gone, but then without an
                // error code; only a real error counts as a failure.
                if (!std::filesystem::remove(entry.path(), error) && error) {
                    failed += " " + entry.path().filename().string() + " (" + error.message() + ")";
                }
            }
            if (!failed.empty()) {
                throw std::runtime_error("not deleted:" + failed);
            }
        });
    }
}

// --- privacy and account

void BaaSSaveBridge::UpdatePrivacyConsentAsync(bool consent, const std::function<void(bool success)>& done) {
    Journal("UpdatePrivacyConsentAsync", consent ? "true" : "false");
    if (!IsInitialized()) {
        if (done) {
            done(false);
        }
        return;
    }
    async::Task<void> update = BaaSSaveManager::Instance()->UpdatePrivacyConsentAsync(consent);
    // The callback is captured by copy, since the caller's function object may be gone by the time
    // the task ends.
    update.ContinueWith([done](const async::Task<void>& ended) {
        if (!ended.IsCompletedSuccessfully()) {
            Log().LogError("BaaSSaveBridge->UpdatePrivacyConsentAsync: " + base::ExceptionText(ended.Exception()));
        }
        if (done) {
            done(ended.IsCompletedSuccessfully());
        }
    });
}

void BaaSSaveBridge::RequestPrivacyForgetMeAsync() {
    Journal("RequestPrivacyForgetMeAsync");
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager == nullptr) {
        return;
    }
    auto forget = manager->ForgetMeAsync();
    (void)forget;
}

void BaaSSaveBridge::UpdateRoleDisplayName(const std::string& name) {
    // Cleaned here too: the display name is shown to other players.
    const std::string cleaned = game::RoleNameText::Clean(name);
    // A name of which nothing is left after cleaning is dropped, and the old name stays.
    if (cleaned.empty()) {
        return;
    }
    Journal("UpdateDisplayName", cleaned);
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager != nullptr && manager->Adapter() != nullptr) {
        // The manager renames on the device through the adapter, then uploads the account's name.
        manager->UpdateRoleDisplayName(cleaned);
    } else {
        // With no manager or adapter the name is still changed on the device, just not through the
        // account.
        ApplyRoleName(cleaned);
    }
}

// Writes the name into the game record and tells the running game about it. Without a record
// nothing happens, not even the event; without global data the name is stored but neither
// announced nor uploaded.
void BaaSSaveBridge::ApplyRoleName(const std::string& name) {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    if (!record) {
        return;
    }
    // Starts from the stored role so that its other fields survive. If there is none yet, a
    // default role receives the name.
    game::RoleData girl = record->girl0().value_or(game::RoleData{});
    girl.name = name;
    {
        // The inner block ends the guard right after the record is written, so the event handlers
        // and the upload below do not run under it.
        const fw::LooseCommit guard("the rider's display name the account holds; a name pays nothing");
        record->set_girl0(std::move(girl));
    }
    if (auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>()) {
        global->curRoleType = game::RoleType::Girl_0;
        global->nameChangedEvent.Invoke(name);
        FCPlayerDataControl::UploadProfileRoleData();
    }
}

// Runs the action only if the check completes and answers true. An unavailable service, a failed
// check or a missing manager ends silently, so a caller that has to react to those cannot rely on
// this function. The action is copied into the continuation because it may run after the caller
// has returned.
void BaaSSaveBridge::CheckBaaSServiceThenRun(const std::function<void()>& action) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager == nullptr) {
        return;
    }
    async::Task<bool> check = manager->CheckServiceAvailableAsync();
    check.ContinueWith([action](const async::Task<bool>& ended) {
        if (ended.IsCompletedSuccessfully() && ended.Result() && action) {
            action();
        }
    });
}

// --- analytics

// None once the bridge is gone: a flow that ends after it (at the program's quit) reports nothing.
GameBaaSAnalytics* BaaSSaveBridge::Analytics() {
    BaaSSaveBridge* bridge = Instance();
    return bridge != nullptr ? bridge->_analytics.get() : nullptr;
}

void BaaSSaveBridge::SendServerActionEvent(SignMode signMode, const std::shared_ptr<IServerAuthInfo>& authInfo,
                                           bool login, bool isInitiator) {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->SendServerActionEvent(signMode, authInfo, login, isInitiator);
    }
}

// True stands for cloud data taken onto the device, false for local data written to the cloud, as
// the two Apply functions above use it.
void BaaSSaveBridge::SendServerActionSyncEvent(bool syncCloud) {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->SendServerActionSyncEvent(syncCloud);
    }
}

void BaaSSaveBridge::SendStartupResultEvent(StartUpStatus resultStatus, SummaryStatus dataStatus,
                                            float startupTime) {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->SendStartupResultEvent(resultStatus, dataStatus, startupTime);
    }
}

void BaaSSaveBridge::MarkStartupTimeout() {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->MarkStartupTimeout();
    }
}

void BaaSSaveBridge::SendSocialLoginEvent(SignMode signMode, ResultStatus resultStatus,
                                          const std::string& resultMessage, LinkFromSource source) {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->SendSocialLoginEvent(signMode, resultStatus, resultMessage, source);
    }
}

void BaaSSaveBridge::SendRewardTransactionEvent(SignMode signMode, const std::shared_ptr<ILinkRewardContent>& reward) {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->SendRewardTransactionEvent(signMode, reward);
    }
}

void BaaSSaveBridge::SendSocialAuthenticateEvent(SignMode signMode, bool explicitly, LinkFromSource source,
                                                 const std::shared_ptr<IResultInfo>& resultInfo) {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->SendSocialAuthenticateEvent(signMode, explicitly, source, resultInfo);
    }
}

// Adds to the caller's map in place. BaaSEventParamsSource calls this for analytics events, so
// without a bridge an event keeps the parameters it came with.
void BaaSSaveBridge::AddEventParams(const std::string& eventName, std::map<std::string, std::any>& eventParams) {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->AddEventParams(eventName, eventParams);
    }
}

void BaaSSaveBridge::ResetAnalytics() {
    if (GameBaaSAnalytics* analytics = Analytics()) {
        analytics->Reset();
    }
}

// One shared updater serves the three avatar functions below: the refresh feeds it, the getter
// reads it and the event announces its changes. It is not held by the bridge, so the returned
// reference does not depend on one.
SignAvatarUpdater& BaaSSaveBridge::SignAvatars() { return studio::detail::World<SignAvatarUpdater>(); }

engine::Ref<engine::Texture> BaaSSaveBridge::GetLinkedSignAvatar(SignMode signMode) {
    return SignAvatars().GetSignAvatar(signMode);
}

base::Event<>& BaaSSaveBridge::OnSignAvatarUpdated() { return SignAvatars().OnAvatarUpdated; }

// Refreshes the picture of the sign-in linked last. With no record for that mode the updater is
// still called, with an empty address in place of the avatar's.
void BaaSSaveBridge::RefreshLinkedSignAvatar() {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    if (manager == nullptr) {
        return;
    }
    const SignMode last = manager->LastLinkedSignMode();
    const auto entry = manager->GetLinkedSignRecordInfo(last);
    SignAvatars().RefreshSignAvatar(last, entry ? entry->avatarUrl : std::string());
}

bool BaaSSaveBridge::IsSignModeLinkable(SignMode signMode) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr && manager->IsSignLinkable(signMode);
}

// Unknown keeps a missing manager apart from an account that is really not linked.
LinkStatus BaaSSaveBridge::GetSignLinkStatus(SignMode signMode) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    return manager != nullptr ? manager->GetSignLinkStatus(signMode) : LinkStatus::Unknown;
}

async::Task<void> BaaSSaveBridge::RefreshAllSignLinkStatusesAsync(bool explicitly, LinkFromSource source) {
    return BaaSSaveManager::Instance()->RefreshAllSignLinkStatusesAsync(explicitly, source);
}

async::Task<LinkStatus> BaaSSaveBridge::SwitchSignLinkStatusAsync(SignMode signMode, LinkFromSource source) {
    return BaaSSaveManager::Instance()->SwitchSignLinkStatusAsync(signMode, source);
}

// Without a bridge there are no analytics and thus no mark, so the answer is false, matching
// MarkStartupTimeout, which does nothing in that case.
bool BaaSSaveBridge::IsStartupTimeoutMarked() {
    const GameBaaSAnalytics* analytics = Analytics();
    return analytics != nullptr && analytics->IsStartupTimeout();
}

} // namespace online
