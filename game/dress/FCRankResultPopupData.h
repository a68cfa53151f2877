#pragma once
// FCRankResultPopupData: the result popup's rewards in order, which of them were claimed in this
// popup and which one is shown; finds the nearest unclaimed reward to either side. A plain object
// the popup owns.

#include "online/contest/game/MPRankRewardData.h"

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
    // Shows that reward: the item holding it (a reward of this list, else the one of the same
    // contest); none shown when no item holds it.
    void SetCurrentRewardData(const online::MPRankRewardData* reward) { currentIndex = IndexOf(reward); }
    const online::MPRankRewardData* CurrentRewardData() const {
        return currentIndex >= 0 ? &m_ResutlDataList[currentIndex].RewardData : nullptr;
    }
    // Marks the item holding that reward as claimed, whichever reward is shown.
    void CollectRewardData(const online::MPRankRewardData* reward) {
        if (const int index = IndexOf(reward); index >= 0) {
            m_ResutlDataList[index].collected = true;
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
    // Whether an unclaimed reward lies to that side; the one found is kept as the side's reward.
    bool LeftEnable() {
        const std::optional<int> index = LeftIndex();
        m_LeftRewardData = index ? &m_ResutlDataList[*index].RewardData : nullptr;
        return index.has_value();
    }
    bool RightEnable() {
        const std::optional<int> index = RightIndex();
        m_RightRewardData = index ? &m_ResutlDataList[*index].RewardData : nullptr;
        return index.has_value();
    }
    // The rewards found by the last look to either side, or none.
    const online::MPRankRewardData* LeftRewardData() const { return m_LeftRewardData; }
    const online::MPRankRewardData* RightRewardData() const { return m_RightRewardData; }

    bool IsCollected(const online::MPRankRewardData* reward) const {
        const int index = IndexOf(reward);
        return index >= 0 && m_ResutlDataList[index].collected;
    }

    std::vector<ResultItem> m_ResutlDataList;
    int currentIndex = -1;

private:
    int IndexOf(const online::MPRankRewardData* reward) const {
        if (reward == nullptr) {
            return -1;
        }
        for (int i = 0; i < static_cast<int>(m_ResutlDataList.size()); ++i) {
            if (&m_ResutlDataList[i].RewardData == reward) {
                return i;
            }
        }
        for (int i = 0; i < static_cast<int>(m_ResutlDataList.size()); ++i) {
            if (m_ResutlDataList[i].RewardData.contest_id == reward->contest_id) {
                return i;
            }
        }
        return -1;
    }

    const online::MPRankRewardData* m_LeftRewardData = nullptr;
    const online::MPRankRewardData* m_RightRewardData = nullptr;
};

} // namespace game
