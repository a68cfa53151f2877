#pragma once
// DressNeedSkillPanel: the skill requirements of a competition level beside a dress-up list, one
// DressNeedSkillItem row per skill, and whether the dressed role meets all of them. Part of the
// dress-up screens; owned by the engine with them.

#include "game/core/RoleSkillType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <map>
#include <utility>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class DressNeedSkillItem;

class DressNeedSkillPanel : public engine::MonoBehaviour {
    HF_COMPONENT(DressNeedSkillPanel, "game::DressNeedSkillPanel")
public:
    DressNeedSkillPanel() = default;
    DressNeedSkillPanel(const DressNeedSkillPanel& other) : engine::MonoBehaviour(other), gridTrans(other.gridTrans) {}

    engine::Ref<engine::Transform> gridTrans;
    std::map<RoleSkillType, engine::Ref<DressNeedSkillItem>> allItems;

    // One row per requirement, in order, under gridTrans.
    void InitData(const std::vector<std::pair<RoleSkillType, int>>& requirements);
    // Gives the kind's row the role's current value; nothing for a kind without a row.
    void UpdateState(RoleSkillType type, int value);
    // Every row matched (true without rows).
    bool IsMatch() const;
};

} // namespace game
