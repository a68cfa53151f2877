#pragma once
// IAPPurchasedCommand: grants what a purchase bought (PurchasedIAPSignal) and reports it done
// (IAPPurchaseDoneSignal). A bought outcome is granted once per store transaction: it is recorded
// delivered in the purchase ledger first, and its grant (the item's collection here and whatever
// the done signal's listeners grant) is saved in one commit with the ledger's granted mark; only
// then is the store told to consume it. A redelivered granted transaction grants nothing. An
// outcome without transaction id is granted only when it names the product the player is buying.
// A product the configuration does not sell, or that no store item of the game sells (the ledger's
// SellsProduct, which the game registers), is refused and reported done as failed, so the buyer's
// promise settles; nothing is granted and its transaction stays delivered and unconsumed for a
// later start. So is a purchase whose grant a listener refused (IAPLedgerStateModel::RefuseGrant) or
// whose commit failed; the records the grant changed are then put back in memory. The price item of a pack
// (its group's PackCost item) is granted with the pack's other items, in the same commit. A no-ads product
// switches adverts off. Owned by its command run.

#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/ItemGroupConfigModel.h"
#include "framework/data/ProgressStateModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "runtime/inject/OptionalInject.h"

#include <memory>
#include <vector>

namespace fw {

class IAPPurchasedCommand : public GameCommand {
    HF_INJECTABLE(IAPPurchasedCommand, GameCommand);

public:
    HF_INJECT(fw::PurchaseIAPResult, purchaseResult);
    HF_INJECT(std::shared_ptr<ItemConfigModel>, itemConfigModel);
    HF_INJECT(std::shared_ptr<SettingsStateModel>, settingsStateModel);
    HF_INJECT(std::shared_ptr<IAPConfigModel>, iapConfigModel);
    HF_INJECT(std::shared_ptr<fw::IBannerAds>, bannerAds);
    HF_INJECT(std::shared_ptr<CollectGameElementsSignal>, collectGameElementsSignal);
    HF_INJECT(std::shared_ptr<IAPPurchaseDoneSignal>, iapPurchaseDoneSignal);
    HF_INJECT(std::shared_ptr<IAPLedgerStateModel>, iapLedger);
    HF_INJECT_OPTIONAL(std::shared_ptr<ItemGroupConfigModel>, itemGroupConfigModel);
    // The framework's records a grant changes, put back in memory when its commit fails.
    HF_INJECT_OPTIONAL(std::shared_ptr<CurrencyStateModel>, currencyStateModel);
    HF_INJECT_OPTIONAL(std::shared_ptr<InventoryStateModel>, inventoryStateModel);
    HF_INJECT_OPTIONAL(std::shared_ptr<ProgressStateModel>, progressStateModel);

    void Execute() override;

private:
    // Marks the command failed and reports the outcome done with a failing code.
    void Refuse(fw::BillerErrors error);
    // A failure the store calls a duplicate transaction: when the ledger holds the transaction as
    // delivered and not granted, the purchase becomes that delivery again (its grant is retried).
    void RetryDuplicateTransaction();
    void CheckNoAds(const ItemConfigData& item);
    // What the bought item grants: the item itself and, for the price item of a pack, the pack's
    // other items.
    std::vector<GameElementData> Granted(const ItemConfigData& item) const;
};

} // namespace fw
