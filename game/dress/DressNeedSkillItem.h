#pragma once
// DressNeedSkillItem: one skill requirement row of a competition level in a dress-up screen: the
// skill's icon, the required value, and whether the dressed role meets it (white text on green, or
// red text on the row's own colour). Made from the template "DressNeedSkillItem" by
// DressNeedSkillPanel; owned by the engine with the panel.

#include "game/core/RoleSkillType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color32.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// What a DressNeedSkillItem holds once it runs; a clone of its template starts without it.
struct DressNeedSkillItemRun {
    RoleSkillType curType = RoleSkillType::Style;
    int needValue = 1;
    bool isMatched = false;
};

class DressNeedSkillItem : public engine::MonoBehaviour,
                           public base::FreshOnCopyFields<DressNeedSkillItemRun> {
    HF_COMPONENT(DressNeedSkillItem, "game::DressNeedSkillItem")
public:
    static constexpr const char* kTemplatePath = "DressNeedSkillItem";

    DressNeedSkillItem() = default;
    DressNeedSkillItem(const DressNeedSkillItem&) = default;

    engine::Ref<engine::Text> skillText;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> iconImage;
    engine::Color32 bgFromColor{255, 252, 243, 255};

    void InitItem(RoleSkillType type, int required);
    // Matched when the role's value reaches the requirement.
    void UpdateItem(int current);
    bool isMatch() const { return isMatched; }
};

} // namespace game
