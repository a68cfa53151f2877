#pragma once
// OfferPurchase: how an offer's popup and its store tile start buying their pack: the shop click
// event, the owned check, then the store control's purchase, whose answer reaches the view's
// OnPurchaseResult while the view lives.

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Ref.h"

#include <optional>

namespace game {

// The purchase answered a bought product.
inline bool IsOfferPurchaseSuccess(const std::optional<fw::BuyItemResult>& result) {
    return result && result->purchaseIAPResult &&
           result->purchaseIAPResult->result == fw::PurchaseIAPResultCode::Success;
}

// False when nothing was started (the pack is owned already).
template <class View> bool StartOfferPurchase(View* view, studio::MirraStoreID id) {
    game::GameDDNAShopClickData::LunchDDNA(id == studio::MirraStoreID::SpecialOffer
                                                    ? SpecialOfferControl::kSpecialOfferRow
                                                    : SpecialOfferControl::kStarterPackRow);
    if (MirraStoreControl::Instance()->IsPurchased(id)) {
        engine::Debug::LogWarning("Is Already Buy Item");
        return false;
    }
    engine::Ref<View> self(view);
    MirraStoreControl::Instance()->Purchase(id, [self](const std::optional<fw::BuyItemResult>& result) {
        if (View* alive = self.get()) {
            alive->OnPurchaseResult(result);
        }
    });
    return true;
}

} // namespace game
