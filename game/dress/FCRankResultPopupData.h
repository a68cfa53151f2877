#pragma once
// FCRankResultPopupData: the result popup's rewards in order, which of them were claimed in this
// popup and which one is shown; finds the nearest unclaimed reward to either side. A plain object
// the popup owns.

#include "online/contest/MPRankRewardData.h"

#include <optional>
#include <vector>

namespace game {

class FCRankResultPopupData {
public:
    struct ResultItem {
        online::MPRankRewardData RewardData;
        bool collected = false;
    };

    explicit FCRankResultPopupData(std::vector<online::MPRankRewardData> rewards) {
        for (auto& reward : rewards) {
            m_ResutlDataList.push_back({std::move(reward), false});
        }
    }

    // Shows the reward at that position; -1 (none shown) for a position outside the list.
    void SetCurrentIndex(int index) {
        currentIndex = index >= 0 && index < static_cast<int>(m_ResutlDataList.size()) ? index : -1;
    }
    const online::MPRankRewardData* CurrentRewardData() const {
        return currentIndex >= 0 ? &m_ResutlDataList[currentIndex].RewardData : nullptr;
    }
    void CollectCurrent() {
        if (currentIndex >= 0) {
            m_ResutlDataList[currentIndex].collected = true;
        }
    }
    // The nearest unclaimed reward before (after) the shown one; none when all are claimed.
    std::optional<int> LeftIndex() const {
        for (int i = currentIndex - 1; i >= 0; --i) {
            if (!m_ResutlDataList[i].collected) {
                return i;
            }
        }
        return std::nullopt;
    }
    std::optional<int> RightIndex() const {
        for (int i = currentIndex + 1; i < static_cast<int>(m_ResutlDataList.size()); ++i) {
            if (!m_ResutlDataList[i].collected) {
                return i;
            }
        }
        return std::nullopt;
    }
    bool LeftEnable() const { return LeftIndex().has_value(); }
    bool RightEnable() const { return RightIndex().has_value(); }

    std::vector<ResultItem> m_ResutlDataList;
    int currentIndex = -1;
};

} // namespace game
