/*
 * Loads contest outfit lists page by page from the game server's storage and attaches ranks and
 * likes. GetRangeWithRankAsync drives a load: GetRangeAsync supplies copies of saved items,
 * calling the store's own RequestAsync when saveList is too short, and RequestRankDataAsync then
 * fills in standings and removes items without one. saveList and cursor are the shared state: both
 * empty means nothing is loaded, while items without a cursor mean the last page is in, and Insert
 * and GetRangeAsync depend on that difference. PlayerOutfitDataCache keeps one record for each
 * non-empty user id, so callers asking for the same player share its lists.
 */
#include "online/contest/game/PlayerOutfitDataCache.h"

#include "framework/core/logging/ServerLoggerProvider.h"
#include "online/client/BaaSManager.h"
#include "online/client/NakamaStorageId.h"
#include "runtime/base/Format.h"
#include "runtime/json/JsonMapper.h"

#include <algorithm>
#include <set>

namespace online {

namespace {

// A like record as the voting writes it.
struct PlayerOutfitLikeRecord {
    std::string contestId;
    std::string workId;
    // The owner of the liked work, not the player who liked it; with workId it addresses the
    // work's storage object.
    std::string userId;

    HF_JSON_FIELDS(PlayerOutfitLikeRecord, contestId, workId, userId)
};

// Parsing can fail through the result's error or through an exception; both are logged with
// failureFormat, whose {0} takes the reason, and give nullopt, so one bad record does not end the
// loop over a page.
template <class T> std::optional<T> PlayerOutfitRead(const std::string& text, const char* failureFormat) {
    try {
        auto read = json::FromJson<T>(text);
        if (read.ok()) {
            return std::move(read.value());
        }
        fw::FCDebug::Log(base::Format(failureFormat, read.error().ToString()));
    } catch (const std::exception& e) {
        fw::FCDebug::Log(base::Format(failureFormat, std::string(e.what())));
    }
    return std::nullopt;
}

// Turns the server's empty cursor into none, the form in which the paging code tests for the last
// page.
std::optional<std::string> PlayerOutfitCursor(const std::string& cursor) {
    return cursor.empty() ? std::nullopt : std::optional<std::string>(cursor);
}

// Finds an item again by identity rather than position, since the list may have shifted while a
// request was awaited. In a liked list key is the like record's key, in a used list the work's.
bool PlayerOutfitSameItem(const FCOutfitItemData& a, const FCOutfitItemData& b) {
    return a.key == b.key && a.userID == b.userID && a.workData.work_id == b.workData.work_id;
}

} // namespace

// --- FCStorageOutfitDataBase

void FCStorageOutfitDataBase::Insert(FCOutfitItemData outfitItemData) {
    // One item in an unread list would look like a list read to its end (items, no cursor), and
    // GetRangeAsync would then never ask for the first page.
    if (saveList.empty() && !cursor) {
        return;
    }
    const std::string& workId = outfitItemData.workData.work_id;
    // Removing the older item of the same work first keeps a repeated insert from showing the work
    // twice; the new data moves to the front.
    auto same = std::find_if(saveList.begin(), saveList.end(),
                             [&workId](const FCOutfitItemData& item) { return item.workData.work_id == workId; });
    if (same != saveList.end()) {
        saveList.erase(same);
    }
    saveList.insert(saveList.begin(), std::move(outfitItemData));
}

// Loops until saveList covers the range, measuring it again after each page because a page may
// bring fewer usable items than asked for. With index 30, count 32 and 40 saved items, 62 are
// needed, so the next page is asked for 22. The result holds copies: changing them does not change
// saveList.
async::Task<FCStorageOutfitDataBase::OutfitList> FCStorageOutfitDataBase::GetRangeAsync(int index, int count) {
    while (true) {
        const int size = static_cast<int>(saveList.size());
        if (index < 0 || count < 0 || size < index) {
            co_return nullptr;
        }
        if (size >= index + count) {
            co_return std::make_shared<std::vector<FCOutfitItemData>>(saveList.begin() + index,
                                                                      saveList.begin() + index + count);
        }
        // The last page is in, so the range is cut at the end of the list; an index equal to size
        // gives an empty list, not null. An empty list without a cursor goes on to request its
        // first page.
        if (size >= 1 && !cursor) {
            co_return std::make_shared<std::vector<FCOutfitItemData>>(saveList.begin() + index, saveList.end());
        }
        async::Task<OutfitList> page = RequestAsync(index + count - size);
        OutfitList read = co_await page;
        // An empty page may still have moved the cursor, for example when none of its records
        // could be read. The null ends this call only; GetRangeWithRankAsync compares cursors to
        // decide whether to try again.
        if (!read || read->empty()) {
            co_return nullptr;
        }
    }
}

async::Task<void> FCStorageOutfitDataBase::GetRangeWithRankAsync(int index, int count, GroupCallback onGetGroupAction) {
    if (count <= 0) {
        co_return;
    }
    // A small count shrinks the group, and the division rounds up: 50 gives groups of 32 and (50 +
    // 31) / 32 = 2 of them, 10 gives one group of 10.
    const int groupSize = std::min(count, kGroupSize);
    const int groups = (count + groupSize - 1) / groupSize;
    int delivered = 0;
    for (int g = 0; g < groups; ++g) {
        auto group = std::make_shared<std::vector<FCOutfitItemData>>();
        int emptyFetches = 0;
        bool stalled = false;
        while (true) {
            const std::optional<std::string> cursorBefore = cursor;
            const std::size_t savedBefore = saveList.size();
            // Items without a standing have left saveList by now, so delivered counts only items
            // still in it and index + delivered is the next one not handed over. If 5 of the first
            // 32 are dropped, the next fetch starts at index + 27.
            async::Task<OutfitList> range = GetRangeAsync(index + delivered, groupSize);
            OutfitList fetched = co_await range;
            int taken = 0;
            if (fetched) {
                async::Task<void> ranks = RequestRankDataAsync(fetched);
                co_await ranks;
                // Must follow the ranking, which shrinks fetched in place. A refill asks for a
                // whole group again but takes only what fits: with 27 in the group and count 50,
                // room is min(5, 23) = 5. The rest stays in saveList for the next group.
                const int room = std::min(groupSize - static_cast<int>(group->size()), count - delivered);
                taken = std::min(room, static_cast<int>(fetched->size()));
                group->insert(group->end(), fetched->begin(), fetched->begin() + taken);
                delivered += taken;
            }
            const bool wantMore =
                cursor && static_cast<int>(group->size()) < groupSize && delivered < count;
            if (!wantMore) {
                break;
            }
            if (taken == 0) {
                // A fetch that added nothing: go on only while the server's pages move on.
                ++emptyFetches;
                // The cursor is compared as well as the size, because a page whose items were all
                // dropped leaves saveList as long as before although the server's position has
                // advanced.
                const bool moved = cursor != cursorBefore || saveList.size() != savedBefore;
                if (!moved || emptyFetches >= kMaxEmptyFetches) {
                    stalled = true;
                    break;
                }
            } else {
                emptyFetches = 0;
            }
        }
        // Even without a cursor, saved items may remain past the delivered ones. A stalled load
        // can therefore report more as true and still stop, leaving the rest to a later call.
        const bool more = cursor.has_value() || index + delivered < static_cast<int>(saveList.size());
        if (onGetGroupAction) {
            onGetGroupAction(group, more);
        }
        if (!more || stalled) {
            break;
        }
    }
}

async::Task<FCStorageOutfitDataBase::OutfitList> FCStorageOutfitDataBase::RequestAsync(int count) {
    (void)count;
    co_return nullptr;
}

// FCStorageLikedData does not override this overload, so asking a liked list for keys gives null.
async::Task<std::shared_ptr<std::vector<std::string>>> FCStorageOutfitDataBase::RequestAsync(std::string userId,
                                                                                            int limit) {
    (void)userId;
    (void)limit;
    co_return nullptr;
}

async::Task<void> FCStorageOutfitDataBase::RequestRankDataAsync(OutfitList outfitItemDatas) {
    if (!outfitItemDatas) {
        co_return;
    }
    ServerStorageIds ids;
    for (const FCOutfitItemData& item : *outfitItemDatas) {
        // Rank 0 is not final, so such a standing is read again each time; a positive rank is kept
        // without asking the server.
        if (!item.rankData || item.rankData->rank <= 0) {
            ids.push_back(std::make_shared<NakamaStorageId>(FCNakamaKey::Collection_Work_Performances,
                                                            item.workData.work_id, item.userID));
        }
    }
    async::Task<OutfitList> read = RequestOutfitRankDataAsync(std::move(ids), outfitItemDatas);
    OutfitList dropped = co_await read;
    // The standings found are kept with the saved items; the items without one leave the list.
    for (const FCOutfitItemData& item : *outfitItemDatas) {
        // The list holds copies, so the standings are written back here; otherwise the next range
        // over the same items would have to read them again.
        for (FCOutfitItemData& saved : saveList) {
            if (PlayerOutfitSameItem(saved, item)) {
                saved.rankData = item.rankData;
                break;
            }
        }
    }
    if (dropped) {
        for (const FCOutfitItemData& item : *dropped) {
            auto it = std::find_if(saveList.begin(), saveList.end(),
                                   [&item](const FCOutfitItemData& saved) { return PlayerOutfitSameItem(saved, item); });
            if (it != saveList.end()) {
                saveList.erase(it);
            }
        }
    }
}

async::Task<FCStorageOutfitDataBase::OutfitList> FCStorageOutfitDataBase::RequestOutfitRankDataAsync(
    ServerStorageIds ids, OutfitList outfitItemDatas) {
    auto dropped = std::make_shared<std::vector<FCOutfitItemData>>();
    if (!outfitItemDatas) {
        co_return dropped;
    }
    // The answer is matched by key, which for a performance record is the work id, so neither its
    // order nor gaps in it matter.
    std::map<std::string, std::size_t> byWorkId;
    for (std::size_t i = 0; i < outfitItemDatas->size(); ++i) {
        byWorkId.emplace((*outfitItemDatas)[i].workData.work_id, i);
    }
    if (!ids.empty()) {
        async::Task<IServerStorage::ReadInfo> request = BaaSManager::Instance()->ReadStorageAsync(nullptr, ids);
        IServerStorage::ReadInfo read = co_await request;
        if (read && read->Status() == ResultStatus::Completed && read->Datas()) {
            for (const auto& data : *read->Datas()) {
                if (!data) {
                    continue;
                }
                auto it = byWorkId.find(data->Key());
                if (it == byWorkId.end()) {
                    continue;
                }
                auto rank = PlayerOutfitRead<FCOutfitRankData>(data->Value(), "fashioncontest_result - rank data: {0}");
                if (rank) {
                    (*outfitItemDatas)[it->second].rankData = *rank;
                }
            }
        }
    }
    // Splits the list in its existing order and replaces its contents in place, so the caller's
    // shared list shrinks too. An item that came with a rank 0 standing keeps it when the read
    // brought nothing newer.
    std::vector<FCOutfitItemData> kept;
    for (FCOutfitItemData& item : *outfitItemDatas) {
        (item.rankData ? kept : *dropped).push_back(std::move(item));
    }
    *outfitItemDatas = std::move(kept);
    co_return dropped;
}

// --- FCStorageUsedData

async::Task<FCStorageOutfitDataBase::OutfitList> FCStorageUsedData::RequestAsync(int count) {
    // No cursor is sent as an empty string and asks for the first page. Call this after the last
    // page only to start over, as the page is appended; GetRangeAsync stops before that.
    async::Task<IServerStorage::ListInfo> request = BaaSManager::Instance()->ListStorageAsync(
        FCNakamaKey::Collection_WorkData, count, cursor.value_or(std::string()), userID, nullptr);
    IServerStorage::ListInfo listed = co_await request;
    OutfitList items = SyncWorkDataList(listed);
    // A non-null result also proves that listed is non-null, so its cursor can be read. The cursor
    // advances even if some records were left out.
    if (items) {
        saveList.insert(saveList.end(), items->begin(), items->end());
        cursor = PlayerOutfitCursor(listed->Cursor());
    }
    co_return items;
}

async::Task<std::shared_ptr<std::vector<std::string>>> FCStorageUsedData::RequestAsync(std::string userId, int limit) {
    // The temporary list has no cursor, so the keys come from the user's first page; unreadable
    // records are missing from them.
    FCStorageUsedData own;
    own.userID = std::move(userId);
    async::Task<OutfitList> page = own.RequestAsync(limit);
    OutfitList items = co_await page;
    if (!items) {
        co_return nullptr;
    }
    auto keys = std::make_shared<std::vector<std::string>>();
    for (const FCOutfitItemData& item : *items) {
        keys->push_back(item.key);
    }
    co_return keys;
}

FCStorageOutfitDataBase::OutfitList FCStorageUsedData::SyncWorkDataList(
    const IServerStorage::ListInfo& serverStorageListInfo) const {
    // Null stands for a failed listing, while a completed one without data gives an empty list;
    // RequestAsync moves the cursor only for the latter.
    if (!serverStorageListInfo || serverStorageListInfo->Status() != ResultStatus::Completed) {
        fw::FCDebug::Log(std::string("StorageData - Collection_WorkData: ") +
                         (serverStorageListInfo ? serverStorageListInfo->Message() : std::string("no answer")));
        return nullptr;
    }
    auto items = std::make_shared<std::vector<FCOutfitItemData>>();
    if (!serverStorageListInfo->Datas()) {
        return items;
    }
    for (const auto& data : *serverStorageListInfo->Datas()) {
        if (!data) {
            continue;
        }
        auto work = PlayerOutfitRead<FashionContestWorkData>(data->Value(), "fashioncontest_result - sync data: {0}");
        if (!work) {
            continue;
        }
        FCOutfitItemData item;
        item.workData = std::move(*work);
        item.key = data->Key();
        item.userID = userID;
        items->push_back(std::move(item));
    }
    return items;
}

// --- FCStorageLikedData

async::Task<FCStorageOutfitDataBase::OutfitList> FCStorageLikedData::RequestAsync(int count) {
    async::Task<IServerStorage::ListInfo> request = BaaSManager::Instance()->ListStorageAsync(
        FCNakamaKey::Collection_LikedData, count, cursor.value_or(std::string()), userID, nullptr);
    IServerStorage::ListInfo listed = co_await request;
    if (!listed || listed->Status() != ResultStatus::Completed) {
        fw::FCDebug::Log(std::string("FCLikedOutfitsPopup - Collection_LikedData: ") +
                         (listed ? listed->Message() : std::string("no answer")));
        co_return nullptr;
    }
    const std::optional<std::string> nextCursor = PlayerOutfitCursor(listed->Cursor());
    std::vector<FCOutfitItemData> page;
    std::map<std::string, std::size_t> byWorkId;
    ServerStorageIds ids;
    if (listed->Datas()) {
        for (const auto& data : *listed->Datas()) {
            if (!data) {
                continue;
            }
            auto like = PlayerOutfitRead<PlayerOutfitLikeRecord>(data->Value(), "FCLikedOutfitsPopup - sync Liked data: {0}");
            // A work liked twice on this page is kept once, at its first place, so byWorkId points
            // to exactly one item.
            if (!like || like->workId.empty() || like->userId.empty() || byWorkId.count(like->workId) != 0) {
                continue;
            }
            FCOutfitItemData item;
            item.userID = like->userId;
            item.key = data->Key();
            byWorkId.emplace(like->workId, page.size());
            page.push_back(std::move(item));
            ids.push_back(std::make_shared<NakamaStorageId>(FCNakamaKey::Collection_WorkData, like->workId, like->userId));
        }
    }
    std::set<std::size_t> withWork;
    if (!ids.empty()) {
        async::Task<IServerStorage::ReadInfo> readRequest = BaaSManager::Instance()->ReadStorageAsync(nullptr, ids);
        IServerStorage::ReadInfo read = co_await readRequest;
        if (!read || read->Status() != ResultStatus::Completed) {
            // The cursor stays, so the next load reads this page again.
            fw::FCDebug::Log(std::string("FCLikedOutfitsPopup - Collection_WorkData: ") +
                             (read ? read->Message() : std::string("no answer")));
            co_return nullptr;
        }
        if (read->Datas()) {
            for (const auto& data : *read->Datas()) {
                if (!data) {
                    continue;
                }
                auto it = byWorkId.find(data->Key());
                // A storage key is unique only together with its owner, so the object must also
                // belong to the user named in the like.
                if (it == byWorkId.end() || page[it->second].userID != data->UserId()) {
                    continue;
                }
                auto work = PlayerOutfitRead<FashionContestWorkData>(data->Value(), "fashioncontest_result - sync data: {0}");
                if (work) {
                    page[it->second].workData = std::move(*work);
                    withWork.insert(it->second);
                }
            }
        }
    }
    cursor = nextCursor;
    auto items = std::make_shared<std::vector<FCOutfitItemData>>();
    // Walking the page rather than the answer keeps the order of the likes and leaves out those
    // whose work was not found or not readable: likes A, B, C with works read for C and A give A,
    // C.
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (withWork.count(i) != 0) {
            items->push_back(page[i]);
        }
    }
    saveList.insert(saveList.end(), items->begin(), items->end());
    co_return items;
}

// --- PlayerOutfitDataCache

std::shared_ptr<MPProfileOutfitData> PlayerOutfitDataCache::PlayerData() {
    if (!m_PlayerData) {
        // The own id is read once, here; later calls return the same record.
        m_PlayerData = std::make_shared<MPProfileOutfitData>(FCNakamaKey::UserID());
    }
    return m_PlayerData;
}

std::shared_ptr<MPProfileOutfitData> PlayerOutfitDataCache::GetOutfitData(const std::string& userId) {
    // Checked before the own id, so an empty id never gives the player's own record, even while
    // the own id is empty too.
    if (userId.empty()) {
        return std::make_shared<MPProfileOutfitData>();
    }
    if (userId == FCNakamaKey::UserID()) {
        return PlayerData();
    }
    auto& slot = outfitDataDict[userId];
    if (!slot) {
        slot = std::make_shared<MPProfileOutfitData>(userId);
    }
    return slot;
}

// Insert ignores an item for a list with nothing loaded, so there it appears only once the
// server's pages include it.
void PlayerOutfitDataCache::AddOutfitData(PlayerDataType dataType, FCOutfitItemData outfitItemData) {
    if (dataType == PlayerDataType::Liked) {
        PlayerData()->likedData->Insert(std::move(outfitItemData));
    } else if (dataType == PlayerDataType::Used) {
        PlayerData()->usedData->Insert(std::move(outfitItemData));
    }
}

} // namespace online
