/*
 * Builds the tile of a new pack and splits its purchase into two steps. OnBuyClick only hands the
 * tile to OnBuyAction, and no purchase is recorded at that point. PlayBuy, meant to run after the
 * player has confirmed, records the item in the store data and then calls OnPurchase.
 */
#include "online/liveops/GameBENewpackItemButton.h"

#include "online/liveops/BELogger.h"
#include "online/liveops/GameBEControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/util/MirraLoad.h"

#include <string>

HF_REGISTER_COMPONENT(online::GameBENewpackItemButton)

namespace online {

GameBENewpackItemButton* GameBENewpackItemButton::Create(const GameBEStoreItemData& item, engine::Transform* parent) {
    engine::GameObject* tile =
        studio::MirraLoad::InstantiateOrCreate(kTemplate, parent, studio::MirraLoad::TransStayOption::Non);
    if (tile == nullptr) {
        return nullptr;
    }
    auto* button = tile->GetComponent<GameBENewpackItemButton>();
    if (button == nullptr) {
        button = tile->AddComponent<GameBENewpackItemButton>();
    }
    button->m_ItemData = item;
    return button;
}

void GameBENewpackItemButton::OnBuyClick() {
    // Without a handler the tap does nothing; it does not fall through to PlayBuy.
    if (OnBuyAction) {
        OnBuyAction(this);
    }
}

void GameBENewpackItemButton::PlayBuy() {
    BELogger::Log("buy new pack " + std::to_string(m_ItemData.itemData.beEventID) + " (package " +
                  std::to_string(packageID()) + ")");
    // Looked up at the time of buying, since the store data may have been replaced after the tile
    // was made. Without store data the purchase still starts, only unrecorded.
    if (const auto& store = GameBEControl::Instance()->m_StoreData) {
        store->AddPurchaseData(m_ItemData);
    }
    if (OnPurchase) {
        OnPurchase(m_ItemData);
    }
}

engine::GameObject* GameBENewpackItemButton::target() const { return gameObject(); }

} // namespace online
