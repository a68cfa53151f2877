#pragma once
// PlayerOutfitDataCache: the outfit records (liked and used entries) of the players the screens
// looked at, kept for the process. Owned by the multiplayer bridge; main thread only.

#include "online/contest/FCNakamaKey.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace online {

struct PlayerOutfitData {
    std::string userID;
    std::vector<std::string> likedData;
    std::vector<std::string> usedData;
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
