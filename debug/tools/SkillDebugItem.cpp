/*
 * Builds one adjustable skill row and turns its minus and plus presses into a new percentage.
 * Create fills a fresh row and writes its texts directly; afterwards both buttons change the
 * number and go through UpdateUI, which redraws it and hands skill and number to the attached
 * listener. The listener is attached from outside, so a row without one still works as a display.
 */
#include "debug/tools/SkillDebugItem.h"

#include "game/training/RoleSKillTypeExtend.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(debugtools::SkillDebugItem)

namespace debugtools {

SkillDebugItem* SkillDebugItem::Create(engine::Transform* parent, game::RoleSkillType type, int value) {
    auto* item = studio::MirraLoad::InstantiateOrCreate<SkillDebugItem>(
        kTemplatePath, parent, studio::MirraLoad::TransStayOption::Non);
    if (item == nullptr) {
        return nullptr;
    }
    // The texts are set here directly and not through UpdateUI, so no listener is called for the
    // starting value.
    item->_type = type;
    item->_skillNum = value;
    if (item->_itemType) {
        item->_itemType->set_text(game::RoleSKillTypeExtend::Name(type));
    }
    if (item->_skillNumText) {
        item->_skillNumText->set_text(base::Format("{0}%", value));
    }
    return item;
}

void SkillDebugItem::Awake() {
    if (_addButton) {
        _addButton->onClick().AddListener([this] { AddSkill(); });
    }
    if (_reduseButton) {
        _reduseButton->onClick().AddListener([this] { ReduseSkill(); });
    }
}

void SkillDebugItem::AddSkill() {
    // No upper limit is applied: from 100 a press gives 101%.
    ++_skillNum;
    UpdateUI();
}

void SkillDebugItem::ReduseSkill() {
    // At 0 the number stays, yet UpdateUI still runs, so the listener hears 0 again; 1 goes to 0.
    if (_skillNum > 0) {
        --_skillNum;
    }
    UpdateUI();
}

void SkillDebugItem::UpdateUI() {
    if (_skillNumText) {
        _skillNumText->set_text(base::Format("{0}%", _skillNum));
    }
    if (UpdateData) {
        UpdateData(_type, _skillNum);
    }
}

} // namespace debugtools

// A row: the name, the value, and the minus and plus buttons.
HF_TEMPLATE(debugtools::SkillDebugItem::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("skillDebugItem");
    auto* item = root->AddComponent<debugtools::SkillDebugItem>();
    item->_itemType = engine::GameObject::Create("ItemType", root->transform())->AddComponent<engine::Text>();
    item->_skillNumText =
        engine::GameObject::Create("SkillNum", root->transform())->AddComponent<engine::Text>();
    item->_reduseButton =
        engine::GameObject::Create("Reduse", root->transform())->AddComponent<engine::Button>();
    item->_addButton = engine::GameObject::Create("Add", root->transform())->AddComponent<engine::Button>();
    return root;
})
