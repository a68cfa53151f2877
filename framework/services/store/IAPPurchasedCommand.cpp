#include "framework/services/store/IAPPurchasedCommand.h"

#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
} // namespace

void IAPPurchasedCommand::Refuse(platform::BillerErrors error) {
    Fail();
    platform::PurchaseIAPResult failed = purchaseResult;
    failed.result = platform::PurchaseIAPResultCode::Failed;
    failed.error = error;
    iapPurchaseDoneSignal->Dispatch(failed);
}

void IAPPurchasedCommand::Execute() {
    const std::string& productId = purchaseResult.purchasedItem.id;
    const std::string& transactionId = purchaseResult.purchasedItem.transactionId;
    Log("IAP id: " + productId);
    if (purchaseResult.result != platform::PurchaseIAPResultCode::Success) {
        Log("Purchase failed");
        if (productId.empty() || iapLedger->IsPending(productId)) {
            iapLedger->EndPurchase();
        }
        Fail();
        iapPurchaseDoneSignal->Dispatch(purchaseResult);
        return;
    }
    // A redelivered outcome, or one nobody can tell apart from a redelivery, grants nothing and
    // settles nothing: the purchase it belonged to was settled when it first arrived.
    if (transactionId.empty() ? !iapLedger->IsPending(productId) : iapLedger->IsProcessed(transactionId)) {
        engine::Debug::LogWarning(Tag() + ": not granting " + productId +
                                  (transactionId.empty()
                                       ? std::string(" - no transaction id and no purchase of it was started")
                                       : " - transaction " + engine::SystemInfo::MaskSecret(transactionId) +
                                             " was granted before"));
        Fail();
        return;
    }
    const IAPConfigData* iap = iapConfigModel->GetIAPByPurchaseId(productId);
    std::optional<ItemConfigData> item;
    if (iap != nullptr) {
        item = itemConfigModel->GetItemByIapConfigId(iap->id);
    }
    if (!item) {
        engine::Debug::LogError(Tag() + ": Could not find item config id for iap + " + productId);
        iapLedger->EndPurchase();
        Refuse(platform::BillerErrors::ITEM_UNAVAILABLE);
        return;
    }
    if (!transactionId.empty() && !iapLedger->MarkProcessed(transactionId)) {
        engine::Debug::LogError(Tag() + ": could not record transaction " +
                                engine::SystemInfo::MaskSecret(transactionId) + "; not granting " +
                                productId + " now");
        Refuse(platform::BillerErrors::UNKNOWN_ERROR);
        return;
    }
    if (iapLedger->IsPending(productId)) {
        iapLedger->EndPurchase();
    }
    const auto granted = collectGameElementsSignal->DispatchGrant({ItemConfigModel::ToGameElement(*item)});
    if (!granted.Granted()) {
        engine::Debug::LogError(Tag() + ": granting " + item->id + " failed (" + granted.failure + ")");
        if (!transactionId.empty()) {
            iapLedger->Forget(transactionId); // a redelivery may grant it
        }
        Refuse(platform::BillerErrors::UNKNOWN_ERROR);
        return;
    }
    CheckNoAds(*item);
    settingsStateModel->SetPromotionEligibility(true);
    iapPurchaseDoneSignal->Dispatch(purchaseResult);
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
