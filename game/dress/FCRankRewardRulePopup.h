#pragma once
// FCRankRewardRulePopup: the reward-rule popup of a contest's rank page: one line per rule of the
// contest's "reward_rules" text. A component on the popup's template "fashioncontest_leaderboards_rewards";
// the engine owns it with the popup.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/ComponentType.h"

#include <string>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class FCRankRewardRulePopup : public engine::MonoBehaviour {
    HF_COMPONENT(FCRankRewardRulePopup, "game::FCRankRewardRulePopup")
public:
    static constexpr const char* kTemplatePath = "fashioncontest_leaderboards_rewards";
    static constexpr float kLineHeight = 68.0f;
    static constexpr float kLineGap = 12.0f;

    FCRankRewardRulePopup() = default;
    FCRankRewardRulePopup(const FCRankRewardRulePopup&) = default;

    // The hidden line every rule copies.
    engine::Ref<engine::GameObject> m_ItemTemplate;
    engine::Ref<engine::RectTransform> m_ItemRoot;

    // Outside input: text that is not a rule list is logged and shows nothing.
    void SetRewardData(const std::string& rewardRules);
};

} // namespace game
