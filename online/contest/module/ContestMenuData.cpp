#include "online/contest/module/ContestMenuData.h"

#include <algorithm>

namespace online {

bool ContestMenuData::GetPlayed(const std::string& id) const {
    const auto it = playedDict.find(id);
    return it != playedDict.end() && it->second;
}

std::vector<FashionContestItemData> ContestMenuData::GetSortList() const {
    std::vector<FashionContestItemData> active;
    for (const FashionContestItemData& item : contestList) {
        if (item.IsActive()) {
            active.push_back(item);
        }
    }
    std::stable_sort(active.begin(), active.end(),
                     [this](const FashionContestItemData& a, const FashionContestItemData& b) {
                         const bool playedA = GetPlayed(a.id);
                         const bool playedB = GetPlayed(b.id);
                         if (playedA != playedB) {
                             return !playedA;
                         }
                         return static_cast<int>(a.ContestType()) < static_cast<int>(b.ContestType());
                     });
    return active;
}

} // namespace online
