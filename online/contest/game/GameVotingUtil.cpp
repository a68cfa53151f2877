/*
 * Carries a vote from the server's text to the records it leaves behind. A pair is parsed first,
 * its works give the storage ids of the full work records, and those records are parsed in turn.
 * Once a work is chosen, GetLikedWork splits the pair by its id, and both the vote payload and the
 * like record are built from that split. OverwriteVotingLikedHistory keeps a pointer per work to
 * the latest like record, and is the only part that talks to storage itself.
 */
#include "online/contest/game/GameVotingUtil.h"

#include "online/client/BaaSManager.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/contest/game/BaasMPTool.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPContestBridge.h"
#include "online/contest/module/VotingWorkPairResponse.h"
#include "runtime/json/JsonMapper.h"

namespace online {

namespace {
Logger& GameVotingUtilLog() { return BaaSManager::Instance()->Logger(); }
} // namespace

std::shared_ptr<IVotingWorkPair> GameVotingUtil::ParseWorkPair(const std::string& dataJson) {
    auto read = json::FromJson<VotingWorkPair>(dataJson);
    if (!read.ok()) {
        GameVotingUtilLog().LogError("GameVotingUtil->ParseWorkPair: unreadable pair (" +
                                     std::to_string(dataJson.size()) + " chars): " + read.error().ToString());
        return nullptr;
    }
    return std::make_shared<VotingWorkPair>(std::move(read.value()));
}

std::shared_ptr<IVotingWorkData> GameVotingUtil::ParseWorkStorageData(const std::shared_ptr<IServerStorageData>& storageData) {
    if (!storageData || storageData->Value().empty()) {
        return nullptr;
    }
    auto read = json::FromJson<FashionContestWorkData>(storageData->Value());
    if (!read.ok()) {
        GameVotingUtilLog().LogError("GameVotingUtil->ParseWorkStorageData: unreadable work record " +
                                     storageData->Key() + ": " + read.error().ToString());
        return nullptr;
    }
    auto work = std::make_shared<FashionContestWorkData>(std::move(read.value()));
    // Set after the parse, so the owner named by the storage record wins over whatever the JSON
    // gave.
    work->userId = storageData->UserId();
    return work;
}

ServerStorageIds GameVotingUtil::GenerateWorkPairStorageIds(const std::shared_ptr<IVotingWorkPair>& workPair) {
    ServerStorageIds ids;
    if (!workPair) {
        return ids;
    }
    for (const auto& work : workPair->Works()) {
        // The work id serves as the storage key and the work's user as the owner, so a pair from
        // two players asks for records of two different users.
        ids.push_back(std::make_shared<NakamaStorageId>(FCNakamaKey::Collection_WorkData, work->WorkId(), work->UserId()));
    }
    return ids;
}

// Only the first work on each side counts, and both are gathered in one pass. For works A and B
// with B liked the result is {B, A}; with an id that is neither it is {null, A}; with A twice and
// A liked it is {A, null}.
std::pair<std::shared_ptr<IVotingWork>, std::shared_ptr<IVotingWork>>
GameVotingUtil::GetLikedWork(const std::shared_ptr<IVotingWorkPair>& workPair, const std::string& likedWorkId) {
    std::shared_ptr<IVotingWork> liked;
    std::shared_ptr<IVotingWork> other;
    if (!workPair) {
        return {liked, other};
    }
    for (const auto& work : workPair->Works()) {
        if (work->WorkId() == likedWorkId) {
            if (!liked) {
                liked = work;
            }
        } else if (!other) {
            other = work;
        }
    }
    return {liked, other};
}

std::string GameVotingUtil::GenerateResultPayload(const std::shared_ptr<IVotingWorkPair>& workPair,
                                                  const std::string& likedWorkId) {
    VotingResult result;
    // A null pair or a missing side is not an error here: the matching ids stay empty strings and
    // the payload is still built.
    const FashionContestItemData* contest = workPair ? workPair->Contest() : nullptr;
    result.contest_id = contest ? contest->id : std::string();
    auto [liked, other] = GetLikedWork(workPair, likedWorkId);
    if (liked) {
        result.liked.user_id = liked->UserId();
    }
    if (other) {
        result.not_liked.user_id = other->UserId();
    }
    return json::ToJson(result);
}

std::shared_ptr<IServerStorageData> GameVotingUtil::GenerateLikedWorkStorageData(
    const std::shared_ptr<IVotingWorkPair>& workPair, const std::string& likedWorkId) {
    auto [liked, other] = GetLikedWork(workPair, likedWorkId);
    if (!liked) {
        return nullptr;
    }
    // workPair needs no check: a liked work can only have come out of a non-null pair.
    const FashionContestItemData* contest = workPair->Contest();
    VotingLikedWorkData value;
    value.contestId = contest ? contest->id : std::string();
    value.workId = liked->WorkId();
    value.userId = liked->UserId();
    // The key joins time key, work id and contest id, so work w1 in contest c1 ends in _w1_c1;
    // without a contest it ends in a bare underscore after the work id.
    auto data = std::make_shared<NakamaStorageData>(
        FCNakamaKey::Collection_LikedData, BaasMPTool::GetTimeKey() + "_" + value.workId + "_" + value.contestId,
        json::ToJson(value));
    data->permissionRead = 2;
    data->permissionWrite = 1;
    return data;
}

// The strings are taken by value so that they live in the coroutine across the awaits. likedID has
// to be the key of a like record, because the next call for this work deletes the record under
// that key.
async::Task<bool> GameVotingUtil::OverwriteVotingLikedHistory(std::string workID, std::string likedID) {
    const std::string owner = FCNakamaKey::UserID();
    ServerStorageIds historyIds{
        std::make_shared<NakamaStorageId>(FCNakamaKey::Collection_LikedData_History, workID, owner)};
    IServerStorage::ReadInfo read = co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, historyIds);
    if (!read || read->Status() != ResultStatus::Completed) {
        GameVotingUtilLog().LogError("GameVotingUtil->OverwriteVotingLikedHistory: read history failed: " +
                                     (read ? read->ToString() : std::string("null")));
        co_return false;
    }
    const auto& datas = read->Datas();
    // One id was asked for, so only the first entry matters; no entry means no earlier like to
    // delete, and the history is simply written.
    if (datas && !datas->empty() && (*datas)[0]) {
        const std::string& stored = (*datas)[0]->Value();
        auto tree = json::ParseTree(stored);
        // A history the player cannot read back names no record to delete; it is overwritten.
        if (tree.ok() && tree.value().is_object() && tree.value().contains("vote_id") &&
            tree.value()["vote_id"].is_string()) {
            const std::string oldKey = tree.value()["vote_id"].get<std::string>();
            ServerStorageIds oldIds{std::make_shared<NakamaStorageId>(FCNakamaKey::Collection_LikedData, oldKey, owner)};
            IServerStorage::DeleteInfo deleted = co_await BaaSManager::Instance()->DeleteStorageAsync(nullptr, oldIds);
            // Stopping here leaves the history naming the old record, so a later call can try the
            // deletion again; writing the history first would lose that key.
            if (!deleted || deleted->Status() != ResultStatus::Completed) {
                GameVotingUtilLog().LogError("GameVotingUtil->OverwriteVotingLikedHistory: delete old like failed: " +
                                             (deleted ? deleted->ToString() : std::string("null")));
                co_return false;
            }
        } else if (!tree.ok()) {
            GameVotingUtilLog().LogError("GameVotingUtil->OverwriteVotingLikedHistory: unreadable history of " + workID);
        }
    }
    json::Tree history = json::Tree::object();
    history["vote_id"] = likedID;
    ServerStorageDatas writes{std::make_shared<NakamaStorageData>(FCNakamaKey::Collection_LikedData_History, workID,
                                                                  json::Dump(history))};
    IServerStorage::WriteInfo written = co_await BaaSManager::Instance()->WriteStorageAsync(nullptr, writes);
    co_return written && written->Status() == ResultStatus::Completed;
}

} // namespace online
