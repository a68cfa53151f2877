/*
 * Resolves the item's configuration and store product once at registration, then keeps the button
 * in step with ownership. The click, the restore signal and re-enabling all end in RefreshButton,
 * which only ever disables or hides.
 */
#include "framework/services/store/BuyItemButtonView.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

HF_REGISTER_COMPONENT(fw::BuyItemButtonView)

namespace fw {

void BuyItemButtonView::OnRegister() {
    GameView::OnRegister();
    _registered = true;
    _itemConfig = itemConfigModel->GetItem(itemID);
    _iapConfigId = itemConfigModel->GetIAPConfigID(itemID);
    // An item without an IAP entry keeps an empty product id, which makes IsPurchased false and
    // UpdatePrice do nothing.
    if (!_iapConfigId.empty()) {
        _productId = iapConfigModel->GetIAPId(_iapConfigId);
    }
    if (!IsPurchased()) {
        UpdatePrice();
    }
    RefreshButton();
}

void BuyItemButtonView::AddListeners() {
    // RemoveListeners leaves the click listener in place, so the flag stops a second AddListeners
    // from making one click buy twice.
    if (!_hooked) {
        if (auto* button = GetComponent<engine::Button>()) {
            _hooked = true;
            button->onClick().AddListener([this] { OnClick(); });
        }
    }
    purchasesRestoredSignal->AddListener(this, &BuyItemButtonView::OnPurchasesRestored);
}

void BuyItemButtonView::RemoveListeners() {
    purchasesRestoredSignal->RemoveListener(this, &BuyItemButtonView::OnPurchasesRestored);
}

void BuyItemButtonView::OnEnable() {
    GameView::OnEnable();
    // Before registration the product id is not resolved yet; OnRegister does the first refresh
    // itself.
    if (_registered) {
        RefreshButton();
    }
}

bool BuyItemButtonView::IsConsumable() const {
    return !_iapConfigId.empty() && billingService->IsConsumable(_productId);
}

bool BuyItemButtonView::IsPurchased() const {
    return !_productId.empty() && billingService->IsPurchased(_productId) && !IsConsumable();
}

void BuyItemButtonView::UpdatePrice() {
    if (_productId.empty()) {
        return;
    }
    const std::string text = billingService->GetLocalizedPriceString(_productId);
    // An empty price text leaves the label as it was.
    if (engine::Text* label = price.get(); label != nullptr && !text.empty()) {
        label->set_text(text);
    }
}

void BuyItemButtonView::RefreshButton() {
    // A consumable can be bought again, so its button stays usable.
    if (IsConsumable()) {
        return;
    }
    const bool adsOff = itemID == ItemConfigModel::NO_ADS_ID && !settingsStateModel->ShowingAds();
    if (IsPurchased() || adsOff) {
        if (auto* button = GetComponent<engine::Button>()) {
            button->set_interactable(false);
        }
        if (hideOnPurchase) {
            gameObject()->SetActive(false);
        }
    }
}

void BuyItemButtonView::OnClick() {
    engine::Debug::Log("BuyItemButton itemId:" + itemID + " click");
    soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Main);
    if (networkCheck && !networkCheck->HasInternetConnection()) {
        networkCheck->ShowNoConnectionPopup();
        return;
    }
    // The answer may come after the view is gone; the Ref then yields null and the refresh is
    // skipped.
    engine::Ref<BuyItemButtonView> self(this);
    storeManager->BuyItem(itemID, CurrencyType::AutoDetect).Then([self](const BuyItemResult& result) {
        if (BuyItemButtonView* view = self.get();
            view != nullptr && result.resultCode == BuyItemResultCode::Success) {
            view->RefreshButton();
        }
    });
}

} // namespace fw
