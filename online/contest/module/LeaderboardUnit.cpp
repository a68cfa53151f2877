#include "online/contest/module/LeaderboardUnit.h"

namespace online {

async::Task<void> LeaderboardUnit::RequestLeaderBoardData(std::string) { co_return; }
async::Task<std::optional<LeaderboardUnit::ContestList>> LeaderboardUnit::RequestFinishedContestList() {
    co_return std::nullopt;
}
async::Task<void> LeaderboardUnit::RequestRewardCollectStatus(std::optional<ContestList>) { co_return; }
async::Task<void> LeaderboardUnit::RequestRewardData(std::optional<ContestList>) { co_return; }
async::Task<LeaderboardRewardCollectResult> LeaderboardUnit::WriteRewardScore(std::string, std::int64_t) {
    LeaderboardRewardCollectResult result;
    result.Status = ResultStatus::Faulted;
    co_return result;
}
async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>> LeaderboardUnit::WriteTopCloseScore(std::int64_t) {
    co_return nullptr;
}
async::Task<std::shared_ptr<IServerLeaderboardRecord>> LeaderboardUnit::GetTopCloseScore(std::string) {
    co_return nullptr;
}

} // namespace online
