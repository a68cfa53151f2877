#include "online/contest/module/ProfileUnit.h"

#include "online/contest/module/BaaSMPManager.h"

namespace online {

std::shared_ptr<IProfileAdapter> ProfileUnit::Adapter() const {
    std::shared_ptr<IBaaSMPAdapter> adapter = BaaSMPManager::CurrentAdapter();
    return adapter ? adapter->ProfileAdapter() : nullptr;
}
async::Task<std::shared_ptr<IProfileMainData>> ProfileUnit::RequestProfileMainData(std::string) { co_return nullptr; }
async::Task<std::shared_ptr<IProfileWorkData>> ProfileUnit::RequestProfileWorkData(std::string) { co_return nullptr; }
async::Task<std::shared_ptr<IProfileAwesomeData>> ProfileUnit::RequestProfileAwesomeData(std::string) {
    co_return nullptr;
}
async::Task<std::shared_ptr<IPlayerProfileData>> ProfileUnit::RequestPlayerProfileData(std::string) {
    co_return nullptr;
}
async::Task<LeaderboardRewardCollectResult> ProfileUnit::UpdateLeaderboardAchievement() {
    LeaderboardRewardCollectResult result;
    result.Status = ResultStatus::Cancelled;
    co_return result;
}
async::Task<void> ProfileUnit::UpdateLeaderboardAchievementPoint(std::int64_t) { co_return; }
async::Task<std::shared_ptr<IServerStorageWriteInfo>> ProfileUnit::WriteLeaderboardAchievementPoint(std::int64_t) {
    co_return nullptr;
}

} // namespace online
