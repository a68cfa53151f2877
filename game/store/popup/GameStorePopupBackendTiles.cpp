// The store's tiles from the live-ops backend: its new packs and its new in-app items.

#include "game/store/popup/GameStorePopup.h"

#include "game/store/core/MirraStoreControl.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/GameBEControl.h"
#include "online/liveops/GameBENewIAPItemButton.h"
#include "online/liveops/GameBENewpackConfirmPopup.h"
#include "online/liveops/GameBENewpackItemButton.h"
#include "online/liveops/GameBEPackageControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

namespace game {

// Gives the store a tile under itemsParent for each backend item that is active and not yet
// bought, first from the new packs' list, then, in the second method, from the new in-app items.
// Both methods advance the same m_SiblingIndex, so the tiles stand in the order they were added,
// whichever list they came from. Both also record the tile's target and package id in
// m_BEButtonList, an optional that must hold a value before a tile is added. Purchases leave
// through Purchaser() with the item's store id.
void GameStorePopup::AddUIBENewPack() {
    bool logged = false;
    for (const online::GameBEStoreItemData& item : online::GameBEControl::Instance()->GetNewpackStoreData()) {
        if (!item.parentData.IsActive() || online::GameBEPackageControl::IsPurchasedPackageData(&item.packageData)) {
            continue;
        }
        // The heading is logged at the first item that passes the filter, so a list with nothing
        // to offer logs nothing.
        if (!logged) {
            online::BELogger::Log(base::Format("{0}.1: add new packs --------", 10));
            logged = true;
        }
        online::GameBENewpackItemButton* tile = online::GameBENewpackItemButton::Create(item, itemsParent.get());
        // A tile that could not be created takes no sibling index and no entry in m_BEButtonList,
        // so the numbering has no gap.
        if (tile == nullptr) {
            continue;
        }
        tile->transform()->SetSiblingIndex(m_SiblingIndex++);
        // Pressing buy only opens a confirmation. The popup keeps a Ref, not the raw pointer,
        // because the tile may be destroyed while the confirmation is open; the confirmed press
        // then does nothing.
        tile->OnBuyAction = [](online::GameBENewpackItemButton* button) {
            engine::Ref<online::GameBENewpackItemButton> pressed(button);
            if (online::GameBENewpackConfirmPopup* confirm = online::GameBENewpackConfirmPopup::Create(button->m_ItemData)) {
                confirm->BuyAction = [pressed] {
                    if (online::GameBENewpackItemButton* b = pressed.get()) {
                        b->PlayBuy();
                    }
                };
            }
        };
        // Neither a start action nor a result callback is passed, so nothing here reacts to the
        // outcome of the purchase.
        tile->OnPurchase = [](const online::GameBEStoreItemData& bought) {
            Purchaser()(static_cast<studio::MirraStoreID>(bought.storeID), nullptr, nullptr);
        };
        online::BELogger::Log(base::Format("{0}.3: add pack item for new pack event [{1}<{2}>]", 10,
                                           item.itemData.name, item.itemData.beEventID));
        m_BEButtonList->push_back({engine::Ref<engine::GameObject>(tile->target()), tile->packageID()});
    }
}

void GameStorePopup::AddUIBENewIAP() {
    const auto& store = online::GameBEControl::Instance()->m_StoreData;
    if (!store) {
        return;
    }
    bool logged = false;
    for (const online::GameBEStoreItemData& item : store->newIapDataList) {
        // Stricter than the filter for packs: the store control's record of the store id also
        // counts as bought, and either record is enough to skip the item.
        if (!item.parentData.IsActive() ||
            MirraStoreControl::Instance()->IsPurchased(static_cast<studio::MirraStoreID>(item.storeID)) ||
            online::GameBEPackageControl::IsPurchasedPackageData(&item.packageData)) {
            continue;
        }
        if (!logged) {
            online::BELogger::Log(base::Format("{0}.3: add new packs --------", 10));
            logged = true;
        }
        online::GameBENewIAPItemButton* tile = online::GameBENewIAPItemButton::Create(itemsParent.get(), item);
        if (tile == nullptr) {
            continue;
        }
        tile->transform()->SetSiblingIndex(m_SiblingIndex++);
        tile->OnPurchase = [](const online::GameBEStoreItemData& bought) {
            Purchaser()(static_cast<studio::MirraStoreID>(bought.storeID), nullptr, nullptr);
        };
        online::BELogger::Log(base::Format("{0}.4: add pack item for New IAP event [{1}<{2}>]", 10,
                                           item.itemData.name, item.itemData.beEventID));
        m_BEButtonList->push_back({engine::Ref<engine::GameObject>(tile->target()), tile->packageID()});
    }
}

} // namespace game
