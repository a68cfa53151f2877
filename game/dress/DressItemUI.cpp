/*
 * Shows a clothes item as an icon whose sprite is loaded by the item's id; a null item is stored
 * too, but the icon keeps its last sprite.
 */
#include "game/dress/DressItemUI.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"

HF_REGISTER_COMPONENT(game::DressItemUI)

namespace game {

void DressItemUI::SetDressItemData(const ClothesDataPtr& clothes) {
    m_ClothesData = clothes;
    if (!clothes) {
        return;
    }
    if (engine::Image* icon = m_ImageIcon.get()) {
        icon->set_sprite(engine::Resources::Load<engine::Sprite>(clothes->id));
    }
}

} // namespace game
