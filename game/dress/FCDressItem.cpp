/*
 * Start passes the row to the icon widget once, so SetItemData has to come before it;
 * OnClickAction is read at each click and may be set later.
 */
#include "game/dress/FCDressItem.h"

#include "game/dress/DressItemUI.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Button.h"

HF_REGISTER_COMPONENT(game::FCDressItem)

namespace game {

void FCDressItem::Start() {
    fw::GameView::Start();
    if (DressItemUI* ui = m_UI.get()) {
        ui->SetDressItemData(m_ClothesData);
    }
    if (engine::Button* button = m_Button.get()) {
        engine::Ref<FCDressItem> self(this);
        button->onClick().AddListener([self] {
            FCDressItem* item = self.get();
            if (item != nullptr && item->OnClickAction) {
                item->OnClickAction(item);
            }
        });
    }
}

} // namespace game
