#pragma once
// BaaSMPManager: the contest module's entry point. It owns the voting, contest, leaderboard and
// profile units and forwards every request to one of them; the entry upload runs in
// MultiplayerWriteUnit. The game's multiplayer bridge sets the Adapter during start-up; no request
// may run before that. A process-wide component singleton, made on first access; main thread only.

#include "online/client/IServerLeaderboardRecord.h"
#include "online/client/IServerLeaderboardRecordInfo.h"
#include "online/contest/module/ContestMenuData.h"
#include "online/contest/module/ContestUnit.h"
#include "online/contest/module/IBaaSMPAdapter.h"
#include "online/contest/module/ICompleteContestData.h"
#include "online/contest/module/IProfileData.h"
#include "online/contest/module/IVotingWorkPair.h"
#include "online/contest/module/LeaderboardRewardCollectResult.h"
#include "online/contest/module/LeaderboardUnit.h"
#include "online/contest/module/MultiplayerWriteData.h"
#include "online/contest/module/MultiplayerWriteResultData.h"
#include "online/contest/module/ProfileUnit.h"
#include "online/contest/module/VotingSubmitVoteResult.h"
#include "online/contest/module/VotingUnit.h"
#include "online/contest/module/VotingWorkPairResponse.h"
#include "runtime/async/Task.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace online {

// What a manager works with; a clone of its template is a new manager with units of its own and no
// adapter.
struct BaaSMPManagerHeld {
    std::unique_ptr<online::VotingUnit> _votingUnit = std::make_unique<online::VotingUnit>();
    std::unique_ptr<online::ContestUnit> _contestUnit = std::make_unique<online::ContestUnit>();
    std::unique_ptr<online::LeaderboardUnit> _leaderboardUnit = std::make_unique<online::LeaderboardUnit>();
    std::unique_ptr<online::ProfileUnit> _profileUnit = std::make_unique<online::ProfileUnit>();
    std::shared_ptr<IBaaSMPAdapter> _adapter;
};

class BaaSMPManager : public studio::MonoDefaultSingleton<BaaSMPManager>,
                      private base::FreshOnCopyFields<BaaSMPManagerHeld> {
    HF_COMPONENT(BaaSMPManager, "online::BaaSMPManager")
public:
    BaaSMPManager() = default;
    BaaSMPManager(const BaaSMPManager&) = default;
    ~BaaSMPManager() override;

    online::VotingUnit& VotingUnit() const { return *_votingUnit; }
    online::ContestUnit& ContestUnit() const { return *_contestUnit; }
    online::LeaderboardUnit& LeaderboardUnit() const { return *_leaderboardUnit; }
    online::ProfileUnit& ProfileUnit() const { return *_profileUnit; }
    const std::shared_ptr<IBaaSMPAdapter>& Adapter() const { return _adapter; }
    void set_Adapter(std::shared_ptr<IBaaSMPAdapter> adapter) { _adapter = std::move(adapter); }

    // The current manager's adapter; null without a manager or adapter.
    static std::shared_ptr<IBaaSMPAdapter> CurrentAdapter();

    async::Task<std::shared_ptr<ContestMenuData>> RequestOpenContestAsync();
    async::Task<std::int64_t> RequestNextContestTimeAsync();
    async::Task<std::shared_ptr<MultiplayerWriteResultData>>
    WriteContestWorkAsync(std::shared_ptr<MultiplayerWriteData> writeData);
    async::Task<std::shared_ptr<ICompleteContestData>> GetLastContestData();
    async::Task<std::shared_ptr<VotingWorkPairResponse>> RequestWorkPairDataAsync();
    async::Task<VotingSubmitVoteResult> SubmitVoteResultDataAsync(std::shared_ptr<IVotingWorkPair> workPair,
                                                                  std::string likedWorkId);
    async::Task<void> RequestLeaderBoardData(std::string lastContestID);
    async::Task<LeaderboardRewardCollectResult> WriteRewardScore(std::string id, std::int64_t score);
    async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>> WriteTopCloseScore(std::int64_t score);
    async::Task<std::shared_ptr<IServerLeaderboardRecord>> GetTopCloseScore(std::string userID);
    async::Task<std::shared_ptr<IProfileMainData>> RequestProfileMainData(std::string userID);
    async::Task<std::shared_ptr<IProfileWorkData>> RequestProfileWorkData(std::string userID);
    async::Task<std::shared_ptr<IProfileAwesomeData>> RequestProfileAwesomeData(std::string userID);
    async::Task<std::shared_ptr<IPlayerProfileData>> RequestPlayerProfileData(std::string userID);
    async::Task<LeaderboardRewardCollectResult> UpdateProfileLeaderboardAchievement();
};

} // namespace online
