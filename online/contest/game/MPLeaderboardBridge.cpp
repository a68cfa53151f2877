/*
 * Builds leaderboard layers for the screens and sends reward and score writes through the contest
 * module. A layer is made in steps: the top records, the player's own record if it lies below
 * them, then the stored profiles of the listed users, matched to the rows by user id. Contest
 * layers are cached by contest id and get their profiles refreshed at each request, while general
 * rankings are fetched anew each time. After a successful reward write, the cache and the player's
 * contest record are brought up to date. The cache may be null; nothing is then remembered.
 */
#include "online/contest/game/MPLeaderboardBridge.h"

#include "online/contest/game/IFashionContestModule.h"
#include "online/client/BaaSManager.h"
#include "online/client/IServerLeaderboardRecordInfo.h"
#include "online/client/IServerLeaderboardRecordListInfo.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/BaaSMPKey.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/contest/game/FashioncontestNakamaData.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/contest/game/MPLeaderboardCacheData.h"
#include "online/contest/module/BaaSMPManager.h"
#include "runtime/json/JsonMapper.h"

#include <algorithm>

namespace online {

namespace {

Logger& MPLeaderboardBridgeLog() {
    return BaaSManager::Instance()->Logger();
}

// A null result counts as not completed, so callers need no null test of their own before they
// report a failure.
bool MPLeaderboardBridgeCompleted(const IResultInfo* info) {
    return info != nullptr && info->Status() == ResultStatus::Completed;
}

std::string MPLeaderboardBridgeMessage(const IResultInfo* info) {
    return info != nullptr ? info->Message() : std::string("no result");
}

} // namespace

// Converts one server record into a row. Unreadable metadata is logged and leaves rankMetadata at
// its default, but the row is kept so that rank and score still show.
FCRankLayerItemData MPLeaderboardBridge::MakeRow(const IServerLeaderboardRecord& record) {
    FCRankLayerItemData row;
    FCLeaderboardRecord value;
    value.owner_id = record.OwnerId().value_or(std::string());
    value.rank = record.Rank();
    value.score = record.Score();
    value.metadata = record.Metadata().value_or(std::string());
    // A record without metadata is parsed as an empty object, so it is not logged as unreadable
    // the way an empty text would be.
    const std::string text = value.metadata.empty() ? std::string("{}") : value.metadata;
    json::JsonResult<FCRankMetadata> metadata = json::FromJson<FCRankMetadata>(text);
    if (metadata.ok()) {
        row.rankMetadata = std::move(metadata.value());
    } else {
        MPLeaderboardBridgeLog().LogError("MPLeaderboardBridge->MakeRow: unreadable record metadata of " +
                                          value.owner_id + ": " + metadata.error().ToString());
    }
    // The move comes last because the error branch above still reads value.owner_id.
    row.rankData = std::move(value);
    return row;
}

// Makes two requests in turn, and if either fails the whole result is null, even when the top rows
// have already arrived. The layer holds the top rows in server order, with the player's own row
// possibly added at the end.
async::Task<std::shared_ptr<FCRankLayerData>>
MPLeaderboardBridge::GetRankDataAsync(std::string leaderboard_id, int count) {
    BaaSManager* manager = BaaSManager::Instance();
    std::shared_ptr<IServerLeaderboardRecordListInfo> top = co_await manager->ListLeaderboardRecordsAsync(
        leaderboard_id, std::nullopt, count, std::nullopt, nullptr);
    if (!MPLeaderboardBridgeCompleted(top.get())) {
        MPLeaderboardBridgeLog().LogError("MPLeaderboardBridge->GetRankDataAsync: " + leaderboard_id +
                                          " list failed: " + MPLeaderboardBridgeMessage(top.get()));
        co_return nullptr;
    }
    auto layer = std::make_shared<FCRankLayerData>();
    layer->id = leaderboard_id;
    if (top->Records()) {
        for (const std::shared_ptr<IServerLeaderboardRecord>& record : *top->Records()) {
            if (record) {
                layer->rankDataList.push_back(MakeRow(*record));
            }
        }
    }
    const std::string ownId = FCNakamaKey::UserID();
    // The limit of 1 asks for the player's own record alone, and the first record of the answer is
    // used as such.
    std::shared_ptr<IServerLeaderboardRecordListInfo> around =
        co_await manager->ListLeaderboardRecordsAroundOwnerAsync(leaderboard_id, ownId, 1, nullptr);
    if (!MPLeaderboardBridgeCompleted(around.get())) {
        MPLeaderboardBridgeLog().LogError("MPLeaderboardBridge->GetRankDataAsync: " + leaderboard_id +
                                          " own record failed: " + MPLeaderboardBridgeMessage(around.get()));
        co_return nullptr;
    }
    // Counted before the own row is added, since the comparison below needs the number of top
    // rows.
    const std::size_t topCount = layer->rankDataList.size();
    if (around->Records() && !around->Records()->empty() && around->Records()->front()) {
        const IServerLeaderboardRecord& own = *around->Records()->front();
        const bool ownInTop =
            std::any_of(layer->rankDataList.begin(), layer->rankDataList.end(),
                        [&](const FCRankLayerItemData& row) { return row.UserID() == ownId; });
        // With 100 top rows, an own rank of 250 is appended as row 101, while rank 40 is already
        // among them. The search by user id is needed too, because the ranking can change between
        // the two requests: a player listed at 100 may come back as 101 and would otherwise appear
        // twice.
        if (own.Rank() > static_cast<std::int64_t>(topCount) && !ownInTop) {
            layer->rankDataList.push_back(MakeRow(own));
        }
    }
    co_return layer;
}

async::Task<std::shared_ptr<FCRankLayerData>>
MPLeaderboardBridge::RequestRankDataAsync(FashionContestItemData contest) {
    return RequestEventRank(std::move(contest));
}

// Serves the cached layer when there is one, otherwise loads, fills and caches a new one. An empty
// contest id gives null, as it could not serve as a cache key.
async::Task<std::shared_ptr<FCRankLayerData>>
MPLeaderboardBridge::RequestEventRank(FashionContestItemData contest) {
    if (contest.id.empty()) {
        co_return nullptr;
    }
    if (_cache != nullptr) {
        auto it = _cache->leaderData.find(contest.id);
        if (it != _cache->leaderData.end() && it->second) {
            // This shared pointer keeps the layer alive during the await, even if the cache drops
            // or replaces its entry meanwhile.
            std::shared_ptr<FCRankLayerData> cached = it->second;
            // The outcome is ignored on purpose of availability: if the refresh fails, the cached
            // layer is returned with the profiles it had. Ranks and scores are not requested again
            // on this path.
            co_await UpdateEventProfileData(cached);
            UpdateOwnProfileMainData(cached.get());
            co_return cached;
        }
    }
    std::shared_ptr<FCRankLayerData> layer = co_await GetRankDataAsync(contest.leaderboard_id, 100);
    if (!layer) {
        co_return nullptr;
    }
    const bool filled = co_await UpdateEventProfileData(layer);
    // A layer whose profiles could not be read is not cached, so the next request starts again
    // from the server.
    if (!filled) {
        co_return nullptr;
    }
    layer->contestData = contest;
    layer->name = contest.name;
    if (_cache != nullptr) {
        // The cache and the caller share this one object, so later profile refreshes also show in
        // layers handed out earlier.
        _cache->leaderData[contest.id] = layer;
    }
    UpdateOwnProfileMainData(layer.get());
    co_return layer;
}

async::Task<std::shared_ptr<FCRankLayerData>>
MPLeaderboardBridge::RequestRankDataAsync(FCGeneralRankConfigData config) {
    return RequestGeneralRank(std::move(config));
}

// Asks for five top rows and never touches the layer cache. Unlike the contest path, it also loads
// work records and does not apply the player's current local profile.
async::Task<std::shared_ptr<FCRankLayerData>>
MPLeaderboardBridge::RequestGeneralRank(FCGeneralRankConfigData config) {
    std::shared_ptr<FCRankLayerData> layer = co_await GetRankDataAsync(config.id, 5);
    if (!layer) {
        co_return nullptr;
    }
    const bool filled = co_await UpdateGeneralProfileData(layer);
    if (!filled) {
        co_return nullptr;
    }
    layer->name = config.name;
    layer->index = config.index;
    co_return layer;
}

async::Task<bool> MPLeaderboardBridge::UpdateEventProfileData(std::shared_ptr<FCRankLayerData> layer) {
    std::vector<NakamaStorageId> ids;
    // For a null layer the id list stays empty, and UpdateRankProfileData answers false.
    if (layer) {
        for (const FCRankLayerItemData& row : layer->rankDataList) {
            ids.push_back(_profileAdapter.GetMainStorageId(row.UserID()));
        }
    }
    return UpdateRankProfileData(std::move(layer), std::move(ids));
}

async::Task<bool> MPLeaderboardBridge::UpdateGeneralProfileData(std::shared_ptr<FCRankLayerData> layer) {
    std::vector<NakamaStorageId> ids;
    if (layer) {
        // Two ids are added for each row, so five top rows plus the own row make 12 ids in one
        // read.
        for (const FCRankLayerItemData& row : layer->rankDataList) {
            ids.push_back(_profileAdapter.GetMainStorageId(row.UserID()));
            ids.push_back(_profileAdapter.GetWorkStorageId(row.UserID()));
        }
    }
    return UpdateRankProfileData(std::move(layer), std::move(ids));
}

// Fills the rows from a single storage read for all ids. False means a null layer or a failed
// read; missing or unreadable single profiles still give true.
async::Task<bool> MPLeaderboardBridge::UpdateRankProfileData(std::shared_ptr<FCRankLayerData> layer,
                                                             std::vector<NakamaStorageId> ids) {
    if (!layer) {
        co_return false;
    }
    // An empty board is a success and needs no request.
    if (ids.empty()) {
        co_return true;
    }
    ServerStorageIds storageIds;
    for (NakamaStorageId& id : ids) {
        storageIds.push_back(std::make_shared<NakamaStorageId>(std::move(id)));
    }
    IServerStorage::ReadInfo read =
        co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, std::move(storageIds));
    if (!MPLeaderboardBridgeCompleted(read.get())) {
        MPLeaderboardBridgeLog().LogError("MPLeaderboardBridge->UpdateRankProfileData: read failed: " +
                                          MPLeaderboardBridgeMessage(read.get()));
        co_return false;
    }
    if (!read->Datas()) {
        co_return true;
    }
    for (const std::shared_ptr<IServerStorageData>& data : *read->Datas()) {
        if (!data) {
            continue;
        }
        // Records are matched by user id and not by position, so the answer may be shorter than
        // the id list or in another order. A record that fits no row is skipped.
        auto row =
            std::find_if(layer->rankDataList.begin(), layer->rankDataList.end(),
                         [&](const FCRankLayerItemData& item) { return item.UserID() == data->UserId(); });
        if (row == layer->rankDataList.end()) {
            continue;
        }
        // Created only once per row, so that a user's main and work records, which arrive
        // separately, end up in the same object. On a cached layer the existing data stays until a
        // new record replaces it.
        if (!row->profileRankData) {
            row->profileRankData = MPPlayerProfileData{};
            row->profileRankData->userID = data->UserId();
        }
        if (data->Key() == BaaSMPKey::Key_UserProfile_Main) {
            std::shared_ptr<GameProfileMainData> main = MPProfileAdapter::ReadMainData(data->Value());
            // An unreadable record keeps whatever main profile the row already had.
            if (main) {
                row->profileRankData->mainData = *main;
            }
        } else if (data->Key() == BaaSMPKey::Key_UserProfile_Work) {
            std::shared_ptr<GameProfileWorkData> work = MPProfileAdapter::ReadWorkData(data->Value());
            if (work) {
                row->profileRankData->workData = *work;
            }
        }
    }
    co_return true;
}

// Applies the game's current profile data to the player's own row, whose stored version may be
// older than the local state.
void MPLeaderboardBridge::UpdateOwnProfileMainData(FCRankLayerData* layerData) {
    if (layerData == nullptr) {
        return;
    }
    const std::string ownId = FCNakamaKey::UserID();
    // Without this test, an empty own id would match a row that has no user id.
    if (ownId.empty()) {
        return;
    }
    for (FCRankLayerItemData& row : layerData->rankDataList) {
        if (row.UserID() != ownId) {
            continue;
        }
        // Only a main profile already read from storage is updated; a row without one stays
        // without.
        if (row.profileRankData && row.profileRankData->mainData) {
            const GameProfileMainData current = FCPlayerDataControl::CreateProfileMainData();
            row.profileRankData->mainData->Cover(current);
        }
        return;
    }
}

async::Task<std::shared_ptr<MPLeaderboardWriteResult>>
MPLeaderboardBridge::WriteLeaderboardRewardCollected(MPRankRewardData reward, std::int64_t points) {
    async::Task<std::shared_ptr<MPLeaderboardWriteResult>> request = WriteRewardToServer(reward, points);
    return AnswerRewardWrite(std::move(request), std::move(reward));
}

async::Task<std::shared_ptr<MPLeaderboardWriteResult>>
MPLeaderboardBridge::AnswerRewardWrite(async::Task<std::shared_ptr<MPLeaderboardWriteResult>> request,
                                       MPRankRewardData reward) {
    std::shared_ptr<MPLeaderboardWriteResult> result = co_await request;
    // Status 0 is the success value here. With any other status the reward stays in the cache and
    // is not marked as collected.
    if (!result || result->Status != 0) {
        co_return result;
    }
    if (_cache != nullptr) {
        // The contest is marked as collected and its reward data is removed together, so the cache
        // does not offer a reward that it also reports as collected.
        _cache->SetRewardCollected(reward.contest_id);
        _cache->RemoveRewardData(reward);
    }
    if (BaaSMPBridge* bridge = BaaSMPBridge::Instance()) {
        if (FashioncontestNakamaData* record = bridge->SupportAdapter().NakamaData()) {
            // The new score is set before SaveNakamaData so that the save can include it. If no
            // contest module is running, the record is changed in memory only.
            record->result_point = result->score;
            if (IFashionContestModule* module = IFashionContestModule::Running()) {
                module->SaveNakamaData();
            }
        }
    }
    co_return result;
}

// Needs an existing BaaSMPManager, as do the score calls below.
async::Task<void> MPLeaderboardBridge::RequestLeaderBoardData(std::string lastContestID) {
    return BaaSMPManager::Instance()->RequestLeaderBoardData(std::move(lastContestID));
}

async::Task<std::shared_ptr<MPLeaderboardWriteResult>>
MPLeaderboardBridge::WriteRewardToServer(const MPRankRewardData& reward, std::int64_t points) {
    LeaderboardRewardCollectResult collected =
        co_await BaaSMPManager::Instance()->WriteRewardScore(reward.contest_id, points);
    auto result = std::make_shared<MPLeaderboardWriteResult>();
    // The module's status is passed on as its plain number, which AnswerRewardWrite compares with
    // 0.
    result->Status = static_cast<int>(collected.Status);
    result->Message = collected.Message;
    result->score = collected.score;
    co_return result;
}

async::Task<std::shared_ptr<MPLeaderboardWriteResult>>
MPLeaderboardBridge::WriteTopCloseScore(std::int64_t score) {
    std::shared_ptr<IServerLeaderboardRecordInfo> info =
        co_await BaaSMPManager::Instance()->WriteTopCloseScore(score);
    auto result = std::make_shared<MPLeaderboardWriteResult>();
    // A missing answer is reported as Faulted with the message "no result", so the caller gets a
    // result object in either case.
    result->Status = info ? static_cast<int>(info->Status()) : static_cast<int>(ResultStatus::Faulted);
    result->Message = MPLeaderboardBridgeMessage(info.get());
    // The score is copied only when the server returned a record; otherwise it keeps the default
    // of MPLeaderboardWriteResult.
    if (info && info->Record()) {
        result->score = info->Record()->Score();
    }
    co_return result;
}

async::Task<std::shared_ptr<IServerLeaderboardRecord>>
MPLeaderboardBridge::GetTopCloseScore(std::string userID) {
    return BaaSMPManager::Instance()->GetTopCloseScore(std::move(userID));
}

} // namespace online
