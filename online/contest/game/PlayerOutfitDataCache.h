#pragma once
// The contest outfit lists of players, read page by page from the game server's storage: the works
// a player entered (used outfits) and the works of others the player liked (liked outfits). A list
// keeps what it read until the cache is replaced, hands its items over in groups with their
// standings (rank and likes) and drops items the server keeps no standing for. Items made on the
// device go to the front of the player's own lists at once. Other players' records are read
// defensively: a record that cannot be read is left out and logged. Main thread only.
//
// PlayerOutfitDataCache: the lists of every player shown since the cache was made; owned by the
// multiplayer bridge. Tests and the screens may put stores of their own into a record.

#include "online/client/IServerStorage.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPContestBridge.h"
#include "runtime/async/Task.h"
#include "runtime/json/JsonFields.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

// An outfit's final position (0 while the voting runs) and its likes.
struct FCOutfitRankData {
    int rank = 0;
    int likes = 0;

    HF_JSON_FIELDS(FCOutfitRankData, rank, likes)
};

// One outfit of a list: the contest entry, its standing (none when unknown), its owner and its
// storage key.
struct FCOutfitItemData {
    FashionContestWorkData workData;
    std::optional<FCOutfitRankData> rankData;
    std::string userID;
    std::string key;
};

enum class PlayerDataType : int { None = 0, Used = 1, Liked = 2, Wardrobe = 3, All = 4 };

class FCStorageDataBase {
public:
    virtual ~FCStorageDataBase() = default;

    // The owner whose objects the list reads.
    std::string userID;
    // The server's cursor of the next page; none before the first page and after the last.
    std::optional<std::string> cursor;
};

class FCStorageOutfitDataBase : public FCStorageDataBase {
public:
    static constexpr int kGroupSize = 32;
    // Fetches in a row that add nothing to a group before its load ends with what it has.
    static constexpr int kMaxEmptyFetches = 3;
    using OutfitList = std::shared_ptr<std::vector<FCOutfitItemData>>;
    using OutfitGroup = OutfitList;
    using GroupCallback = std::function<void(OutfitGroup group, bool more)>;

    // Puts an item made on the device at the front (none into a list never read).
    void Insert(FCOutfitItemData outfitItemData);
    // The items index to index + count - 1, reading pages as needed; none when the range starts
    // beyond the list or a needed page could not be read.
    async::Task<OutfitList> GetRangeAsync(int index, int count);
    // Up to count items with a standing from position index on, handed over in groups of at most 32;
    // more tells whether more can be loaded. A load whose fetches add nothing (failed pages, pages
    // without standings) ends after the cursor stops moving or after kMaxEmptyFetches such fetches.
    virtual async::Task<void> GetRangeWithRankAsync(int index, int count, GroupCallback onGetGroupAction);
    // The next page of at most count objects, appended to saveList; none when it could not be read.
    virtual async::Task<OutfitList> RequestAsync(int count);
    // The keys of the user's first objects, at most limit; null when nothing could be read. Reads
    // with a list of its own, so this list is unchanged.
    virtual async::Task<std::shared_ptr<std::vector<std::string>>> RequestAsync(std::string userId, int limit);
    // Fills missing standings; drops items without one from the list and from saveList.
    async::Task<void> RequestRankDataAsync(OutfitList outfitItemDatas);
    // Reads the performance records; gives the items that got none (moved out of the list).
    static async::Task<OutfitList> RequestOutfitRankDataAsync(ServerStorageIds ids, OutfitList outfitItemDatas);

    // The items read or added so far, in list order.
    std::vector<FCOutfitItemData> saveList;
};

class FCStorageUsedData : public FCStorageOutfitDataBase {
public:
    using FCStorageOutfitDataBase::RequestAsync;
    async::Task<OutfitList> RequestAsync(int count) override;
    async::Task<std::shared_ptr<std::vector<std::string>>> RequestAsync(std::string userId, int limit) override;
    // The items of a listed page (records that cannot be read left out), or none.
    OutfitList SyncWorkDataList(const IServerStorage::ListInfo& serverStorageListInfo) const;
};

class FCStorageLikedData : public FCStorageOutfitDataBase {
public:
    using FCStorageOutfitDataBase::RequestAsync;
    // The page's likes with their works' records; the cursor moves only once those records are read,
    // so a failed read gives the same page again at the next load.
    async::Task<OutfitList> RequestAsync(int count) override;
};

// One player's two lists.
struct MPProfileOutfitData {
    MPProfileOutfitData() = default;
    explicit MPProfileOutfitData(std::string id) : userID(std::move(id)) {
        likedData->userID = userID;
        usedData->userID = userID;
    }

    std::string userID;
    std::shared_ptr<FCStorageOutfitDataBase> likedData = std::make_shared<FCStorageLikedData>();
    std::shared_ptr<FCStorageOutfitDataBase> usedData = std::make_shared<FCStorageUsedData>();
};
using PlayerOutfitData = MPProfileOutfitData;

class PlayerOutfitDataCache {
public:
    // The signed-in player's own lists, made on first use.
    std::shared_ptr<MPProfileOutfitData> PlayerData();
    // The own id gives PlayerData, another id the lists kept for it (made on first use); an empty id
    // a new record without user id at every call.
    std::shared_ptr<MPProfileOutfitData> GetOutfitData(const std::string& userId);
    // Used and Liked put the item at the front of the player's own list; other kinds do nothing.
    void AddOutfitData(PlayerDataType dataType, FCOutfitItemData outfitItemData);

private:
    std::map<std::string, std::shared_ptr<MPProfileOutfitData>> outfitDataDict;
    std::shared_ptr<MPProfileOutfitData> m_PlayerData;
};

} // namespace online
