/*
 * Carries a gem row's purchase from the accepted press to the request. Buy reports the press,
 * stores the discount in the popup's shared saleFactor and then calls Purchase, which hands two
 * callbacks to the store's purchaser. The first leads to OnPurchaseStart, where a backend sale is
 * recorded; the second refreshes the store after success.
 */
#include "game/store/popup/GameStoreItemButton.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAShopClickData.h"
#include "framework/data/IAPConfigModel.h"
#include "game/store/popup/GameStoreItemUIBE.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/store/popup/GameStorePopup.h"
#include "online/liveops/GameBEControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

void GameStoreItemButton::Start() {
    MirraStoreItemButton::Start();
    // A view assigned beforehand is kept. With none found, Buy grants no discount and
    // OnPurchaseStart records no sale.
    if (!m_UIView) {
        m_UIView = engine::Ref<GameStoreItemUIView>(gameObject()->GetComponent<GameStoreItemUIView>());
    }
}

void GameStoreItemButton::OnClick() {
    // Names the class further up on purpose, passing over any click handling of
    // MirraStoreItemButton, so the tap does not buy by itself.
    studio::MirraUINormalButton::OnClick();
}

void GameStoreItemButton::LogDDNA() {
    game::GameDDNAShopClickData::LunchDDNA(studio::ToString(m_StoreID));
}

void GameStoreItemButton::Buy() {
    if (m_StoreID == studio::MirraStoreID::None) {
        engine::Debug::LogError("GameStoreItemButton: the row [" + gameObject()->name() + "] sells no store item");
        return;
    }
    LogDDNA();
    // The discount granted is the one the row shows now.
    const GameStoreItemUIView* view = m_UIView.get();
    // Written on every press, with 0 when specials are off or no view exists, so a discount from
    // an earlier press cannot carry over. It must be set before Purchase.
    GameStorePopup::saleFactor() =
        GameStorePopup::specialEnable() && view != nullptr ? view->ShownDiscount() : 0.0f;
    if (auto config = studio::MirraRoot::TryGetInstance<fw::IAPConfigModel>()) {
        const std::string product = config->GetIAPId(studio::ToString(m_StoreID));
        // Without a product id only the click timing and its event are skipped; the purchase still
        // goes ahead.
        if (!product.empty()) {
            game::GameDDNAManager* ddna = game::GameDDNAManager::Instance();
            ddna->CleanStoreClickedTime(product);
            ddna->SetStoreClickedTime(product);
            ddna->SendStoreTestDDNA(product, "store_click");
        }
    }
    Purchase();
}

void GameStoreItemButton::Purchase() {
    // The callbacks may run after the row is gone, so they hold a Ref that then yields null, and a
    // copy of the id, instead of this.
    engine::Ref<GameStoreItemButton> self(this);
    const studio::MirraStoreID id = m_StoreID;
    GameStorePopup::Purchaser()(
        id,
        [self] {
            if (GameStoreItemButton* button = self.get()) {
                button->OnPurchaseStart();
            }
        },
        [id](bool success) {
            if (!success) {
                engine::Debug::LogWarning("GameStorePopup: the purchase of " + studio::ToString(id) +
                                          " did not complete");
                return;
            }
            // The store is looked up when the result arrives, as it may have closed by then.
            if (GameStorePopup* store = GameStorePopup::Instance()) {
                store->UpdateTopLeftUis(-1);
            }
        });
    // Reports the press without looking at the outcome, so failed purchases count as clicks too.
    ReportClick(studio::ToString(id));
}

void GameStoreItemButton::OnPurchaseStart() {
    MirraStoreItemButton::OnPurchaseStart();
    // Bought under a backend sale, the purchase grants the sale's package instead of the table's gems.
    GameStoreItemUIView* view = m_UIView.get();
    // A row without a view, a running sale or item data needs nothing beyond the base call.
    if (view == nullptr || !view->InBESale() || view->UIBE() == nullptr || !view->UIBE()->ItemData()) {
        return;
    }
    if (online::GameBEControl* be = online::GameBEControl::Instance()) {
        if (const auto& store = be->m_StoreData) {
            store->AddPurchaseData(*view->UIBE()->ItemData());
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStoreItemButton)
