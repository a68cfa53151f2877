#pragma once
// BaaSMPBridge: the game's entry to the fashion-contest multiplayer. Its start-up (run by the
// start-up stages once the server is chosen) plugs the game's adapter into the contest module, hosts
// the game's texture store and rebuilds the contest, leaderboard and outfit caches whenever other
// cloud data is applied. It holds the call bridges (contests, leaderboards, profiles) and the
// game's support adapter, keeps the vote energy (the wallet in the game's fashion-contest save
// data: an entry to a normal contest spends a point, ten likes earn one), opens the vote panel and
// sends the player's likes. The screens' tests install bridges and sources of their own with the
// set_ calls. A process-wide component singleton.

#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/contest/game/BaaSMPAdapter.h"
#include "online/contest/game/MPContestBridge.h"
#include "online/contest/game/MPContestCacheData.h"
#include "online/contest/game/MPLeaderboardBridge.h"
#include "online/contest/game/MPLeaderboardCacheData.h"
#include "online/contest/game/MPProfileBridge.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "online/contest/module/VotingWorkPairResponse.h"
#include "online/contest/game/VotingRecordData.h"
#include "runtime/async/Task.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <functional>
#include <memory>

namespace online {

struct MPABTestData {
    bool ABTestEnable = false;
};

// What a BaaSMPBridge holds once it runs; a clone of its template starts without it.
struct BaaSMPBridgeRun {
    base::Event<> OnEnergyChanged;
    base::Event<> OnEnergyAdd;
};

struct BaaSMPBridgeHeld {
    base::Subscription _syncSubscription;
};

class BaaSMPBridge : public studio::MonoDefaultSingleton<BaaSMPBridge>,
                     public base::FreshOnCopyFields<BaaSMPBridgeRun>,
                     private base::FreshOnCopyFields<BaaSMPBridgeHeld> {
    HF_COMPONENT(BaaSMPBridge, "online::BaaSMPBridge")
public:
    using WorkPairSource = std::function<async::Task<std::shared_ptr<VotingWorkPairResponse>>()>;
    using VotePanelLauncher = std::function<void(std::shared_ptr<VotingWorkPairResponse>)>;

    BaaSMPBridge();
    BaaSMPBridge(const BaaSMPBridge& other);

    // Likes that earn one blue energy point.
    static constexpr int VOTING_ENERGY_MAX_LIKE_COUNT = 10;
    // Key of the vote panel's busy indicator.
    static constexpr const char* INDICATOR_KEY_VOTING = "Voting";

    // The game clock; the device clock when the contest module cannot answer.
    static base::DateTime Now();

    // Start-up of the multiplayer side: the game's texture store hosted here, the image caches
    // cleaned by age, the cache rebuild on applied cloud data, the caches, the A/B switch.
    void Initialize();
    // Creates the contest, leaderboard and outfit caches, then the adapter's InitDataCache.
    void InitDataCache();
    // The cloud-save manager applied a sync selection: with cloud data or a switched account the
    // caches are rebuilt and the contest reminder list is cleared.
    void OnBaaSSyncUpdate(bool isUseCloudData, bool isSwitchAccount);

    // The wallet in the game's fashion-contest save data; null without one.
    online::VotingRecordData* VotingRecordData() const;
    // The blue energy in the wallet; 0 without a contest record.
    int CurrEnergyCount() const;
    // Likes towards the next blue energy point.
    int CurrEnergyLikeCount() const;
    // Adds likes; at VOTING_ENERGY_MAX_LIKE_COUNT or more one point is earned and the count starts
    // again at 0 (OnEnergyAdd); then the wallet is saved and OnEnergyChanged raised.
    void IncreaseEnergyLike(int likes);
    // Takes 1 blue energy, saves the wallet and raises OnEnergyChanged; false (nothing changed)
    // when none is left or there is no contest record.
    bool ConsumeEnergy();
    void SaveVotingRecord();

    // The cloud-save manager's busy indicator under INDICATOR_KEY_VOTING, without grey background.
    void ShowProcessIndicator();
    void HideProcessIndicator();

    // A pair of other players' works to vote on, through the contest module (or the source a test
    // installed).
    async::Task<std::shared_ptr<VotingWorkPairResponse>> RequestWorkPairDataAsync();
    // The vote panel's like: counts the likes (2 for a hit, else 1) at once, then sends the vote
    // for the first (0) or second (1) work of the pair; another index sends nothing. A vote that
    // went through adds the work to the player's liked outfits.
    async::Task<void> OnLikeHit(std::shared_ptr<VotingWorkPairResponse> responseData, int selectIndex, bool hit);
    // Puts the liked work's record at the front of the player's liked outfits; nothing when the
    // response holds no record of that work.
    void AddLikedData(const std::shared_ptr<VotingWorkPairResponse>& responseData, const std::string& likedWorkId);
    // The multiplayer message popup ("Warning" or "Info", one "Okay" button); ends when it closes,
    // at once (logged) when the popup cannot be shown.
    async::Task<void> ShowMessagePopupAsync(std::string message, bool warning);
    void set_WorkPairSource(WorkPairSource source) { _workPairSource = std::move(source); }
    // Opens the vote panel with the pair fetched ahead (or none); the panel sends its likes through
    // OnLikeHit. A launcher a test installed opens instead of the game's; without either nothing
    // opens (logged).
    void LaunchVotePanel(std::shared_ptr<VotingWorkPairResponse> pair);
    void set_VotePanelLauncher(VotePanelLauncher launcher) { _votePanelLauncher = std::move(launcher); }
    // The game's vote panel, a screen above this layer, registers its launcher once from a static
    // registrar next to the panel; process-wide, filled during static initialisation.
    static void set_GameVotePanelLauncher(VotePanelLauncher launcher);
    struct VotePanelRegistrar {
        explicit VotePanelRegistrar(VotePanelLauncher launcher) { set_GameVotePanelLauncher(std::move(launcher)); }
    };

    MPABTestData& ABTestData() { return _abTestData; }
    GameMPSupportAdapter& SupportAdapter() { return *_supportAdapter; }
    MPContestCacheData& ContestCache() { return *_contestCache; }
    MPLeaderboardCacheData& LeaderboardCache() { return *_leaderboardCache; }
    PlayerOutfitDataCache& OutfitDataCache() { return *_outfitDataCache; }
    MPContestBridge& ContestBridge() { return *_contestBridge; }
    MPProfileBridge& ProfileBridge() { return *_profileBridge; }
    MPLeaderboardBridge& LeaderboardBridge() { return *_leaderboardBridge; }

    void set_SupportAdapter(std::shared_ptr<GameMPSupportAdapter> adapter);
    // The bridge is pointed at this bridge's cache.
    void set_ContestBridge(std::shared_ptr<MPContestBridge> bridge);
    void set_ProfileBridge(std::shared_ptr<MPProfileBridge> bridge);
    void set_LeaderboardBridge(std::shared_ptr<MPLeaderboardBridge> bridge);

private:
    MPABTestData _abTestData;
    std::shared_ptr<GameMPSupportAdapter> _supportAdapter;
    std::shared_ptr<MPContestCacheData> _contestCache;
    std::shared_ptr<MPLeaderboardCacheData> _leaderboardCache;
    std::shared_ptr<PlayerOutfitDataCache> _outfitDataCache;
    std::shared_ptr<MPContestBridge> _contestBridge;
    std::shared_ptr<MPProfileBridge> _profileBridge;
    std::shared_ptr<MPLeaderboardBridge> _leaderboardBridge;
    WorkPairSource _workPairSource;
    VotePanelLauncher _votePanelLauncher;
};

} // namespace online
