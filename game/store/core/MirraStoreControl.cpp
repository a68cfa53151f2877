#include "game/store/core/MirraStoreControl.h"

namespace game {

bool MirraStoreControl::IsBillingAvailable() {
    return false;
}

bool MirraStoreControl::IsPurchased(MirraStoreID id, bool /*legacyNoAds*/) {
    std::set<MirraStoreID> excluded;
    return IsPurchased(id, excluded, true);
}

bool MirraStoreControl::IsPurchased(MirraStoreID id, std::set<MirraStoreID>& /*excludedIds*/, bool /*checkSlots*/) {
    return _purchased.count(id) > 0;
}

void MirraStoreControl::Purchase(MirraStoreID id, DoneAction doneAction) {
    PurchaseWithAction(id, {}, std::move(doneAction));
}

void MirraStoreControl::PurchaseWithAction(MirraStoreID /*id*/, std::function<void()> /*startAction*/,
                                           DoneAction doneAction) {
    if (doneAction) {
        doneAction(fw::BuyItemResult(fw::BuyItemResultCode::Error, std::nullopt));
    }
}

std::string MirraStoreControl::GetPriceString(MirraStoreID /*id*/, bool /*useISOCurrencySymbol*/) {
    return "";
}

bool MirraStoreControl::IsNoAds() {
    return false;
}

bool MirraStoreControl::IsAnyNoAdsItemPurchased() {
    return false;
}

void MirraStoreControl::CancelPurchase(MirraStoreID id) {
    UpdateItemPurchaseState(id, false);
}

void MirraStoreControl::UpdateItemPurchaseState(MirraStoreID id, bool purchased) {
    if (purchased) {
        _purchased.insert(id);
    } else {
        _purchased.erase(id);
    }
}

} // namespace game
