#pragma once
// The framework store: buys a configured item or item group with the wallet's currency or through
// in-app billing and answers the outcome as a promise that resolves exactly once. StoreManager
// implements it; the main context binds both keys to one instance.

#include "framework/services/store/BuyItemResult.h"
#include "runtime/async/Promise.h"

#include <string>

namespace fw {

class IStoreManager {
public:
    virtual ~IStoreManager() = default;
    // Resolved before it returns for a payment with currency; for an in-app purchase when the
    // purchase has been handled (or given up).
    virtual async::Promise<BuyItemResult> BuyItem(const std::string& itemId, CurrencyType currencyType) = 0;
    virtual async::Promise<BuyItemResult> BuyItemGroup(const std::string& itemGroupId) = 0;
    // True when an item the player does not own could be bought with the wallet as it is.
    virtual bool AnyItemAvailableToBuy(CurrencyType currencyType) = 0;
    virtual bool IsPurchaseInProgress() const = 0;
};

} // namespace fw
