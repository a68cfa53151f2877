/*
 * Wires up the game's side of the fashion contest and keeps the vote energy. Initialize gives the
 * contest module its adapter, starts the texture store and builds the caches; the contest and
 * leaderboard bridges refer to theirs by raw pointer, so whoever swaps a cache must repoint them.
 * A vote runs from RequestWorkPairDataAsync through the panel to OnLikeHit, which credits energy,
 * sends the vote and, on success, files the work under the liked outfits. The energy lives in the
 * support adapter's save record and is saved before OnEnergyChanged is raised.
 */
#include "online/contest/game/BaaSMPBridge.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "online/contest/game/FashionContestDebugData.h"
#include "game/core/GameFileClear.h"
#include "game/core/TextureStore.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "online/contest/game/BaasMPABTestUtil.h"
#include "online/contest/game/GameMPPopupUtil.h"
#include "online/contest/game/MPContestNotificationData.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/contest/module/MultiplayerWriteUnit.h"
#include "runtime/base/Format.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/NativeSdk.h"

#include <exception>

HF_REGISTER_COMPONENT(online::BaaSMPBridge)

namespace online {

namespace {
const char* BaaSMPBridgeVoteResultName(VotingSubmitVoteResult result) {
    switch (result) {
    case VotingSubmitVoteResult::Success: return "Success";
    case VotingSubmitVoteResult::SubmitLikedDataFailed: return "SubmitLikedDataFailed";
    case VotingSubmitVoteResult::SubmitResultFailed: return "SubmitResultFailed";
    }
    return "Unknown";
}

// Process-wide: the game's panel registers it during static initialisation.
BaaSMPBridge::VotePanelLauncher& GameVotePanelLauncher() {
    // A function-local static is built on first use, so a registrar in another source file can
    // store its launcher whatever the order of static initialisation.
    static BaaSMPBridge::VotePanelLauncher launcher;
    return launcher;
}
} // namespace

// Members are built in the order the class declares them, and the two bridges read _contestCache
// and _leaderboardCache here. The caches must therefore stay declared above the bridges.
BaaSMPBridge::BaaSMPBridge()
    : _supportAdapter(std::make_shared<GameMPSupportAdapter>()),
      _contestCache(std::make_shared<MPContestCacheData>()),
      _leaderboardCache(std::make_shared<MPLeaderboardCacheData>()),
      _outfitDataCache(std::make_shared<PlayerOutfitDataCache>()),
      _contestBridge(std::make_shared<MPContestBridge>(_contestCache.get())),
      _profileBridge(std::make_shared<MPProfileBridge>()),
      _leaderboardBridge(std::make_shared<MPLeaderboardBridge>(_leaderboardCache.get())) {}

// A clone shares the original's caches and bridges (the singleton is cloned only with its object).
BaaSMPBridge::BaaSMPBridge(const BaaSMPBridge&) = default;

base::DateTime BaaSMPBridge::Now() {
    try {
        BaaSMPBridge* bridge = Instance();
        // Without an instance the device clock is used silently; only an exception is logged.
        if (bridge != nullptr) {
            return bridge->_supportAdapter->Now();
        }
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("BaaSMPBridge->Now: the game clock failed, the device clock is used: ") +
                                  error.what());
    }
    return base::DateTime::Now();
}

void BaaSMPBridge::Initialize() {
    sdk::NativeSdk::Current().Call("BaaSMPBridge", "Initialize");
    BaaSManager::Instance()->Logger().LogInfo("BaaSMPBridge->Initialize: multiplayer bridge starting");
    if (BaaSMPManager* manager = BaaSMPManager::Instance()) {
        // RequestWorkPairDataAsync and OnLikeHit turn the caller away while the module has no
        // adapter, so it is set early.
        manager->set_Adapter(std::make_shared<BaaSMPAdapter>());
    }
    // Entries upload only below the chosen image store's upload base.
    MultiplayerWriteUnit::set_UploadBase(BaasMPServerUtil::serverSetting() ? BaasMPServerUtil::serverSetting()->upload
                                                                          : std::string());
    fw::FCDebug::Register();
    BaaSUtil::LogTimeAction() = [](const std::string& text) { fw::FCDebug::Log(text); };
    studio::DebugToolHooks::AddDebugMenuEntry("layer2_fashionContest");
    studio::DebugToolHooks::AddDebugMenuEntry("layer2_fashionContest_cleartexture");
    studio::DebugToolHooks::AddDebugMenuEntry("layer2_nakama_forgetme");
    online::FashionContestDebugData::Load();
    game::GameFileClear::ClearByTime();
    game::TextureStore::Init(this);
    if (BaaSSaveManager* save = BaaSSaveManager::Instance()) {
        // The handler captures this, so the subscription is kept in a member and must not outlive
        // the bridge.
        _syncSubscription = save->OnSyncSelectionApplied.SubscribeScoped(
            [this](bool isUseCloudData, bool isSwitchAccount) { OnBaaSSyncUpdate(isUseCloudData, isSwitchAccount); });
    }
    InitDataCache();
    BaasMPABTestUtil::IgnoreABTest();
    MPProfileBridge::UpdateProfileData();
    const std::string ready = "BaaSMPBridge->Initialize: multiplayer bridge ready, server: " +
                              BaasMPServerUtil::ServerName() + ", rpc version: " + BaasMPServerUtil::RPCVersion() +
                              ", contest " + (_abTestData.ABTestEnable ? "on" : "off");
    BaaSManager::Instance()->Logger().LogInfo(ready);
    // The start-up line also goes to the engine log, which the levelled logger's filter leaves alone.
    engine::Debug::Log(ready);
}

void BaaSMPBridge::OnBaaSSyncUpdate(bool isUseCloudData, bool isSwitchAccount) {
    // With neither flag set, the local data of the same account stays in force and the caches
    // still fit it.
    if (!isUseCloudData && !isSwitchAccount) {
        return;
    }
    InitDataCache();
    MPContestNotificationData::Clear();
}

// Assigning a new cache can free the old one, so both bridges are repointed before anything else
// runs. References taken earlier from ContestCache(), LeaderboardCache() or OutfitDataCache() must
// not be used after this call.
void BaaSMPBridge::InitDataCache() {
    _contestCache = std::make_shared<MPContestCacheData>();
    _leaderboardCache = std::make_shared<MPLeaderboardCacheData>();
    _outfitDataCache = std::make_shared<PlayerOutfitDataCache>();
    _contestBridge->set_Cache(_contestCache.get());
    _leaderboardBridge->set_Cache(_leaderboardCache.get());
    // The contest screens' data: the leaderboard object, the design values, the contest record.
    _supportAdapter->InitDataCache();
}

online::VotingRecordData* BaaSMPBridge::VotingRecordData() const {
    online::FashionContestSaveData* save = _supportAdapter->SaveData();
    // The pointer leads into the save data itself, so changes made through it are changes to the
    // record. Fetch it anew for each use instead of keeping it, since the save data may be
    // replaced.
    return save && save->votingData ? &*save->votingData : nullptr;
}

int BaaSMPBridge::CurrEnergyCount() const {
    const online::VotingRecordData* record = VotingRecordData();
    return record ? record->EnergyCount : 0;
}

int BaaSMPBridge::CurrEnergyLikeCount() const {
    const online::VotingRecordData* record = VotingRecordData();
    return record ? record->EnergyLikeCount : 0;
}

void BaaSMPBridge::IncreaseEnergyLike(int likes) {
    online::VotingRecordData* record = VotingRecordData();
    if (record == nullptr) {
        engine::Debug::LogError("BaaSMPBridge->IncreaseEnergyLike: no contest record");
        return;
    }
    record->EnergyLikeCount += likes;
    // One call earns at most one point and the surplus is dropped: at 9 likes a hit adds 2, which
    // makes 11, so EnergyCount rises by 1 and the like count restarts at 0, not 1.
    if (record->EnergyLikeCount >= VOTING_ENERGY_MAX_LIKE_COUNT) {
        ++record->EnergyCount;
        record->EnergyLikeCount = 0;
        // Raised before the save: a listener already sees the new numbers in the record, but they
        // are not yet saved.
        OnEnergyAdd.Invoke();
    }
    SaveVotingRecord();
    OnEnergyChanged.Invoke();
}

bool BaaSMPBridge::ConsumeEnergy() {
    online::VotingRecordData* record = VotingRecordData();
    if (record == nullptr) {
        engine::Debug::LogError("BaaSMPBridge->ConsumeEnergy: no contest record");
        return false;
    }
    // Checked before the decrement, so the count cannot drop below 0 here: with 1 point the first
    // call leaves 0 and returns true, the next returns false without a save or an event.
    if (record->EnergyCount < 1) {
        return false;
    }
    --record->EnergyCount;
    SaveVotingRecord();
    OnEnergyChanged.Invoke();
    return true;
}

void BaaSMPBridge::SaveVotingRecord() { _supportAdapter->Save(); }

void BaaSMPBridge::ShowProcessIndicator() {
    if (BaaSSaveManager* save = BaaSSaveManager::Instance()) {
        save->ShowProcessIndicator(INDICATOR_KEY_VOTING, false);
    }
}

void BaaSMPBridge::HideProcessIndicator() {
    if (BaaSSaveManager* save = BaaSSaveManager::Instance()) {
        // The key must match the one used to show the indicator.
        save->HideProcessIndicator(INDICATOR_KEY_VOTING);
    }
}

async::Task<std::shared_ptr<VotingWorkPairResponse>> BaaSMPBridge::RequestWorkPairDataAsync() {
    if (_workPairSource) {
        return _workPairSource();
    }
    BaaSMPManager* manager = BaaSMPManager::Instance();
    if (manager == nullptr || !manager->Adapter()) {
        // A missing module is reported as a finished task with a failed response, so callers can
        // read Result instead of handling null or an exception.
        auto failed = std::make_shared<VotingWorkPairResponse>();
        failed->Result = VotingWorkPairRequestResult::RequestDataFailed;
        return async::Task<std::shared_ptr<VotingWorkPairResponse>>::FromResult(failed);
    }
    return manager->RequestWorkPairDataAsync();
}

async::Task<void> BaaSMPBridge::OnLikeHit(std::shared_ptr<VotingWorkPairResponse> responseData, int selectIndex,
                                          bool hit) {
    // The energy is credited before the vote is attempted and is not taken back when the vote is
    // not sent or fails.
    IncreaseEnergyLike(hit ? 2 : 1);
    std::string likedWorkId;
    if (responseData && responseData->WorkPair && (selectIndex == 0 || selectIndex == 1)) {
        const auto works = responseData->WorkPair->Works();
        // The pair may hold fewer than two works or an empty slot; likedWorkId then stays empty.
        if (static_cast<std::size_t>(selectIndex) < works.size() && works[selectIndex]) {
            likedWorkId = works[selectIndex]->WorkId();
        }
    }
    Logger& logger = BaaSManager::Instance()->Logger();
    logger.LogVerbose(base::Format("{0}->{1}: choose liked work: {2}, index: {3}", "BaaSMPBridge", "OnLikeHit",
                                   likedWorkId, std::to_string(selectIndex)));
    // An empty id stands for each case without a usable work: no response, no pair, an index such
    // as -1, or a missing work.
    if (likedWorkId.empty()) {
        co_return;
    }
    BaaSMPManager* manager = BaaSMPManager::Instance();
    if (manager == nullptr || !manager->Adapter()) {
        logger.LogError("BaaSMPBridge->OnLikeHit: the contest module has no adapter; the vote is not sent");
        co_return;
    }
    // The coroutine pauses here and uses members of the bridge afterwards, so the bridge must
    // still exist when the answer arrives.
    const VotingSubmitVoteResult result =
        co_await manager->SubmitVoteResultDataAsync(responseData->WorkPair, likedWorkId);
    if (result == VotingSubmitVoteResult::Success) {
        AddLikedData(responseData, likedWorkId);
    }
    logger.LogVerbose(base::Format("{0}->{1}: ({2})", "BaaSMPBridge", "OnLikeHit", BaaSMPBridgeVoteResultName(result)));
}

void BaaSMPBridge::AddLikedData(const std::shared_ptr<VotingWorkPairResponse>& responseData,
                                const std::string& likedWorkId) {
    if (!responseData) {
        return;
    }
    for (const auto& record : responseData->WorkDatas) {
        if (!record || record->WorkId() != likedWorkId) {
            continue;
        }
        // Only a record of this type can be stored. The search ends at the first matching id
        // either way, so a match of another type adds nothing.
        if (auto work = std::dynamic_pointer_cast<FashionContestWorkData>(record)) {
            FCOutfitItemData item;
            // The work is copied, so the cached outfit does not depend on the response staying
            // alive. Its userID is the one the work carries.
            item.workData = *work;
            item.userID = work->UserId();
            _outfitDataCache->AddOutfitData(PlayerDataType::Liked, std::move(item));
        }
        return;
    }
}

async::Task<void> BaaSMPBridge::ShowMessagePopupAsync(std::string message, bool warning) {
    PopupMessageInfo info;
    info.title = warning ? "Warning" : "Info";
    info.message = std::move(message);
    info.button = "Okay";
    // Turns the popup's close callback into something to await. A popup that could not be made
    // would never call back, so done(false) ends the wait. The bool itself is not used, and info
    // is captured by copy so that the callable owns its text.
    std::function<void(std::function<void(bool)>)> show = [info](std::function<void(bool)> done) {
        if (GameMPPopupUtil::ShowMessagePopup(info, [done] { done(true); }, GameMPPopupUtil::kDefaultTemplate) ==
            nullptr) {
            done(false);
        }
    };
    co_await BaaSUtil::ActionToTask<bool>(std::move(show));
}

void BaaSMPBridge::LaunchVotePanel(std::shared_ptr<VotingWorkPairResponse> pair) {
    if (_votePanelLauncher) {
        // Each branch returns after its launch, so the pair is moved only once.
        _votePanelLauncher(std::move(pair));
        return;
    }
    if (GameVotePanelLauncher()) {
        GameVotePanelLauncher()(std::move(pair));
        return;
    }
    BaaSManager::Instance()->Logger().LogError("BaaSMPBridge->LaunchVotePanel: the vote panel cannot be shown");
}

void BaaSMPBridge::set_GameVotePanelLauncher(VotePanelLauncher launcher) {
    // A later registration replaces the earlier one.
    GameVotePanelLauncher() = std::move(launcher);
}

void BaaSMPBridge::set_SupportAdapter(std::shared_ptr<GameMPSupportAdapter> adapter) {
    // Null is ignored because SupportAdapter() and the energy calls dereference the pointer
    // unchecked. The new adapter's InitDataCache is not called here; it runs at the next cache
    // rebuild.
    if (adapter) {
        _supportAdapter = std::move(adapter);
    }
}

void BaaSMPBridge::set_ContestBridge(std::shared_ptr<MPContestBridge> bridge) {
    if (bridge) {
        // The incoming bridge gets the current cache before it is stored, so ContestBridge() does
        // not hand out one that still points elsewhere.
        bridge->set_Cache(_contestCache.get());
        _contestBridge = std::move(bridge);
    }
}

void BaaSMPBridge::set_ProfileBridge(std::shared_ptr<MPProfileBridge> bridge) {
    if (bridge) {
        _profileBridge = std::move(bridge);
    }
}

void BaaSMPBridge::set_LeaderboardBridge(std::shared_ptr<MPLeaderboardBridge> bridge) {
    if (bridge) {
        // Same order as for the contest bridge: cache first, then the swap.
        bridge->set_Cache(_leaderboardCache.get());
        _leaderboardBridge = std::move(bridge);
    }
}

} // namespace online
