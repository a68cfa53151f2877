#include "framework/services/store/IAPPurchasedCommand.h"

#include "framework/data/LooseCommit.h"
#include "framework/services/platform/PlatformBridges.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>

namespace fw {

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Without the store's bridge nothing verifies, so nothing is granted.
bool VerifyReceipt(const fw::InAppPurchasableItem& item) {
    IBillingBridge* billing = base::Provided<IBillingBridge>::Get();
    if (billing == nullptr) {
        engine::Debug::LogError("IAPPurchasedCommand: no billing bridge; the receipt is not verified");
        return false;
    }
    return billing->VerifyReceipt(item);
}

void ConsumePurchase(const std::string& productId, const std::string& transactionId) {
    if (IBillingBridge* billing = base::Provided<IBillingBridge>::Get()) {
        billing->ConsumePurchase(productId, transactionId);
        return;
    }
    engine::Debug::LogWarning("IAPPurchasedCommand: no billing bridge; the store is not told of the grant");
}

// Puts the model's record back as it is now when called; nothing for a model not bound.
template <class Model> std::function<void()> KeepRecord(const std::shared_ptr<Model>& model) {
    if (!model) {
        return [] {};
    }
    return [model, before = model->SnapshotRecord()] { model->RestoreRecord(before); };
}
} // namespace

void IAPPurchasedCommand::Refuse(fw::BillerErrors error) {
    Fail();
    fw::PurchaseIAPResult failed = purchaseResult;
    failed.result = fw::PurchaseIAPResultCode::Failed;
    failed.error = error;
    iapPurchaseDoneSignal->Dispatch(failed);
}

void IAPPurchasedCommand::RetryDuplicateTransaction() {
    const std::string transactionId = purchaseResult.purchasedItem.transactionId;
    const std::string masked = engine::SystemInfo::MaskSecret(transactionId);
    const IAPDeliveredEntry* entry = iapLedger->Delivered(transactionId);
    if (entry == nullptr || iapLedger->IsGranted(transactionId)) {
        Log("duplicate transaction " + masked + ": nothing owed for it");
        return;
    }
    fw::InAppPurchasableItem item;
    item.id = entry->productId;
    item.transactionId = transactionId;
    item.receipt = entry->receipt;
    if (!VerifyReceipt(item)) {
        engine::Debug::LogError(Tag() + ": duplicate transaction " + masked +
                                " is delivered but its kept receipt does not verify; not granted");
        return;
    }
    // The store says it handled the transaction, and the ledger holds it as delivered and not
    // granted: the grant the ledger owes is retried as at a start.
    Log("duplicate transaction " + masked + " is delivered, not granted: retrying its grant");
    purchaseResult.purchasedItem = item;
    purchaseResult.result = fw::PurchaseIAPResultCode::Success;
    purchaseResult.error = fw::BillerErrors::NO_ERROR;
}

void IAPPurchasedCommand::Execute() {
    if (purchaseResult.result == fw::PurchaseIAPResultCode::Failed &&
        purchaseResult.error == fw::BillerErrors::NO_ERROR &&
        !purchaseResult.purchasedItem.transactionId.empty()) {
        RetryDuplicateTransaction();
    }
    const std::string& productId = purchaseResult.purchasedItem.id;
    const std::string& transactionId = purchaseResult.purchasedItem.transactionId;
    // Purchase logs name products and transactions by their first and last four characters only.
    const std::string maskedProduct = engine::SystemInfo::MaskSecret(productId);
    Log("IAP id: " + maskedProduct);
    if (purchaseResult.result != fw::PurchaseIAPResultCode::Success) {
        Log("Purchase failed");
        const LooseCommit unpaid("a press the store did not sell is dropped; nothing was paid or granted");
        if (productId.empty() || iapLedger->IsInProgress(productId)) {
            iapLedger->DropPending(productId.empty() ? iapLedger->InProgressProductId() : productId);
            iapLedger->EndPurchase();
        } else {
            iapLedger->DropPending(productId);
        }
        Fail();
        iapPurchaseDoneSignal->Dispatch(purchaseResult);
        return;
    }
    const std::string maskedTransaction = engine::SystemInfo::MaskSecret(transactionId);
    if (transactionId.empty() && !iapLedger->IsInProgress(productId)) {
        engine::Debug::LogWarning(Tag() + ": not granting " + maskedProduct +
                                  " - no transaction id and no purchase of it was started");
        Fail();
        return;
    }
    // A granted transaction grants nothing again; the store is told once more that it was granted,
    // since a stop right after the grant's save can have kept that from it.
    if (iapLedger->IsGranted(transactionId)) {
        engine::Debug::LogWarning(Tag() + ": not granting " + maskedProduct + " - transaction " + maskedTransaction +
                                  " was granted before");
        ConsumePurchase(productId, transactionId);
        Fail();
        return;
    }
    const IAPConfigData* iap = iapConfigModel->GetIAPByPurchaseId(productId);
    std::optional<ItemConfigData> item;
    if (iap != nullptr) {
        item = itemConfigModel->GetItemByIapConfigId(iap->id);
    }
    const bool sold = item && iapLedger->SellsProduct(productId);
    if (!sold) {
        if (!item) {
            engine::Debug::LogError(Tag() + ": Could not find item config id for iap + " + maskedProduct);
        } else {
            // The framework knows the product, but no store item of the game sells it: granting the
            // framework's item alone would take the money for nothing the player sees.
            engine::Debug::LogError(Tag() + ": no store item sells " + maskedProduct + "; nothing granted");
        }
        // Paid for but not known here: it stays delivered and unconsumed, so the store hands it in
        // again at a later start, when the configuration may know it.
        const LooseCommit unsold(
            "a delivery no item sells is kept on file, unconsumed, to be granted at a later "
            "start; nothing is granted");
        if (!transactionId.empty() && iapLedger->RecordDelivered(transactionId, productId,
                                                                  purchaseResult.purchasedItem.receipt)) {
            engine::Debug::LogError(Tag() + ": transaction " + maskedTransaction +
                                    " is kept delivered, unconsumed, to be granted at a later start");
        }
        iapLedger->EndPurchase();
        Refuse(fw::BillerErrors::ITEM_UNAVAILABLE);
        return;
    }
    bool noted = true;
    if (!transactionId.empty()) {
        const LooseCommit delivered(
            "the store's delivery is noted before its grant, its own commit, so that a kill "
            "between them grants it at the next start; nothing is granted yet");
        noted = iapLedger->RecordDelivered(transactionId, productId, purchaseResult.purchasedItem.receipt);
    }
    if (!noted) {
        engine::Debug::LogError(Tag() + ": could not record transaction " + maskedTransaction +
                                "; not granting " + maskedProduct + " now");
        Refuse(fw::BillerErrors::UNKNOWN_ERROR);
        return;
    }
    if (!transactionId.empty() && iapLedger->IsInProgress(productId)) {
        iapLedger->EndPurchase();
    }
    std::string failure;
    // Everything the purchase grants, here and in the listeners of the done signal (the game's
    // grants), is saved in one commit with the ledger's granted mark.
    auto grant = [&] {
        const auto granted = collectGameElementsSignal->DispatchGrant(Granted(*item));
        if (!granted.Granted()) {
            failure = granted.failure;
            return false;
        }
        // A bought upgrade step is put in use with its grant (also one delivered at a later start).
        if (itemGroupConfigModel && !itemGroupConfigModel->UseFurthestOwnedSteps(item->id)) {
            failure = "the bought step could not be put in use";
            return false;
        }
        CheckNoAds(*item);
        settingsStateModel->SetPromotionEligibility(true);
        iapLedger->TakeGrantRefusal();
        iapPurchaseDoneSignal->Dispatch(purchaseResult);
        // A listener that cannot grant what was bought fails the whole grant.
        if (std::string refusal = iapLedger->TakeGrantRefusal(); !refusal.empty()) {
            failure = refusal;
            return false;
        }
        return true;
    };
    // What the game shows and sends for the grant runs only once the grant is stored.
    iapLedger->TakeAfterGrant();
    const auto afterGrant = [this](bool stored) {
        for (const auto& effect : iapLedger->TakeAfterGrant()) {
            if (stored) {
                effect();
            }
        }
    };
    const std::function<void()> undo[] = {KeepRecord(currencyStateModel), KeepRecord(inventoryStateModel),
                                          KeepRecord(progressStateModel), KeepRecord(settingsStateModel)};
    if (transactionId.empty()) {
        // With no transaction to mark, the press it answers is taken in the grant's commit.
        const bool granted = iapLedger->GrantUntracked(productId, grant);
        afterGrant(granted);
        if (!granted) {
            for (const auto& restore : undo) {
                restore();
            }
            engine::Debug::LogError(Tag() + ": granting " + item->id + " failed (" + failure + ")");
            Refuse(fw::BillerErrors::UNKNOWN_ERROR);
        }
        return;
    }
    const bool stored = iapLedger->GrantTogether(transactionId, grant);
    afterGrant(stored);
    if (!stored) {
        // Nothing of the grant reached the file: the framework's records in memory go back to it, so
        // that no later save writes a grant whose transaction is still delivered.
        for (const auto& restore : undo) {
            restore();
        }
        engine::Debug::LogError(Tag() + ": granting " + item->id + " failed (" +
                                (failure.empty() ? std::string("not saved") : failure) +
                                "); transaction " + maskedTransaction + " stays delivered");
        Refuse(fw::BillerErrors::UNKNOWN_ERROR);
        return;
    }
    ConsumePurchase(productId, transactionId);
}

std::vector<GameElementData> IAPPurchasedCommand::Granted(const ItemConfigData& item) const {
    std::vector<GameElementData> granted{ItemConfigModel::ToGameElement(item)};
    if (item.itemType != ItemType::PackCost || !itemGroupConfigModel) {
        return granted;
    }
    for (const ItemGroupConfigData& group : itemGroupConfigModel->GetAllGroups()) {
        if (group.type != ItemGroupConfigType::Pack ||
            std::find(group.items.begin(), group.items.end(), item.id) == group.items.end()) {
            continue;
        }
        for (const std::string& id : group.items) {
            const std::optional<ItemConfigData> content = itemConfigModel->GetItem(id);
            if (content && content->itemType != ItemType::PackCost) {
                granted.push_back(ItemConfigModel::ToGameElement(*content));
            }
        }
        break; // a price item prices one pack
    }
    return granted;
}

void IAPPurchasedCommand::CheckNoAds(const ItemConfigData& item) {
    const bool itemHasIAP = !item.iapConfigId.empty();
    const auto config = itemConfigModel->GetIAPConfigData(item.id);
    const bool isNoAdsIAP = config.has_value() && config->noAdsIap;
    Log(std::string("DidPurchaseNoAds - itemHasIAP:") + TrueFalse(itemHasIAP) +
        ", isNoAdsIAP:" + TrueFalse(isNoAdsIAP));
    if (itemHasIAP && isNoAdsIAP) {
        Log("PurchaseNoAdsCommand of " + item.ToLogString());
        settingsStateModel->SetNoAds(true);
        if (bannerAds) {
            bannerAds->Hide();
        }
    }
}

} // namespace fw
