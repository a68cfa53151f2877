#pragma once
// StoreManager: the framework store's one entry for buying a configured item or item group. It
// decides how an item is paid for (the wallet's currency, or an in-app purchase handed to billing
// through RequestPurchaseInAppItemSignal), checks the item's restrictions, takes the price, grants
// the item through CollectGameElementsSignal and answers a promise of the outcome that resolves
// exactly once. A payment with currency takes the price and grants what it buys (a pack's price
// item with the pack's contents) in one commit, and takes nothing when the grant cannot be made; a
// pack bought with money gets its contents from the purchase command, with the purchase's grant. An
// upgrade bought with currency switches the step in use in that same commit.
// At most one in-app purchase runs at a time; each buy request keeps its own state, the manager
// none. A cross-context singleton (bound under IStoreManager and StoreManager); main thread only.

#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/ItemGroupConfigModel.h"
#include "framework/services/KernelServices.h"
#include "framework/services/RestrictionVerifier.h"
#include "framework/services/RewardModels.h"
#include "framework/services/RewardService.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IStoreManager.h"
#include "runtime/inject/Injectable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class StoreManager : public IStoreManager {
    HF_INJECTABLE(StoreManager);

public:
    static constexpr const char* Tag = "StoreManager";

    HF_INJECT(std::shared_ptr<IAPConfigModel>, iapConfigModel);
    HF_INJECT(std::shared_ptr<ItemConfigModel>, itemConfigModel);
    HF_INJECT(std::shared_ptr<ItemGroupConfigModel>, itemGroupConfigModel);
    HF_INJECT(std::shared_ptr<InventoryStateModel>, inventoryStateModel);
    HF_INJECT(std::shared_ptr<CurrencyStateModel>, currencyStateModel);
    HF_INJECT(std::shared_ptr<RewardConfigModel>, rewardConfigModel);
    HF_INJECT(std::shared_ptr<RestrictionVerifier>, restrictionVerifier);
    HF_INJECT(std::shared_ptr<IBillingService>, billingService);
    HF_INJECT(std::shared_ptr<RequestPurchaseInAppItemSignal>, requestPurchaseInAppItemSignal);
    HF_INJECT(std::shared_ptr<CollectGameElementsSignal>, collectGameElementsSignal);
    HF_INJECT(std::shared_ptr<IAPPurchaseDoneSignal>, iapPurchaseDoneSignal);
    HF_INJECT(std::shared_ptr<RewardItemBoughtSignal>, rewardItemBoughtSignal);

    async::Promise<BuyItemResult> BuyItem(const std::string& itemId, CurrencyType currencyType) override;
    async::Promise<BuyItemResult> BuyItemGroup(const std::string& itemGroupId) override;
    bool AnyItemAvailableToBuy(CurrencyType currencyType) override;
    bool IsPurchaseInProgress() const override;

    // The wallet key a currency type stands for ("soft", "hard"); "" for AutoDetect.
    static std::string CurrencyKey(CurrencyType currencyType);

private:
    // Pays with the wallet; `packContents` are granted with the item (a pack's price item), and
    // `alsoWrite` (changes of the inventory that the item is bought for) runs in the same commit.
    BuyItemResult BuyItemWithVC(const ItemConfigData& item,
                                const std::vector<GameElementData>& packContents = {},
                                const std::function<bool()>& alsoWrite = {});
    BuyItemResult BuyItemByCostArray(const std::string& itemId, const std::vector<GameElementData>& costs,
                                     const std::vector<GameElementData>& packContents,
                                     const std::function<bool()>& alsoWrite);
    // Takes the price, grants the elements and runs `alsoWrite` (none: nothing) in one commit;
    // false, with the wallet and the inventory as they were (in memory and stored), when any of it
    // could not be done or saved.
    bool PayAndGrant(const std::vector<GameElementData>& costs, const std::vector<GameElementData>& elements,
                     const std::function<bool()>& alsoWrite, std::string& failure);
    void BuyItemByIAP(const ItemConfigData& item, const async::Promise<BuyItemResult>& promise);
    async::Promise<BuyItemResult> BuyItemPack(const ItemGroupConfigData& group);
    async::Promise<BuyItemResult> BuyUpgrade(const ItemGroupConfigData& group);
    bool HasSufficientCurrencyForItem(const ItemConfigData& item);
    void Log(const std::string& message) const;
    void LogError(const std::string& message) const;
};

} // namespace fw
