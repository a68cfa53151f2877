#pragma once
// PlayerOutfitDataCache: the outfit records (liked and used entries) of the players the screens
// looked at, kept for the process. Owned by the multiplayer bridge; main thread only. Each record
// holds two outfit stores; until the contest server client exists a store reaches nothing and
// answers one empty group ("no data"); the server layer and tests put stores of their own in.

#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPContestBridge.h"
#include "runtime/async/Task.h"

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
};

// One outfit of a list: the contest entry, its rank record (none when unknown), its owner and its
// storage key.
struct FCOutfitItemData {
    FashionContestWorkData workData;
    std::optional<FCOutfitRankData> rankData;
    std::string userID;
    std::string key;
};

class FCStorageOutfitDataBase {
public:
    static constexpr int kGroupSize = 32;
    using OutfitGroup = std::shared_ptr<std::vector<FCOutfitItemData>>;
    using GroupCallback = std::function<void(OutfitGroup group, bool more)>;

    virtual ~FCStorageOutfitDataBase() = default;

    // Up to count outfits from the start index, each with its entry and rank record, handed on in
    // groups of at most 32; more tells whether outfits beyond the group exist. Without a server:
    // one null group, no more.
    virtual async::Task<void> GetRangeWithRankAsync(int start, int count, GroupCallback group) {
        (void)start;
        (void)count;
        if (group) {
            group(nullptr, false);
        }
        return async::Task<void>::CompletedTask();
    }
    // The user's first outfit keys from the server, at most limit; null when nothing came back.
    virtual async::Task<std::shared_ptr<std::vector<std::string>>> RequestAsync(std::string userId, int limit) {
        (void)userId;
        (void)limit;
        return async::Task<std::shared_ptr<std::vector<std::string>>>::FromResult(nullptr);
    }

    // The outfit keys known so far.
    std::vector<std::string> saveList;
};

class FCStorageLikedData : public FCStorageOutfitDataBase {};
class FCStorageUsedData : public FCStorageOutfitDataBase {};

struct PlayerOutfitData {
    std::string userID;
    std::shared_ptr<FCStorageOutfitDataBase> likedData = std::make_shared<FCStorageLikedData>();
    std::shared_ptr<FCStorageOutfitDataBase> usedData = std::make_shared<FCStorageUsedData>();
};

class PlayerOutfitDataCache {
public:
    // The own id gives the player's record, another id a record made on first use; an empty id a
    // fresh empty record.
    std::shared_ptr<PlayerOutfitData> GetOutfitData(const std::string& userId) {
        if (userId.empty()) {
            return std::make_shared<PlayerOutfitData>();
        }
        auto& slot = _records[userId];
        if (!slot) {
            slot = std::make_shared<PlayerOutfitData>();
            slot->userID = userId;
        }
        return slot;
    }

private:
    std::map<std::string, std::shared_ptr<PlayerOutfitData>> _records;
};

} // namespace online
