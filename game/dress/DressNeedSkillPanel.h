#pragma once
// DressNeedSkillPanel: the skill requirements of a competition level beside a dress-up list, one
// DressNeedSkillItem row per skill, and whether the dressed role meets all of them. Part of the
// dress-up screens; owned by the engine with them.

#include "game/core/RoleSkillType.h"
#include "runtime/base/FreshOnCopy.h"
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

// What a DressNeedSkillPanel holds once it runs; a clone of its template starts without it.
struct DressNeedSkillPanelRun {
    std::map<RoleSkillType, engine::Ref<DressNeedSkillItem>> allItems;
};

class DressNeedSkillPanel : public engine::MonoBehaviour,
                            public base::FreshOnCopyFields<DressNeedSkillPanelRun> {
    HF_COMPONENT(DressNeedSkillPanel, "game::DressNeedSkillPanel")
public:
    DressNeedSkillPanel() = default;
    DressNeedSkillPanel(const DressNeedSkillPanel&) = default;

    engine::Ref<engine::Transform> gridTrans;

    // One row per requirement, in order, under gridTrans.
    void InitData(const std::vector<std::pair<RoleSkillType, int>>& requirements);
    // Gives the kind's row the role's current value; nothing for a kind without a row.
    void UpdateState(RoleSkillType type, int value);
    // Every row matched (true without rows).
    bool IsMatch() const;
};

} // namespace game
