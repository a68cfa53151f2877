#pragma once
// ContestMenuData: the open contests the contest server lists and which of them the player has
// played (by contest id). A plain value; the requester owns it.

#include "online/contest/game/FashionContestItemData.h"

#include <map>
#include <string>
#include <vector>

namespace online {

struct ContestMenuData {
    std::vector<FashionContestItemData> contestList;
    std::map<std::string, bool> playedDict;

    HF_JSON_FIELDS(ContestMenuData, contestList, playedDict)

    bool GetPlayed(const std::string& id) const;
    // The active contests: unplayed before played, normal before premium inside each group,
    // otherwise in list order.
    std::vector<FashionContestItemData> GetSortList() const;
};

} // namespace online
