#pragma once
// LMKBilling: the billing bridge of the publisher SDK: buying and restoring store products, what
// the store says of a product (owned, consumable, price), and the three events through which the
// outcomes arrive (billing ready, a purchase's outcome, a restore's outcome). Static; answered by
// the billing stand-in of the running engine's world (runtime/sdk/BillingSdk.h). A bought outcome
// whose receipt does not verify is refused here: logged and reported as failed, so nothing grants
// or consumes it. The bridge's records (PurchaseIAPResult and its codes) live here too. Main thread
// only.

#include "runtime/base/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The billing agent's error codes; NO_ERROR means ready, or a purchase without error. The last
// four are the framework's own (a cancelled purchase, a product its configuration does not know, an
// answer that never came), kept apart from the agent's numbers.
enum class BillerErrors : std::int32_t {
    NO_ERROR = 0,
    PURCHASING_UNAVAILABLE = 1,
    ATTEMPTING_TO_PURCHASE_PRODUCT_WITH_SAME_RECEIPT = 2,
    PAYMENT_DECLINED = 3,
    PRODUCT_UNAVAILABLE = 4,
    APP_NOT_KNOWN = 6,
    NO_PRODUCTS_AVAILABLE = 7,
    UNKNOWN = 8,
    UNKNOWN_ERROR = UNKNOWN,
    ITEM_UNAVAILABLE = PRODUCT_UNAVAILABLE,
    USER_CANCELLED = 5,
    PURCHASE_TIMED_OUT = 9,
};

// The enumerator's name ("PAYMENT_DECLINED"), or the number.
std::string BillerErrorsName(BillerErrors error);

enum class PurchaseIAPResultCode : std::int32_t { Success = 0, Cancelled = 1, Failed = 2 };

// "Success", "Cancelled", "Failed", or the number.
std::string PurchaseIAPResultCodeName(PurchaseIAPResultCode code);

// The store's product as a purchase names it.
struct InAppPurchasableItem {
    std::string id; // the store product id
    std::string transactionId;
    std::string receipt; // the store's signature of the purchase (bought outcomes)
    std::string mainId;
    std::string name;
    std::string description;
    std::string localizedPrice;
    std::string currency;
    bool isSubscription = false;
};

// The outcome of one purchase. A cancelled or failed purchase may name no product. A failure the
// store calls a duplicate transaction is Failed with NO_ERROR and carries that transaction's id.
struct PurchaseIAPResult {
    InAppPurchasableItem purchasedItem;
    PurchaseIAPResultCode result = PurchaseIAPResultCode::Success;
    BillerErrors error = BillerErrors::NO_ERROR;
};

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
    static bool VerifyReceipt(const InAppPurchasableItem& item);
    // The billing agent's initialised flag; raises sdk::SdkError when the agent cannot be read.
    static bool ReadBillingInitialisedFlag();

    static base::Event<BillerErrors>& OnBillingInitEvent();
    static base::Event<PurchaseIAPResult>& OnItemPurchasedEvent();
    static base::Event<bool>& OnPurchasesRestoredEvent();
};

} // namespace platform
