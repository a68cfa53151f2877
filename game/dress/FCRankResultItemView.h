#pragma once
// FCRankResultItemView: one finished contest in the result popup: the entry photo, its likes, final
// rank and the achievement points it earned, with the claim button. The claim writes the collection
// to the contest server; touch is off and the busy indicator shown until the write ends, however it
// ends. Lives on a copy of the popup's result view (the engine owns it).

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPRankRewardData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

// What the FCRankResultItemView holds once it runs; a clone of its template starts without it.
struct FCRankResultItemViewHeld {
    std::optional<online::MPRankRewardData> m_RewardData;
    std::optional<online::FashionContestItemData> m_ContestItemData;
    std::int64_t m_ResultPoint = 0;
    std::string m_PhotoUrl;
    bool m_InCollect = false;
    bool m_Claimed = false;
};

class FCRankResultItemView : public engine::MonoBehaviour,
                             private base::FreshOnCopyFields<FCRankResultItemViewHeld> {
    HF_COMPONENT(FCRankResultItemView, "game::FCRankResultItemView")
public:
    FCRankResultItemView() = default;
    FCRankResultItemView(const FCRankResultItemView& other);

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextLike;
    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Text> m_TextResult;
    engine::Ref<engine::Button> m_ButtonClaim;
    engine::Ref<engine::GameObject> m_CollectFrom;
    std::function<void(FCRankResultItemView*)> OnCollectAction;

    void SetResultData(const online::MPRankRewardData& reward);
    const std::optional<online::MPRankRewardData>& RewardData() const { return m_RewardData; }
    const std::optional<online::FashionContestItemData>& ContestItemData() const { return m_ContestItemData; }
    // The achievement points shown, claimed and reported: the reward's "fashionContestPoint" amount.
    std::int64_t ResultPoint() const { return m_ResultPoint; }
    // The entry photo's address, once the entry is known.
    const std::string& PhotoUrl() const { return m_PhotoUrl; }
    bool InCollect() const { return m_InCollect; }
    bool Claimed() const { return m_Claimed; }

    void Start() override;
    void OnClickClaim();

    // The key the busy indicator is shown under while a claim runs.
    static std::string IndicatorKey(const online::MPRankRewardData& reward) { return reward.contest_id; }

private:
    engine::Routine CollectRoutine();
    engine::Routine LoadEntry();
    void ShowFailedPopup();
};

} // namespace game
