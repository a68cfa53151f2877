#pragma once
// SkillDebugItem: one skill row of the skill debug panel: the skill's name, its forced value in
// percent and a minus and a plus button. The value never goes below 0; each change is shown and
// reported to UpdateData when a listener is attached. Owned by the engine.

#include "game/core/RoleSkillType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace debugtools {

class SkillDebugItem : public engine::MonoBehaviour {
    HF_COMPONENT(SkillDebugItem, "debugtools::SkillDebugItem")

public:
    static constexpr const char* kTemplatePath = "Debug/skillDebugItem";

    SkillDebugItem() = default;
    SkillDebugItem(const SkillDebugItem& other)
        : engine::MonoBehaviour(other), _type(other._type), _skillNum(other._skillNum),
          _itemType(other._itemType), _skillNumText(other._skillNumText), _reduseButton(other._reduseButton),
          _addButton(other._addButton) {}

    // A row under the parent (from the template "Debug/skillDebugItem", or a bare object without
    // it) with the skill's name and value.
    static SkillDebugItem* Create(engine::Transform* parent, game::RoleSkillType type, int value);

    game::RoleSkillType _type = game::RoleSkillType::Style;
    int _skillNum = 0;
    engine::Ref<engine::Text> _itemType;
    engine::Ref<engine::Text> _skillNumText;
    engine::Ref<engine::Button> _reduseButton;
    engine::Ref<engine::Button> _addButton;
    std::function<void(game::RoleSkillType, int)> UpdateData;

    void Awake() override;
    void AddSkill();
    // Down by one, not below 0.
    void ReduseSkill();
    void UpdateUI();
};

} // namespace debugtools
