#pragma once
// ContestMenuData: the open contests the contest server lists and which of them the player has
// played (by contest id). A contest without an entry in playedDict has no known mark. A plain
// value; the requester owns it. Status and Message tell whether the played marks could be had.

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/module/BaaSMPResultInfo.h"

#include <map>
#include <string>
#include <vector>

namespace online {

struct ContestMenuData : BaaSMPResultInfo {
    std::vector<FashionContestItemData> contestList;
    std::map<std::string, bool> playedDict;

    HF_JSON_FIELDS(ContestMenuData, contestList, playedDict)

    // False when the map holds no entry for the id.
    bool GetPlayed(const std::string& id) const;
    // The active contests: unplayed before played, normal before premium inside each group,
    // otherwise in list order.
    std::vector<FashionContestItemData> GetSortList() const;
    // The same contests, non-premium first, each part in its order.
    static std::vector<FashionContestItemData> GetPremiumSort(const std::vector<FashionContestItemData>& source);
};

} // namespace online
