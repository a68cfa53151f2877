/*
 * Reads players' profile objects from storage and lets the game's profile adapter name the objects
 * and parse them. The requests for a single object share ProfileUnitReadOne, while the full
 * profile reads several objects at once; both go through ProfileUnitRead and ProfileUnitParse,
 * which log failures. The second half takes the player's score from the achievements leaderboard
 * and brings the copy in the player's storage into line with it.
 */
#include "online/contest/module/ProfileUnit.h"

#include "online/client/BaaSManager.h"
#include "online/client/IServerLeaderboardRecordListInfo.h"
#include "online/client/Logger.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/contest/game/BaaSMPKey.h"
#include "online/contest/module/BaaSMPLog.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/json/Value.h"

#include <exception>
#include <functional>

namespace online {

namespace {

// Reads the objects of ids as the signed-in player; none (logged under key) when the read failed.
async::Task<std::optional<ServerStorageDatas>> ProfileUnitRead(std::string key, ServerStorageIds ids) {
    IServerStorage::ReadInfo read = co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, std::move(ids));
    if (!read || read->Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(key + " error : " + (read ? read->Message() : std::string()));
        co_return std::nullopt;
    }
    // A completed read without a list becomes an empty list, so callers can tell "nothing stored"
    // from none, which means that the read failed.
    co_return read->Datas().value_or(ServerStorageDatas {});
}

// parse(objects) with a throwing parser turned into null (logged under key).
template <class T>
std::shared_ptr<T> ProfileUnitParse(const std::string& key, const std::function<std::shared_ptr<T>()>& parse) {
    try {
        return parse();
    } catch (...) {
        BaaSMPLog::Log().LogError(key + " error - " + base::ExceptionText(std::current_exception()));
        return nullptr;
    }
}

// Null covers every way to get no data: no adapter, a failed read, nothing stored, a null object
// or a parser that threw. The parameters are taken by value because the body goes on after the
// await, when the caller's variables may be gone. parse is the adapter method that fits T.
template <class T>
async::Task<std::shared_ptr<T>> ProfileUnitReadOne(std::string key, std::shared_ptr<IProfileAdapter> adapter,
                                                   NakamaStorageId id,
                                                   std::shared_ptr<T> (IProfileAdapter::*parse)(const std::string&)) {
    if (!adapter) {
        BaaSMPLog::Log().LogError(key + " error : no profile adapter");
        co_return nullptr;
    }
    ServerStorageIds ids;
    ids.push_back(std::make_shared<NakamaStorageId>(std::move(id)));
    std::optional<ServerStorageDatas> objects = co_await ProfileUnitRead(key, std::move(ids));
    if (!objects || objects->empty() || !objects->front()) {
        co_return nullptr;
    }
    const std::string value = objects->front()->Value();
    // Capturing by reference is enough here, since the call is made before this coroutine ends.
    std::function<std::shared_ptr<T>()> call = [&adapter, parse, &value] { return ((*adapter).*parse)(value); };
    co_return ProfileUnitParse<T>(key, call);
}

} // namespace

// Looked up anew for each request, so a change of the current adapter takes effect with the next
// one. Null when there is no game adapter or it has no profile adapter.
std::shared_ptr<IProfileAdapter> ProfileUnit::Adapter() const {
    std::shared_ptr<IBaaSMPAdapter> adapter = BaaSMPManager::CurrentAdapter();
    return adapter ? adapter->ProfileAdapter() : nullptr;
}

async::Task<std::shared_ptr<IProfileMainData>> ProfileUnit::RequestProfileMainData(std::string userID) {
    std::shared_ptr<IProfileAdapter> adapter = Adapter();
    // Without an adapter an empty id fills the place; ProfileUnitReadOne checks the adapter first
    // and returns before the id is used. The work and awesome requests do the same.
    NakamaStorageId id = adapter ? adapter->GetMainStorageId(userID) : NakamaStorageId();
    return ProfileUnitReadOne<IProfileMainData>("ProfileUnit->RequestProfileMainData", adapter, id,
                                                &IProfileAdapter::ParseMainData);
}

async::Task<std::shared_ptr<IProfileWorkData>> ProfileUnit::RequestProfileWorkData(std::string userID) {
    std::shared_ptr<IProfileAdapter> adapter = Adapter();
    NakamaStorageId id = adapter ? adapter->GetWorkStorageId(userID) : NakamaStorageId();
    return ProfileUnitReadOne<IProfileWorkData>("ProfileUnit->RequestProfileWorkData", adapter, id,
                                                &IProfileAdapter::ParseWorkData);
}

async::Task<std::shared_ptr<IProfileAwesomeData>> ProfileUnit::RequestProfileAwesomeData(std::string userID) {
    std::shared_ptr<IProfileAdapter> adapter = Adapter();
    NakamaStorageId id = adapter ? adapter->GetAwesomeStorageId(userID) : NakamaStorageId();
    return ProfileUnitReadOne<IProfileAwesomeData>("ProfileUnit->RequestProfileAwesomeData", adapter, id,
                                                   &IProfileAdapter::ParseAwesomeData);
}

async::Task<std::shared_ptr<IPlayerProfileData>> ProfileUnit::RequestPlayerProfileData(std::string userID) {
    const std::string key = "ProfileUnit->RequestPlayerProfileData";
    std::shared_ptr<IProfileAdapter> adapter = Adapter();
    if (!adapter) {
        BaaSMPLog::Log().LogError(key + " error : no profile adapter");
        co_return nullptr;
    }
    // One read fetches all the objects of the profile. The list goes to the parser as it came:
    // entries are not checked for null here, and objects that were not found are not filled in.
    ServerStorageIds ids;
    for (NakamaStorageId& id : adapter->GetProfileStorageIds(userID)) {
        ids.push_back(std::make_shared<NakamaStorageId>(std::move(id)));
    }
    std::optional<ServerStorageDatas> objects = co_await ProfileUnitRead(key, std::move(ids));
    if (!objects || objects->empty()) {
        co_return nullptr;
    }
    std::function<std::shared_ptr<IPlayerProfileData>()> call = [&adapter, &objects] {
        return adapter->ParseProfileData(*objects);
    };
    co_return ProfileUnitParse<IPlayerProfileData>(key, call);
}

async::Task<LeaderboardRewardCollectResult> ProfileUnit::UpdateLeaderboardAchievement() {
    LeaderboardRewardCollectResult result;
    const std::string owner = BaaSSaveManager::Instance()->AccountUserId().value_or(std::string());
    std::shared_ptr<IServerLeaderboardRecordListInfo> list =
        co_await BaaSManager::Instance()->ListLeaderboardRecordsAroundOwnerAsync(BaaSMPKey::LeaderBoards_Top_Achievements,
                                                                                 owner, 1, nullptr);
    if (list && list->Status() == ResultStatus::Completed && list->Records() && !list->Records()->empty() &&
        list->Records()->front()) {
        result.score = list->Records()->front()->Score();
        // The stored copy is not awaited. The result carries the leaderboard's score whether or
        // not the copy gets written.
        async::Task<void> point = UpdateLeaderboardAchievementPoint(result.score);
        (void)point;
        co_return result;
    }
    // The status tells the caller that this 0 stands for "no record or no answer" and is not a
    // score from the leaderboard.
    result.Status = ResultStatus::Cancelled;
    result.score = 0;
    co_return result;
}

// Writes only over an object that exists and has a "data" member, and only when the number
// differs. With {"data":1200} stored, score 1200 ends without a write and 1500 is written. A
// failed read or a missing object leaves storage as it is.
async::Task<void> ProfileUnit::UpdateLeaderboardAchievementPoint(std::int64_t score) {
    ServerStorageIds ids;
    ids.push_back(std::make_shared<NakamaStorageId>(BaaSMPKey::Collection_UserProfile,
                                                    BaaSMPKey::Key_UserLeaderboard_AchievementPoint));
    IServerStorage::ReadInfo read = co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, std::move(ids));
    if (!read || read->Status() != ResultStatus::Completed || !read->Datas() || read->Datas()->empty() ||
        !read->Datas()->front()) {
        co_return;
    }
    auto value = json::Value::Parse(read->Datas()->front()->Value());
    if (!value.ok() || !value.value().IsObject() || value.value().Find("data") == nullptr) {
        co_return;
    }
    auto stored = value.value().GetInt64("data");
    // A "data" that cannot be read as an integer counts as different and is overwritten with
    // score.
    if (stored.ok() && stored.value() == score) {
        co_return;
    }
    co_await WriteLeaderboardAchievementPoint(score);
}

// Builds the one-member object that NakamaValue reads, for example {"data":1500}, and hands back
// the write's own task, so the caller that awaits it gets the write's result.
async::Task<std::shared_ptr<IServerStorageWriteInfo>> ProfileUnit::WriteLeaderboardAchievementPoint(std::int64_t score) {
    json::Value point;
    point.MutableObject()["data"] = json::Value(score);
    auto object = std::make_shared<NakamaStorageData>(BaaSMPKey::Collection_UserProfile,
                                                      BaaSMPKey::Key_UserLeaderboard_AchievementPoint, point.ToJson());
    object->set_PermissionRead(2);
    ServerStorageDatas objects;
    objects.push_back(object);
    return BaaSManager::Instance()->WriteStorageAsync(nullptr, std::move(objects));
}

} // namespace online
