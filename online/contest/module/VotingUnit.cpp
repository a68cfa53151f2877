#include "online/contest/module/VotingUnit.h"

namespace online {

async::Task<std::shared_ptr<VotingWorkPairResponse>> VotingUnit::RequestWorkPairDataAsync() {
    auto response = std::make_shared<VotingWorkPairResponse>();
    response->Result = VotingWorkPairRequestResult::RequestDataFailed;
    co_return response;
}
async::Task<VotingSubmitVoteResult> VotingUnit::SubmitVoteResultDataAsync(std::shared_ptr<IVotingWorkPair>, std::string) {
    co_return VotingSubmitVoteResult::SubmitLikedDataFailed;
}
async::Task<std::pair<std::shared_ptr<IVotingWorkPair>, VotingWorkPairRequestResult>> VotingUnit::RequestWorkPairAsync() {
    co_return std::make_pair(std::shared_ptr<IVotingWorkPair>(), VotingWorkPairRequestResult::RequestDataFailed);
}
async::Task<std::optional<VotingUnit::WorkDatas>> VotingUnit::RequestWorkDatasAsync(std::shared_ptr<IVotingWorkPair>) {
    co_return std::nullopt;
}
async::Task<std::optional<VotingUnit::WorkImages>> VotingUnit::LoadWorkImagesAsync(std::optional<WorkDatas>) {
    co_return std::nullopt;
}
async::Task<bool> VotingUnit::SubmitVotingLikedWorkData(std::shared_ptr<IVotingWorkPair>, std::string) { co_return false; }
async::Task<bool> VotingUnit::SubmitVotingResultAsync(std::shared_ptr<IVotingWorkPair>, std::string) { co_return false; }

} // namespace online
