#include "online/contest/game/MPContestBridge.h"

#include "online/contest/game/MPContestCacheData.h"
#include "runtime/engine/core/Debug.h"

namespace online {

async::Task<std::shared_ptr<ContestMenuData>> MPContestBridge::RequestOpenContestDataAsync() {
    return async::Task<std::shared_ptr<ContestMenuData>>::FromResult(nullptr);
}

async::Task<std::int64_t> MPContestBridge::RequestNextContestTimeAsync() {
    return async::Task<std::int64_t>::FromResult(0);
}

async::Task<std::shared_ptr<FashionContestWorkData>> MPContestBridge::RequestContestWorkAsync(std::string,
                                                                                             std::string) {
    return async::Task<std::shared_ptr<FashionContestWorkData>>::FromResult(nullptr);
}

async::Task<std::shared_ptr<MPContestCompleteData>> MPContestBridge::RequestLastContestFromServer() {
    return async::Task<std::shared_ptr<MPContestCompleteData>>::FromResult(nullptr);
}

async::Task<std::shared_ptr<MultiplayerWriteResultData>> MPContestBridge::WriteContestWorkToServer(
    const MPContestSubmitData&) {
    auto result = std::make_shared<MultiplayerWriteResultData>();
    result->Status = MultiplayerWriteResultStatus::RpcError;
    result->message = "no contest server";
    return async::Task<std::shared_ptr<MultiplayerWriteResultData>>::FromResult(result);
}

async::Task<std::shared_ptr<MPContestCompleteData>> MPContestBridge::GetLastContestData() {
    return AnswerLastContest(RequestLastContestFromServer());
}

async::Task<std::shared_ptr<MPContestCompleteData>> MPContestBridge::AnswerLastContest(
    async::Task<std::shared_ptr<MPContestCompleteData>> request) {
    std::shared_ptr<MPContestCompleteData> answer = co_await request;
    if (answer && answer->last_contest) {
        if (_cache) {
            _cache->completeData = *answer;
        }
        co_return answer;
    }
    if (_cache && _cache->completeData) {
        co_return std::make_shared<MPContestCompleteData>(*_cache->completeData);
    }
    co_return nullptr;
}

async::Task<std::shared_ptr<MultiplayerWriteResultData>> MPContestBridge::WriteContestWorkAsync(
    MPContestSubmitData data) {
    if (!data.IsComplete()) {
        auto result = std::make_shared<MultiplayerWriteResultData>();
        result->Status = data.contestData ? MultiplayerWriteResultStatus::TextureError
                                          : MultiplayerWriteResultStatus::DataNull;
        result->message = "the entry is incomplete";
        return async::Task<std::shared_ptr<MultiplayerWriteResultData>>::FromResult(result);
    }
    return AnswerWrite(WriteContestWorkToServer(data), data.contestData->id);
}

async::Task<std::shared_ptr<MultiplayerWriteResultData>> MPContestBridge::AnswerWrite(
    async::Task<std::shared_ptr<MultiplayerWriteResultData>> request, std::string contestId) {
    std::shared_ptr<MultiplayerWriteResultData> result = co_await request;
    if (result && result->Status == MultiplayerWriteResultStatus::Success && _cache) {
        _cache->AddPlayedContest(contestId);
    }
    co_return result;
}

} // namespace online
