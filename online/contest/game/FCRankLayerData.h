#pragma once
// FCRankLayerData: one page of rankings: a contest's leaderboard or a general leaderboard, with its
// rows. FCGeneralRankConfigData names a general leaderboard. Plain values.

#include "online/contest/game/FCRankLayerItemData.h"
#include "online/contest/game/FashionContestItemData.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

struct FCGeneralRankConfigData {
    std::string id;
    std::string name;
    int index = 0;

    // A leaderboard is known by its id.
    bool operator<(const FCGeneralRankConfigData& other) const { return id < other.id; }

    HF_JSON_FIELDS(FCGeneralRankConfigData, id, name, index)
};

struct FCRankLayerData {
    std::string id;
    std::string name;
    int index = 0;
    std::optional<FashionContestItemData> contestData;
    std::vector<FCRankLayerItemData> rankDataList;
};

} // namespace online
