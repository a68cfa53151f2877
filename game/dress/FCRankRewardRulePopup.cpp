/*
 * Turns reward-rule text into one row per rule under an items root. SetRewardData hides the
 * template row, parses the text, clones the row for each rule, lets the clone's
 * FCRankRewardRuleView fill it, then sizes the root to fit. The template builder at the end wires
 * the root, the row and its view into the fields that SetRewardData reads.
 */
#include "game/dress/FCRankRewardRulePopup.h"

#include "game/dress/FCRankRewardRuleView.h"
#include "game/dress/FashionContestRewardRules.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace game {

void FCRankRewardRulePopup::SetRewardData(const std::string& rewardRules) {
    engine::GameObject* templ = m_ItemTemplate.get();
    // Hidden before parsing, so that unreadable text leaves no placeholder row on screen.
    if (templ != nullptr) {
        templ->SetActive(false);
    }
    std::optional<FashionContestRewardRules> rules = FashionContestRewardRules::Parse(rewardRules);
    if (!rules) {
        engine::Debug::LogError("FCRankRewardRulePopup - the reward rules of " + std::to_string(rewardRules.size()) +
                                " bytes cannot be read");
        return;
    }
    if (templ == nullptr || !m_ItemRoot) {
        return;
    }
    for (const RuleItemData& rule : rules->rules) {
        engine::GameObject* line = engine::Object::Instantiate(templ, m_ItemRoot->transform());
        if (auto* view = line->GetComponent<FCRankRewardRuleView>()) {
            view->SetItemData(rule);
        }
        // Shown only after the view has been filled; the clone comes from a hidden template and
        // needs its own activation.
        line->SetActive(true);
    }
    // The gap follows every row but the last: three rules give 68 * 3 - 12 = 192. With no rules
    // the formula would give -12, so the size is left alone.
    if (!rules->rules.empty()) {
        const float count = static_cast<float>(rules->rules.size());
        m_ItemRoot->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                              kLineHeight * count - kLineGap);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankRewardRulePopup)

HF_TEMPLATE(game::FCRankRewardRulePopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("fashioncontest_leaderboards_rewards");
    auto* popup = root->AddComponent<game::ComPopupBase>();
    game::PopupTemplates::AddFrame(*popup, "", "");
    game::PopupTemplates::AddCloseButton(*popup);
    auto* rules = root->AddComponent<game::FCRankRewardRulePopup>();
    auto* items = engine::GameObject::Create("Items", popup->scaleCanvas->transform());
    rules->m_ItemRoot = engine::Ref<engine::RectTransform>(items->AddComponent<engine::RectTransform>());
    auto* line = engine::GameObject::Create("RuleItem", items->transform());
    line->AddComponent<engine::RectTransform>();
    auto* view = line->AddComponent<game::FCRankRewardRuleView>();
    view->m_ImageRank = engine::Ref<engine::Image>(
        engine::GameObject::Create("ImageRank", line->transform())->AddComponent<engine::Image>());
    view->m_TextRank = engine::Ref<engine::Text>(
        engine::GameObject::Create("TextRank", line->transform())->AddComponent<engine::Text>());
    auto* count = engine::GameObject::Create("TextCount", line->transform())->AddComponent<engine::Text>();
    // Rows whose rule has no achievement points keep this text, as the view writes the count only
    // when there are some.
    count->set_text("0");
    view->m_TextCount = engine::Ref<engine::Text>(count);
    rules->m_ItemTemplate = engine::Ref<engine::GameObject>(line);
    return root;
})
