#pragma once
// LMKBilling: the billing bridge of the publisher SDK: buying and restoring store products, what
// the store says of a product (owned, consumable, price), and the three events through which the
// outcomes arrive (billing ready, a purchase's outcome, a restore's outcome). Static; answered by
// the billing stand-in of the running engine's world (runtime/sdk/BillingSdk.h). A bought outcome
// whose receipt does not verify is refused here: logged and reported as failed, so nothing grants
// or consumes it. The bridge's records (PurchaseIAPResult and its codes) are the framework's
// (BillingRecords.h). Main thread only.

#include "framework/services/store/BillingRecords.h"
#include "runtime/base/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class LMKBilling {
public:
    // Creates the billing agent's bridge (set-up calls it once): from then on the store's outcomes
    // reach the events below.
    static void InitBillingAgent();
    // Starts buying the product; the outcome arrives through OnItemPurchasedEvent. The completion
    // action is not called (the framework passes none).
    static void PurchaseItem(const std::string& productId, std::function<void()> onComplete = {});
    // Starts restoring; the outcome arrives through OnPurchasesRestoredEvent.
    static void RestorePurchases(std::function<void()> onComplete = {});
    // The store holds the product's purchase (a non-consumable it has not refunded). The bought list
    // kept under "LPXBillingIAPs" is still written (each id once) but answers nothing: a hand-edited
    // list owns nothing and a refund the store confirms revokes.
    static bool IsPurchased(const std::string& productId);
    static constexpr const char* kPurchasedListKey = "LPXBillingIAPs";
    static bool IsConsumable(const std::string& productId);
    // The publisher's product configuration lists the product, as a whole id, as removing ads.
    static bool IsNoAdsItem(const std::string& productId);
    // Gives the agent the products that remove ads (the game's configuration rows that say so).
    static void SetNoAdsProductIds(const std::vector<std::string>& productIds);
    static std::string GetLocalizedPriceString(const std::string& productId);
    static std::string GetISOCurrencySymbol(const std::string& productId);
    static double GetPriceInLocalCurrency(const std::string& productId);
    static void ClearTransactions();
    // Tells the store the purchase was granted (consumes a consumable, acknowledges the rest); call
    // only after the grant was saved. False when the store holds no such unconsumed purchase.
    static bool ConsumePurchase(const std::string& productId, const std::string& transactionId);
    // The receipt is the store's signature of this product and transaction. Outside a development
    // build with no receipt key set ("HF_BILLING_RECEIPT_KEY") nothing verifies (logged once).
    static bool VerifyReceipt(const fw::InAppPurchasableItem& item);
    // The billing agent's initialised flag; raises sdk::SdkError when the agent cannot be read.
    static bool ReadBillingInitialisedFlag();

    static base::Event<fw::BillerErrors>& OnBillingInitEvent();
    static base::Event<fw::PurchaseIAPResult>& OnItemPurchasedEvent();
    static base::Event<bool>& OnPurchasesRestoredEvent();
};

} // namespace platform
