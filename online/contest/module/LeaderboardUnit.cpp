/*
 * Tracks the rewards of finished contests and writes leaderboard scores. RequestLeaderBoardData
 * drives the reading side: it refreshes the contest list if needed, reads the collect marks, then
 * asks for reward data. That order matters, because contests found collected are left out of the
 * last request. The steps share their progress through the leaderboard adapter, which lets later
 * runs skip what is known. WriteRewardScore is the claiming side and stores a collect mark before
 * it submits the points.
 */
#include "online/contest/module/LeaderboardUnit.h"

#include "online/client/BaaSManager.h"
#include "online/client/IServerLeaderboardRecordListInfo.h"
#include "online/client/Logger.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/contest/game/BaaSMPKey.h"
#include "online/contest/module/BaaSMPLog.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/contest/module/BaaSMPUtil.h"
#include "runtime/base/Format.h"
#include "runtime/json/Value.h"

#include <stdexcept>

namespace online {

namespace {

constexpr const char* kLeaderboardDataKey = "LeaderboardUnit->RequestLeaderBoardData";
constexpr const char* kLeaderboardFinishedKey = "LeaderboardUnit->RequestFinishedContestList";
constexpr const char* kLeaderboardCollectKey = "LeaderboardUnit->RequestRewardCollectStatus";
constexpr const char* kLeaderboardRewardKey = "LeaderboardUnit->RequestRewardData";
constexpr const char* kLeaderboardWriteKey = "LeaderboardUnit->WriteRewardScore:";

std::shared_ptr<IBaaSMPAdapter> LeaderboardUnitAdapter() {
    std::shared_ptr<IBaaSMPAdapter> adapter = BaaSMPManager::CurrentAdapter();
    if (!adapter) {
        throw std::logic_error("LeaderboardUnit: no multiplayer adapter set");
    }
    return adapter;
}

// Throws when either the adapter or its leaderboard part is missing, so the result is never null.
std::shared_ptr<ILeaderboardAdapter> LeaderboardUnitBoards() {
    std::shared_ptr<ILeaderboardAdapter> boards = LeaderboardUnitAdapter()->LeaderboardAdapter();
    if (!boards) {
        throw std::logic_error("LeaderboardUnit: no leaderboard adapter set");
    }
    return boards;
}

void LeaderboardUnitLog(const std::string& text) {
    BaaSMPLog::Log().LogVerbose(text);
}

} // namespace

async::Task<void> LeaderboardUnit::RequestLeaderBoardData(std::string lastContestID) {
    LeaderboardUnitLog(std::string(kLeaderboardDataKey) + " start");
    // An empty id ends the run before any request, so the marks and rewards of contests already
    // listed are not asked for either.
    if (lastContestID.empty()) {
        LeaderboardUnitLog(std::string(kLeaderboardDataKey) + " end : lastContestID is null");
        co_return;
    }
    ContestList list = LeaderboardUnitBoards()->FinishedContests();
    bool current = false;
    // The known list counts as current when it contains the last finished contest. With c1 and c2
    // known, a lastContestID of c2 causes no fetch, while c3 does.
    for (const FashionContestItemData& contest : list) {
        current = current || contest.id == lastContestID;
    }
    if (!current) {
        std::optional<ContestList> fetched = co_await RequestFinishedContestList();
        // If the fetch brings no list, the older one stays in use, and the contests in it still
        // get their marks and rewards requested.
        if (fetched) {
            // The adapter has to get its copy before the next line moves the list away; in the
            // other order it would store a moved-from list.
            LeaderboardUnitBoards()->set_FinishedContests(*fetched);
            list = std::move(*fetched);
        }
    }
    co_await RequestRewardCollectStatus(list);
    co_await RequestRewardData(list);
    LeaderboardUnitLog(std::string(kLeaderboardDataKey) + " end");
}

// No value means that the request failed or the data held no list. An empty list is a valid
// answer, and RequestLeaderBoardData then replaces the known contests with it.
async::Task<std::optional<LeaderboardUnit::ContestList>> LeaderboardUnit::RequestFinishedContestList() {
    LeaderboardUnitLog(std::string(kLeaderboardFinishedKey) + " start");
    const std::string rpcName = LeaderboardUnitAdapter()->GetRpcName(MPRpcId::GetFinishedContest);
    RpcResponse response = co_await BaaSMPUtil::RpcAsync(rpcName, "");
    LeaderboardUnitLog(base::Format("{0}: request result: {1}", kLeaderboardFinishedKey, response.ToString()));
    if (response.Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(BaaSMPLog::RequestFailed(kLeaderboardFinishedKey, response));
        co_return std::nullopt;
    }
    LeaderboardUnitLog(std::string(kLeaderboardFinishedKey) + " end");
    std::shared_ptr<IContestAdapter> contests = LeaderboardUnitAdapter()->ContestAdapter();
    if (!contests) {
        throw std::logic_error("LeaderboardUnit: no contest adapter set");
    }
    co_return contests->ParseContestList(response.DataJson().value_or(std::string()));
}

async::Task<void> LeaderboardUnit::RequestRewardCollectStatus(std::optional<ContestList> list) {
    LeaderboardUnitLog(std::string(kLeaderboardCollectKey) + " start");
    if (!list) {
        LeaderboardUnitLog(std::string(kLeaderboardCollectKey) + " end : contest list is null");
        co_return;
    }
    std::shared_ptr<ILeaderboardAdapter> boards = LeaderboardUnitBoards();
    ServerStorageIds ids;
    // Holds the same contests as ids, in plain strings: ids is moved into the read, but the
    // contest ids are needed again afterwards.
    std::vector<std::string> asked;
    for (const FashionContestItemData& contest : *list) {
        if (!boards->HasRewardRequested(contest.id)) {
            ids.push_back(std::make_shared<NakamaStorageId>(BaaSMPKey::Collection_Reward_Collect, contest.id));
            asked.push_back(contest.id);
        }
    }
    LeaderboardUnitLog(base::Format("{0} request count {1}", kLeaderboardCollectKey, std::to_string(asked.size())));
    if (asked.empty()) {
        LeaderboardUnitLog(std::string(kLeaderboardCollectKey) + " end");
        co_return;
    }
    IServerStorage::ReadInfo read = co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, std::move(ids));
    // Returning here leaves the asked contests without a requested mark, so a later run can read
    // them again.
    if (!read || read->Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(base::Format("{0}: read failed: [{1}] {2}", kLeaderboardCollectKey,
                                               read ? ResultStatusName(read->Status()) : std::string("null"),
                                               read ? read->Message() : std::string()));
        co_return;
    }
    if (read->Datas()) {
        // Objects are matched by key, which is the contest id they were stored under, so neither
        // their order nor a missing one matters. A contest without an object just stays
        // uncollected.
        for (const std::shared_ptr<IServerStorageData>& object : *read->Datas()) {
            if (!object) {
                continue;
            }
            auto value = json::Value::Parse(object->Value());
            if (!value.ok()) {
                BaaSMPLog::Log().LogError(base::Format("{0}: unreadable mark {1}: {2}", kLeaderboardCollectKey,
                                                       object->Key(), value.error().ToString()));
                // One unreadable mark is skipped so that the remaining objects are still handled.
                continue;
            }
            auto collected = value.value().GetBool("data");
            // Only a value read as true settles the contest: {"data": true} does, {"data": false}
            // does not.
            if (collected.ok() && collected.value()) {
                boards->SetRewardCollected(object->Key());
            }
        }
    }
    // Covers the ids for which no object came back as well, since a completed read without one
    // also answers the question. Marking them before the read would hide them from later runs
    // after a failure.
    for (const std::string& id : asked) {
        boards->SetRewardRequested(id);
    }
    LeaderboardUnitLog(std::string(kLeaderboardCollectKey) + " end");
}

async::Task<void> LeaderboardUnit::RequestRewardData(std::optional<ContestList> list) {
    LeaderboardUnitLog(std::string(kLeaderboardRewardKey) + " start");
    std::shared_ptr<ILeaderboardAdapter> boards = LeaderboardUnitBoards();
    std::vector<std::string> needed;
    if (list) {
        for (const FashionContestItemData& contest : *list) {
            // Leaves out contests that are settled or whose reward data is already held. With c1
            // collected, c2 holding data and c3 having neither, only c3 is sent. A missing list
            // gives no ids and so no request.
            if (!boards->HasRewardCollected(contest.id) && !boards->HasRewardData(contest.id)) {
                needed.push_back(contest.id);
            }
        }
    }
    LeaderboardUnitLog(base::Format("{0} : need count {1}", kLeaderboardRewardKey, std::to_string(needed.size())));
    if (needed.empty()) {
        LeaderboardUnitLog(std::string(kLeaderboardRewardKey) + " end");
        co_return;
    }
    json::Value payload;
    json::Value::Array ids;
    for (const std::string& id : needed) {
        ids.emplace_back(id);
    }
    payload.MutableObject()["contest_ids"] = json::Value(std::move(ids));
    const std::string rpcName = LeaderboardUnitAdapter()->GetRpcName(MPRpcId::GetContestsRewards);
    RpcResponse response = co_await BaaSMPUtil::RpcAsync(rpcName, payload.ToJson());
    LeaderboardUnitLog(base::Format("{0}: request result: {1}", kLeaderboardRewardKey, response.ToString()));
    if (response.Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(BaaSMPLog::RequestFailed(kLeaderboardRewardKey, response));
        co_return;
    }
    // Fetched again after the wait, so the answer goes to the adapter that is current now.
    boards = LeaderboardUnitBoards();
    boards->AddRewardData(response.DataJson().value_or(std::string()));
    for (const std::string& id : needed) {
        // A contest still without data after a completed call counts as having nothing to collect
        // and is settled, which keeps later runs from asking again. The return on a failed request
        // must stay ahead of this loop, or an outage would settle rewards that were never offered.
        if (!boards->HasRewardData(id)) {
            boards->SetRewardCollected(id);
        }
    }
    LeaderboardUnitLog(std::string(kLeaderboardRewardKey) + " end");
}

// The mark is written first and the points second. In the opposite order, a failed mark write
// would leave the reward claimable after its points had been submitted, and another claim would
// submit them twice.
async::Task<LeaderboardRewardCollectResult> LeaderboardUnit::WriteRewardScore(std::string id, std::int64_t score) {
    LeaderboardUnitLog(std::string(kLeaderboardWriteKey) + " start");
    LeaderboardRewardCollectResult result;
    json::Value mark;
    mark.MutableObject()["data"] = json::Value(true);
    auto object = std::make_shared<NakamaStorageData>(BaaSMPKey::Collection_Reward_Collect, id, mark.ToJson());
    // In Nakama, read permission 1 limits reading to the owner, and write permission 1 lets the
    // owner change or delete the object, which taking the mark back relies on.
    object->set_PermissionRead(1);
    object->set_PermissionWrite(1);
    ServerStorageDatas marks;
    marks.push_back(object);
    IServerStorage::WriteInfo written =
        co_await BaaSManager::Instance()->WriteStorageWithoutBufferAsync(nullptr, std::move(marks));
    // No points have been submitted yet, so this failure has nothing to undo.
    if (!written || written->Status() != ResultStatus::Completed) {
        const std::string message = written ? written->Message() : std::string();
        BaaSMPLog::Log().LogError(std::string(kLeaderboardWriteKey) + " error : " + message);
        result.Status = ResultStatus::Faulted;
        result.Message = message;
        co_return result;
    }
    LeaderboardUnitLog(std::string(kLeaderboardWriteKey) + " Top_Achievements start");
    std::shared_ptr<IServerLeaderboardRecordInfo> record = co_await BaaSManager::Instance()->WriteLeaderboardRecordAsync(
        BaaSMPKey::LeaderBoards_Top_Achievements, score, std::nullopt, nullptr);
    if (!record || record->Status() != ResultStatus::Completed) {
        const std::string message = record ? record->Message() : std::string();
        BaaSMPLog::Log().LogError(std::string(kLeaderboardWriteKey) + " Top_Achievements error : " + message);
        result.Status = ResultStatus::Faulted;
        result.Message = message;
        // The points did not arrive: take the mark back, so that the next start offers the reward
        // again instead of finding it collected.
        ServerStorageIds markIds;
        markIds.push_back(std::make_shared<NakamaStorageId>(BaaSMPKey::Collection_Reward_Collect, id));
        IServerStorage::DeleteInfo deleted =
            co_await BaaSManager::Instance()->DeleteStorageWithoutBufferAsync(nullptr, std::move(markIds));
        // A failed removal is only logged. The caller gets Faulted either way, with the message of
        // the score failure.
        if (!deleted || deleted->Status() != ResultStatus::Completed) {
            BaaSMPLog::Log().LogError(std::string(kLeaderboardWriteKey) + " collect mark not taken back : " +
                                      (deleted ? deleted->Message() : std::string()));
        }
        co_return result;
    }
    // The leaderboard's answer takes precedence over the submitted points. If 50 is written and
    // the record answers 250, total is 250; without a record it is 50.
    const std::int64_t total = record->Record() ? record->Record()->Score() : score;
    // This write is not awaited, so its outcome changes neither the Status nor the score handed
    // back.
    async::Task<std::shared_ptr<IServerStorageWriteInfo>> point =
        BaaSMPManager::Instance()->ProfileUnit().WriteLeaderboardAchievementPoint(total);
    (void)point;
    LeaderboardUnitLog(std::string(kLeaderboardWriteKey) + " end");
    // Set only on this path, so both failure returns leave score at 0.
    result.score = total;
    co_return result;
}

// Hands back the manager's task unchanged, so checking the record and its status is left to the
// caller.
async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>> LeaderboardUnit::WriteTopCloseScore(std::int64_t score) {
    return BaaSManager::Instance()->WriteLeaderboardRecordAsync(BaaSMPKey::LeaderBoards_Top_Closet, score, std::nullopt,
                                                                nullptr);
}

async::Task<std::shared_ptr<IServerLeaderboardRecord>> LeaderboardUnit::GetTopCloseScore(std::string userID) {
    std::shared_ptr<IServerLeaderboardRecordListInfo> list =
        co_await BaaSManager::Instance()->ListLeaderboardRecordsAroundOwnerAsync(BaaSMPKey::LeaderBoards_Top_Closet,
                                                                                 userID, 1, nullptr);
    // A failed request and a player without a record both end as null. The empty check has to come
    // before front(), which needs at least one element.
    if (!list || list->Status() != ResultStatus::Completed || !list->Records() || list->Records()->empty()) {
        co_return nullptr;
    }
    co_return list->Records()->front();
}

} // namespace online
