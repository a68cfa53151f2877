/*
 * Sends contest requests to the contest module and the storage server and folds successful answers
 * into the shared contest cache. Calls to the module first look up its manager and adapter;
 * without them they answer at once with null, 0 or a failed write result. GetLastContestData and
 * WriteContestWorkAsync work in two steps: an overridable request to the server, then a private
 * coroutine that does the cache work, so a subclass that replaces the request keeps the same
 * bookkeeping. The cache pointer may be null, in which case results still come back but are not
 * remembered.
 */
#include "online/contest/game/MPContestBridge.h"

#include "online/client/BaaSManager.h"
#include "online/client/NakamaStorageId.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPContestCacheData.h"
#include "online/contest/game/MPContestNotificationData.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "online/contest/module/BaaSMPManager.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/engine/core/Debug.h"

namespace online {

namespace {
// The contest module with its adapter; null (logged) before the multiplayer bridge's start-up.
BaaSMPManager* MPContestBridgeManager(const char* operation) {
    BaaSMPManager* manager = BaaSMPManager::Instance();
    if (manager == nullptr || !manager->Adapter()) {
        BaaSManager::Instance()->Logger().LogError(std::string("MPContestBridge->") + operation +
                                                   ": the contest module has no adapter");
        return nullptr;
    }
    return manager;
}
} // namespace

async::Task<std::shared_ptr<ContestMenuData>> MPContestBridge::RequestOpenContestDataAsync() {
    if (BaaSMPManager* manager = MPContestBridgeManager("RequestOpenContestDataAsync")) {
        return manager->RequestOpenContestAsync();
    }
    // FromResult gives a finished task, so the caller awaits it just like a real request.
    return async::Task<std::shared_ptr<ContestMenuData>>::FromResult(nullptr);
}

async::Task<std::int64_t> MPContestBridge::RequestNextContestTimeAsync() {
    if (BaaSMPManager* manager = MPContestBridgeManager("RequestNextContestTimeAsync")) {
        return manager->RequestNextContestTimeAsync();
    }
    return async::Task<std::int64_t>::FromResult(0);
}

async::Task<std::shared_ptr<FashionContestWorkData>> MPContestBridge::RequestContestWorkAsync(std::string userId,
                                                                                             std::string workId) {
    // The work id is the storage key and the user id names the owner. Just one id is asked for,
    // which is why only the first object of the answer is read below.
    ServerStorageIds ids{std::make_shared<NakamaStorageId>(FCNakamaKey::Collection_WorkData, workId, userId)};
    IServerStorage::ReadInfo read = co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, ids);
    // A failed read, an absent or empty list and a null first entry all give the caller the same
    // null, with no log line here; only a record that exists but cannot be parsed is logged.
    if (!read || read->Status() != ResultStatus::Completed || !read->Datas() || read->Datas()->empty() ||
        !(*read->Datas())[0]) {
        co_return nullptr;
    }
    const std::shared_ptr<IServerStorageData>& object = (*read->Datas())[0];
    auto work = json::FromJson<FashionContestWorkData>(object->Value());
    if (!work.ok()) {
        BaaSManager::Instance()->Logger().LogError("MPContestBridge->RequestContestWorkAsync: unreadable work record " +
                                                   workId + ": " + work.error().ToString());
        co_return nullptr;
    }
    auto record = std::make_shared<FashionContestWorkData>(std::move(work.value()));
    // The owner is taken from the storage object, so it replaces any user id that the record's own
    // JSON carried.
    record->userId = object->UserId();
    co_return record;
}

async::Task<std::shared_ptr<MPContestCompleteData>> MPContestBridge::RequestLastContestFromServer() {
    BaaSMPManager* manager = MPContestBridgeManager("GetLastContestData");
    if (manager == nullptr) {
        co_return nullptr;
    }
    std::shared_ptr<ICompleteContestData> answer = co_await manager->GetLastContestData();
    // The cast gives null both for a null answer and for an answer of another ICompleteContestData
    // type. AnswerLastContest treats either as no answer and falls back to the cache.
    co_return std::dynamic_pointer_cast<MPContestCompleteData>(answer);
}

async::Task<std::shared_ptr<MultiplayerWriteResultData>> MPContestBridge::WriteContestWorkToServer(
    const MPContestSubmitData& data) {
    if (BaaSMPManager* manager = MPContestBridgeManager("WriteContestWorkAsync")) {
        return manager->WriteContestWorkAsync(data.writeData);
    }
    // A filled result instead of null gives the caller a status and a message. AnswerWrite sees
    // that it is not Success and leaves the caches alone.
    auto result = std::make_shared<MultiplayerWriteResultData>();
    result->Status = MultiplayerWriteResultStatus::DataNull;
    result->message = "the contest module has no adapter";
    return async::Task<std::shared_ptr<MultiplayerWriteResultData>>::FromResult(result);
}

async::Task<std::shared_ptr<MPContestCompleteData>> MPContestBridge::GetLastContestData() {
    return AnswerLastContest(RequestLastContestFromServer());
}

// Uses members after the await, so the bridge must outlive the request. Because _cache is read
// only then, a cache given to set_Cache in the meantime is the one that is used.
async::Task<std::shared_ptr<MPContestCompleteData>> MPContestBridge::AnswerLastContest(
    async::Task<std::shared_ptr<MPContestCompleteData>> request) {
    std::shared_ptr<MPContestCompleteData> answer = co_await request;
    // An answer object without last_contest counts as no answer, so it cannot overwrite a finished
    // contest that is already cached.
    if (answer && answer->last_contest) {
        if (_cache) {
            _cache->completeData = *answer;
        }
        co_return answer;
    }
    if (_cache && _cache->completeData) {
        // The caller gets a copy, so changing the returned object does not change the cached one.
        co_return std::make_shared<MPContestCompleteData>(*_cache->completeData);
    }
    co_return nullptr;
}

async::Task<std::shared_ptr<MultiplayerWriteResultData>> MPContestBridge::WriteContestWorkAsync(
    MPContestSubmitData data) {
    // This check also covers AnswerWrite, which later reads contestData->id without testing it.
    if (!data.IsComplete()) {
        auto result = std::make_shared<MultiplayerWriteResultData>();
        // A missing contest gives DataNull. With a contest set, whatever else is absent gives
        // TextureError, for example when only textureHorse is empty.
        result->Status = data.contestData ? MultiplayerWriteResultStatus::TextureError
                                          : MultiplayerWriteResultStatus::DataNull;
        result->message = "the entry is incomplete";
        return async::Task<std::shared_ptr<MultiplayerWriteResultData>>::FromResult(result);
    }
    // The request is made in its own statement because the order in which call arguments are
    // initialised is not fixed: within one call, data could be moved from before the request had
    // read it.
    async::Task<std::shared_ptr<MultiplayerWriteResultData>> request = WriteContestWorkToServer(data);
    return AnswerWrite(std::move(request), std::move(data));
}

async::Task<std::shared_ptr<MultiplayerWriteResultData>> MPContestBridge::AnswerWrite(
    async::Task<std::shared_ptr<MultiplayerWriteResultData>> request, MPContestSubmitData data) {
    std::shared_ptr<MultiplayerWriteResultData> result = co_await request;
    if (!result || result->Status != MultiplayerWriteResultStatus::Success) {
        co_return result;
    }
    if (_cache) {
        _cache->AddPlayedContest(data.contestData->id);
    }
    MPContestNotificationData::SavePlayedStatus();
    if (_cache) {
        _cache->profileWorkData = data.profileWorkData;
    }
    // Without a bridge the outfit is not cached, but the successful result is still returned.
    if (BaaSMPBridge* bridge = BaaSMPBridge::Instance()) {
        FCOutfitItemData item;
        item.workData = data.contestWorkData;
        item.key = data.contestWorkData.work_id;
        item.userID = FCNakamaKey::UserID();
        bridge->OutfitDataCache().AddOutfitData(PlayerDataType::Used, std::move(item));
    }
    co_return result;
}

} // namespace online
