#pragma once
// The records of the store's billing: the billing agent's error codes, a purchase's outcome and
// the product it names. The framework's billing signals carry them; the platform's billing bridge
// (LMKBilling) fills them from the store's answers.

#include <cstdint>
#include <string>

namespace fw {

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

} // namespace fw
