/*
 * Orders the contests of a menu by two stable splits: first by played mark, then by premium inside
 * each half, so the played mark outweighs premium.
 */
#include "online/contest/module/ContestMenuData.h"

namespace online {

bool ContestMenuData::GetPlayed(const std::string& id) const {
    // Using find instead of operator[] adds no entry, so an unknown id stays distinct from one
    // stored as false.
    const auto it = playedDict.find(id);
    return it != playedDict.end() && it->second;
}

std::vector<FashionContestItemData> ContestMenuData::GetPremiumSort(const std::vector<FashionContestItemData>& source) {
    std::vector<FashionContestItemData> sorted;
    for (const FashionContestItemData& item : source) {
        if (item.ContestType() != FashionContestType::Premium) {
            sorted.push_back(item);
        }
    }
    for (const FashionContestItemData& item : source) {
        if (item.ContestType() == FashionContestType::Premium) {
            sorted.push_back(item);
        }
    }
    return sorted;
}

std::vector<FashionContestItemData> ContestMenuData::GetSortList() const {
    std::vector<FashionContestItemData> unplayed;
    std::vector<FashionContestItemData> played;
    for (const FashionContestItemData& item : contestList) {
        if (!item.IsActive()) {
            continue;
        }
        (GetPlayed(item.id) ? played : unplayed).push_back(item);
    }
    std::vector<FashionContestItemData> sorted = GetPremiumSort(unplayed);
    // Example: with A premium unplayed, B normal played and C normal unplayed, the result is C, A,
    // B.
    for (FashionContestItemData& item : GetPremiumSort(played)) {
        sorted.push_back(std::move(item));
    }
    return sorted;
}

} // namespace online
