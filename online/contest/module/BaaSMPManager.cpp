/*
 * Passes each contest request straight to a unit and hands back that unit's own task. None of the
 * forwarding methods is a coroutine, so no state is kept here between the call and its result, and
 * waiting, results and failures are those of the unit's task. Strings and shared pointers arrive
 * by value and are moved on, which leaves the unit owning its arguments while the task runs. The
 * units exist from construction on, so they are used without null checks.
 */
#include "online/contest/module/BaaSMPManager.h"

#include "online/contest/module/MultiplayerWriteUnit.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(online::BaaSMPManager)

namespace online {

BaaSMPManager::~BaaSMPManager() = default;

std::shared_ptr<IBaaSMPAdapter> BaaSMPManager::CurrentAdapter() {
    // Instance() is tested because it can give no manager, and a manager without an adapter yields
    // null as well. Callers therefore have one null case to handle, whichever of the two is
    // absent.
    BaaSMPManager* manager = Instance();
    return manager != nullptr ? manager->Adapter() : nullptr;
}

async::Task<std::shared_ptr<ContestMenuData>> BaaSMPManager::RequestOpenContestAsync() {
    return _contestUnit->RequestOpenContestAsync();
}

async::Task<std::int64_t> BaaSMPManager::RequestNextContestTimeAsync() {
    return _contestUnit->RequestNextContestTimeAsync();
}

async::Task<std::shared_ptr<MultiplayerWriteResultData>>
BaaSMPManager::WriteContestWorkAsync(std::shared_ptr<MultiplayerWriteData> writeData) {
    // The one request with no unit member behind it: WriteAsync is called on the class itself, so
    // the upload uses nothing this manager holds.
    return MultiplayerWriteUnit::WriteAsync(std::move(writeData));
}

async::Task<std::shared_ptr<ICompleteContestData>> BaaSMPManager::GetLastContestData() {
    return _contestUnit->GetLastContestData();
}

async::Task<std::shared_ptr<VotingWorkPairResponse>> BaaSMPManager::RequestWorkPairDataAsync() {
    return _votingUnit->RequestWorkPairDataAsync();
}

async::Task<VotingSubmitVoteResult>
BaaSMPManager::SubmitVoteResultDataAsync(std::shared_ptr<IVotingWorkPair> workPair, std::string likedWorkId) {
    return _votingUnit->SubmitVoteResultDataAsync(std::move(workPair), std::move(likedWorkId));
}

async::Task<void> BaaSMPManager::RequestLeaderBoardData(std::string lastContestID) {
    return _leaderboardUnit->RequestLeaderBoardData(std::move(lastContestID));
}

async::Task<LeaderboardRewardCollectResult> BaaSMPManager::WriteRewardScore(std::string id,
                                                                            std::int64_t score) {
    return _leaderboardUnit->WriteRewardScore(std::move(id), score);
}

async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>>
BaaSMPManager::WriteTopCloseScore(std::int64_t score) {
    return _leaderboardUnit->WriteTopCloseScore(score);
}

async::Task<std::shared_ptr<IServerLeaderboardRecord>> BaaSMPManager::GetTopCloseScore(std::string userID) {
    return _leaderboardUnit->GetTopCloseScore(std::move(userID));
}

async::Task<std::shared_ptr<IProfileMainData>> BaaSMPManager::RequestProfileMainData(std::string userID) {
    return _profileUnit->RequestProfileMainData(std::move(userID));
}

async::Task<std::shared_ptr<IProfileWorkData>> BaaSMPManager::RequestProfileWorkData(std::string userID) {
    return _profileUnit->RequestProfileWorkData(std::move(userID));
}

async::Task<std::shared_ptr<IProfileAwesomeData>>
BaaSMPManager::RequestProfileAwesomeData(std::string userID) {
    return _profileUnit->RequestProfileAwesomeData(std::move(userID));
}

async::Task<std::shared_ptr<IPlayerProfileData>> BaaSMPManager::RequestPlayerProfileData(std::string userID) {
    return _profileUnit->RequestPlayerProfileData(std::move(userID));
}

async::Task<LeaderboardRewardCollectResult> BaaSMPManager::UpdateProfileLeaderboardAchievement() {
    // Goes through the profile unit, although its result type is the one WriteRewardScore gets
    // from the leaderboard unit.
    return _profileUnit->UpdateLeaderboardAchievement();
}

} // namespace online
