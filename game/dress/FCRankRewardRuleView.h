#pragma once
// FCRankRewardRuleView: one line of a contest's reward rules: the rank badge (ranks 1 to 3) or the
// rank range, and the achievement points the range earns. Lives on a line made by the rule popup.

#include "game/dress/FashionContestRewardRules.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/ComponentType.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class FCRankRewardRuleView : public engine::MonoBehaviour {
    HF_COMPONENT(FCRankRewardRuleView, "game::FCRankRewardRuleView")
public:
    FCRankRewardRuleView() = default;
    FCRankRewardRuleView(const FCRankRewardRuleView&) = default;

    engine::Ref<engine::Image> m_ImageRank;
    // Badges of ranks 1, 2 and 3.
    std::vector<engine::Ref<engine::Sprite>> m_Sprites;
    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Text> m_TextCount;

    void SetItemData(const RuleItemData& rule);
    // "Rest" for the remaining ranks, else "{from}-{to}".
    static std::string RangeText(const RuleItemData& rule);
};

} // namespace game
