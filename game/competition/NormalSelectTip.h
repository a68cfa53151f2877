#pragma once
// NormalSelectTip: the level tip of the newest open level (template "SelectTip_Normal"): the
// level's horse and rider requirements, a start button greyed while they are not met, and the
// requirement guide. Owned by the engine, like every SelectTip; the level-select popup keeps it.

#include "game/competition/SelectTip.h"
#include "game/training/RoleSkillType.h"

#include <utility>
#include <vector>

namespace game {

class NormalSelectTip : public SelectTip {
    HF_COMPONENT(NormalSelectTip, "game::NormalSelectTip")
public:
    static constexpr const char* kTemplatePath = "SelectTip_Normal";
    using Requirements = std::vector<std::pair<RoleSkillType, int>>;

    NormalSelectTip() = default;
    NormalSelectTip(const NormalSelectTip& other) : SelectTip(other), _guideHand(other._guideHand) {}

    static NormalSelectTip* Create(engine::Transform* parent);

    // The hand pointing at the first requirement the player does not meet.
    engine::Ref<engine::GameObject> _guideHand;

    void SetData(const Requirements& horseNeeds, const Requirements& girlNeeds);
    void SetCanEnter(bool canEnter);
    void ShowGuide();
    void HideGuide();
    void OnCloseFinish() override;

    bool canEnter() const { return _canEnter; }
    bool guideShown() const { return _guideShown; }
    const Requirements& requirements() const { return _needs; }

private:
    Requirements _needs;
    bool _canEnter = true;
    bool _guideShown = false;
};

} // namespace game
