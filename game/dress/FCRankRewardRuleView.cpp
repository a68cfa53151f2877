/*
 * Fills one reward row from a rule: either a badge or a text range is shown, never both, and the
 * points are written when the rule has them.
 */
#include "game/dress/FCRankRewardRuleView.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace game {

std::string FCRankRewardRuleView::RangeText(const RuleItemData& rule) {
    if (rule.IsRemainingRanks()) {
        return "Rest";
    }
    return base::Format("{0}-{1}", rule.from, rule.to);
}

void FCRankRewardRuleView::SetItemData(const RuleItemData& rule) {
    // The first rank alone decides, so a range of 1-3 shows the badge of rank 1.
    const bool badge = rule.from >= 1 && rule.from <= 3;
    if (engine::Image* image = m_ImageRank.get()) {
        image->gameObject()->SetActive(badge);
        // With too few sprites the image keeps the one it has; rank 3 needs three entries and
        // reads index 2.
        if (badge && static_cast<size_t>(rule.from) <= m_Sprites.size()) {
            image->set_sprite(m_Sprites[rule.from - 1]);
        }
    }
    if (engine::Text* text = m_TextRank.get()) {
        text->gameObject()->SetActive(!badge);
        if (!badge) {
            text->set_text(RangeText(rule));
        }
    }
    if (auto points = rule.AchievementPoint(); points && m_TextCount) {
        m_TextCount->set_text(base::Format("{0}", *points));
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankRewardRuleView)
