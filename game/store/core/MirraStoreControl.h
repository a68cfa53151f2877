#pragma once
// MirraStoreControl: the studio store layer between the game and the framework's store. It knows
// every sellable item by its MirraStoreID, answers whether an item is owned (counting packs),
// gives price texts, starts purchases through the framework's StoreManager, keeps the no-ads
// setting in line with the owned no-ads items and announces changes with
// MirraStoreUpdateStateSignal. One control per engine world, found through Instance(); main thread
// only.

#include "framework/services/store/BuyItemResult.h"
#include "studio/core/singleton/GeneralSingleton.h"
#include "studio/core/store/MirraStoreID.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace game {

class MirraStoreControl : public studio::GeneralDefaultSingleton<MirraStoreControl> {
public:
    using MirraStoreID = studio::MirraStoreID;
    // Receives the purchase's outcome; none when the framework answered nothing.
    using DoneAction = std::function<void(const std::optional<fw::BuyItemResult>&)>;

    bool IsInitialised() const { return _isInitialised; }
    bool IsBillingAvailable();

    // Owned, with the settings' no-ads flag counting for NoAds.
    bool IsPurchased(MirraStoreID id) { return IsPurchased(id, true); }
    bool IsPurchased(MirraStoreID id, bool legacyNoAds);
    // Owned by itself, through a pack containing it, or (checkSlots) because every item of the
    // pack is owned; excludedIds ends cycles and is shared by the whole walk.
    bool IsPurchased(MirraStoreID id, std::set<MirraStoreID>& excludedIds, bool checkSlots);

    // Starts buying the item; doneAction (may be empty) hears the outcome before the owned state
    // and MirraStoreUpdateStateSignal change.
    void Purchase(MirraStoreID id, DoneAction doneAction);
    // As Purchase; startAction runs right before the request, only when it is really sent.
    void PurchaseWithAction(MirraStoreID id, std::function<void()> startAction, DoneAction doneAction);
    void Buy(MirraStoreID id, DoneAction doneAction) { Purchase(id, std::move(doneAction)); }

    std::string GetPriceString(MirraStoreID id, bool useISOCurrencySymbol = false);

    bool IsNoAds();
    bool IsAnyNoAdsItemPurchased();
    bool IsNboFeatureEnabled() const { return _isNboFeatureEnabled; }
    bool IsNboUnlocked() const { return !_unlockedNboItemIds.empty(); }

    void CancelPurchase(MirraStoreID id);
    bool IsManualRestoreAvailable() const { return false; }
    bool IsAutoRestoreInProgress() const { return false; }
    void RequestRestore() {}

    // Applies an owned state to an ownable item (a purchase, a restore, a store-confirmed revoke).
    void UpdateItemPurchaseState(MirraStoreID id, bool purchased);

private:
    bool _isInitialised = false;
    bool _isNboFeatureEnabled = false;
    std::set<MirraStoreID> _unlockedNboItemIds;
    std::set<MirraStoreID> _purchased;
};

} // namespace game
