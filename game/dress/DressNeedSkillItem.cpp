/*
 * Fills a requirement row with its skill icon and required value, then recolours it whenever the
 * role's current value is given. InitItem has to come first, because UpdateItem compares against
 * the value it stores.
 */
#include "game/dress/DressNeedSkillItem.h"

#include "game/training/RoleSKillTypeExtend.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraSprite.h"

HF_REGISTER_COMPONENT(game::DressNeedSkillItem)

namespace game {

// Sets no colour and does not touch isMatched, so a new row counts as unmatched until its first
// UpdateItem.
void DressNeedSkillItem::InitItem(RoleSkillType type, int required) {
    curType = type;
    needValue = required;
    if (engine::Text* text = skillText.get()) {
        text->set_text(base::Format("{0}", required));
    }
    if (engine::Image* icon = iconImage.get()) {
        studio::MirraSprite::SetSprite(icon, RoleSKillTypeExtend::GetIconPath(type), true);
    }
}

// Reaching the requirement exactly is enough: with 30 required, 30 turns the row green and 29
// leaves it red on bgFromColor. The result is kept even when the text or background is missing.
void DressNeedSkillItem::UpdateItem(int current) {
    isMatched = current >= needValue;
    if (engine::Text* text = skillText.get()) {
        text->set_color(isMatched ? engine::Color::white() : engine::Color::red());
    }
    if (engine::Image* bg = bgImage.get()) {
        bg->set_color(isMatched ? engine::Color::green() : engine::Color(bgFromColor));
    }
}

} // namespace game

// A requirement row: its background, the skill's icon and the required value.
HF_TEMPLATE(game::DressNeedSkillItem::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("DressNeedSkillItem");
    auto* item = root->AddComponent<game::DressNeedSkillItem>();
    // The background sits on the root itself, with icon and text as its children.
    item->bgImage = engine::Ref<engine::Image>(root->AddComponent<engine::Image>());
    item->iconImage =
        engine::Ref<engine::Image>(engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::Image>());
    item->skillText =
        engine::Ref<engine::Text>(engine::GameObject::Create("SkillText", root->transform())->AddComponent<engine::Text>());
    return root;
})
