/*
 * Builds the tile of a new in-app item and starts its purchase on a tap. The tile holds its own
 * copy of the item, so it does not depend on the list the item came from. A tap records that copy
 * in the current store data before it calls OnPurchase.
 */
#include "online/liveops/GameBENewIAPItemButton.h"

#include "online/liveops/GameBEControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(online::GameBENewIAPItemButton)

namespace online {

GameBENewIAPItemButton* GameBENewIAPItemButton::Create(engine::Transform* parent, const GameBEStoreItemData& item) {
    engine::GameObject* tile =
        studio::MirraLoad::InstantiateOrCreate(kTemplate, parent, studio::MirraLoad::TransStayOption::Non);
    if (tile == nullptr) {
        return nullptr;
    }
    // The template may carry the component already; one is added only when it does not.
    auto* button = tile->GetComponent<GameBENewIAPItemButton>();
    if (button == nullptr) {
        button = tile->AddComponent<GameBENewIAPItemButton>();
    }
    button->m_ItemData = item;
    return button;
}

void GameBENewIAPItemButton::OnBuyClick() {
    if (const auto& store = GameBEControl::Instance()->m_StoreData) {
        store->AddPurchaseData(m_ItemData);
    }
    if (OnPurchase) {
        OnPurchase(m_ItemData);
    }
}

} // namespace online
