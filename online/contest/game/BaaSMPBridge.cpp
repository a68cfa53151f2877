#include "online/contest/game/BaaSMPBridge.h"

#include "game/dress/FashionContestModule.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/NativeSdk.h"

HF_REGISTER_COMPONENT(online::BaaSMPBridge)

namespace online {

BaaSMPBridge::BaaSMPBridge()
    : _supportAdapter(std::make_shared<GameMPSupportAdapter>()),
      _contestCache(std::make_shared<MPContestCacheData>()),
      _leaderboardCache(std::make_shared<MPLeaderboardCacheData>()),
      _outfitDataCache(std::make_shared<PlayerOutfitDataCache>()),
      _contestBridge(std::make_shared<MPContestBridge>(_contestCache.get())),
      _profileBridge(std::make_shared<MPProfileBridge>()),
      _leaderboardBridge(std::make_shared<MPLeaderboardBridge>(_leaderboardCache.get())) {}

// A clone shares the original's caches and bridges (the singleton is cloned only with its object).
BaaSMPBridge::BaaSMPBridge(const BaaSMPBridge& other)
    : studio::MonoDefaultSingleton<BaaSMPBridge>(other), _abTestData(other._abTestData),
      _supportAdapter(other._supportAdapter), _contestCache(other._contestCache),
      _leaderboardCache(other._leaderboardCache), _outfitDataCache(other._outfitDataCache),
      _contestBridge(other._contestBridge), _profileBridge(other._profileBridge),
      _leaderboardBridge(other._leaderboardBridge), _workPairSource(other._workPairSource),
      _votePanelLauncher(other._votePanelLauncher) {}

void BaaSMPBridge::Initialize() {
    sdk::NativeSdk::Current().Call("BaaSMPBridge", "Initialize");
    _abTestData.ABTestEnable = true;
    game::FashionContestModule::set_ABTestEnable(true);
    InitDataCache();
}

void BaaSMPBridge::InitDataCache() {
    _contestCache = std::make_shared<MPContestCacheData>();
    _leaderboardCache = std::make_shared<MPLeaderboardCacheData>();
    _outfitDataCache = std::make_shared<PlayerOutfitDataCache>();
    _contestBridge->set_Cache(_contestCache.get());
    _leaderboardBridge->set_Cache(_leaderboardCache.get());
    // The contest screens' data: the leaderboard object, the design values, the contest record.
    _supportAdapter->InitDataCache();
}

int BaaSMPBridge::CurrEnergyCount() const {
    game::FashionContestSaveData* save = _supportAdapter->SaveData();
    return save && save->votingData ? save->votingData->EnergyCount : 0;
}

int BaaSMPBridge::CurrEnergyLikeCount() const {
    game::FashionContestSaveData* save = _supportAdapter->SaveData();
    return save && save->votingData ? save->votingData->EnergyLikeCount : 0;
}

bool BaaSMPBridge::ConsumeEnergy() {
    game::FashionContestSaveData* save = _supportAdapter->SaveData();
    if (save == nullptr || !save->votingData) {
        engine::Debug::LogError("BaaSMPBridge->ConsumeEnergy: no contest record");
        return false;
    }
    if (save->votingData->EnergyCount <= 0) {
        return false;
    }
    --save->votingData->EnergyCount;
    _supportAdapter->Save();
    EnergyChanged.Invoke();
    return true;
}

async::Task<std::shared_ptr<VotingWorkPairResponse>> BaaSMPBridge::RequestWorkPairDataAsync() {
    if (_workPairSource) {
        return _workPairSource();
    }
    return async::Task<std::shared_ptr<VotingWorkPairResponse>>::FromResult(
        std::make_shared<VotingWorkPairResponse>());
}

void BaaSMPBridge::LaunchVotePanel(std::shared_ptr<VotingWorkPairResponse> pair) {
    if (!_votePanelLauncher) {
        engine::Debug::LogWarning("BaaSMPBridge->LaunchVotePanel: no vote panel in this build");
        return;
    }
    _votePanelLauncher(std::move(pair));
}

void BaaSMPBridge::set_SupportAdapter(std::shared_ptr<GameMPSupportAdapter> adapter) {
    if (adapter) {
        _supportAdapter = std::move(adapter);
    }
}

void BaaSMPBridge::set_ContestBridge(std::shared_ptr<MPContestBridge> bridge) {
    if (bridge) {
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
        bridge->set_Cache(_leaderboardCache.get());
        _leaderboardBridge = std::move(bridge);
    }
}

} // namespace online
