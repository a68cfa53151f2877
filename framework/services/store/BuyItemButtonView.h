#pragma once
// BuyItemButtonView: the buy button of one configured item. It shows the store's localised price
// when the item is sold for money and disables itself (and, with hideOnPurchase, hides) once a
// non-consumable product is owned, or, for the "NoAds" item, once adverts are off. A click buys
// the item through the store manager when there is a connection, and shows the no-connection
// dialog otherwise. A game-context view; owned by the engine.

#include "framework/data/IAPConfigModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IStoreManager.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>

namespace fw {

class BuyItemButtonView : public GameView {
    HF_COMPONENT(BuyItemButtonView, "fw::BuyItemButtonView")
    HF_INJECTABLE(BuyItemButtonView, GameView);

public:
    BuyItemButtonView() = default;
    BuyItemButtonView(const BuyItemButtonView& other)
        : GameView(other), itemID(other.itemID), price(other.price), hideOnPurchase(other.hideOnPurchase) {}

    // Editor fields: the framework item id, the price label (optional).
    std::string itemID;
    engine::Ref<engine::Text> price;
    bool hideOnPurchase = false;

    HF_INJECT(std::shared_ptr<IBillingService>, billingService);
    HF_INJECT(std::shared_ptr<ItemConfigModel>, itemConfigModel);
    HF_INJECT(std::shared_ptr<IAPConfigModel>, iapConfigModel);
    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);
    HF_INJECT(std::shared_ptr<IStoreManager>, storeManager);
    HF_INJECT(std::shared_ptr<SettingsStateModel>, settingsStateModel);
    HF_INJECT(std::shared_ptr<PurchasesRestoredSignal>, purchasesRestoredSignal);

    void OnEnable() override;
    void OnClick();
    // Disables (and maybe hides) the button of an owned product; nothing for a consumable one.
    void RefreshButton();

    const std::string& iapConfigId() const { return _iapConfigId; }
    const std::string& productId() const { return _productId; }

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    bool IsPurchased() const;
    bool IsConsumable() const;
    void UpdatePrice();
    void OnPurchasesRestored(const bool&) { RefreshButton(); }

    std::optional<ItemConfigData> _itemConfig;
    std::string _iapConfigId;
    std::string _productId;
    bool _registered = false;
    bool _hooked = false;
};

} // namespace fw
