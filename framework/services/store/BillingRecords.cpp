/*
 * Turns the two billing enums into text with one switch each, falling back to the decimal number
 * for a value that has no enumerator.
 */
#include "framework/services/store/BillingRecords.h"

namespace fw {

std::string BillerErrorsName(BillerErrors error) {
    switch (error) {
    case BillerErrors::NO_ERROR:
        return "NO_ERROR";
    case BillerErrors::PURCHASING_UNAVAILABLE:
        return "PURCHASING_UNAVAILABLE";
    case BillerErrors::ATTEMPTING_TO_PURCHASE_PRODUCT_WITH_SAME_RECEIPT:
        return "ATTEMPTING_TO_PURCHASE_PRODUCT_WITH_SAME_RECEIPT";
    case BillerErrors::PAYMENT_DECLINED:
        return "PAYMENT_DECLINED";
    // ITEM_UNAVAILABLE shares this value, 4, so it prints as PRODUCT_UNAVAILABLE too; a case of
    // its own would be a duplicate label and not compile.
    case BillerErrors::PRODUCT_UNAVAILABLE:
        return "PRODUCT_UNAVAILABLE";
    case BillerErrors::USER_CANCELLED:
        return "USER_CANCELLED";
    case BillerErrors::APP_NOT_KNOWN:
        return "APP_NOT_KNOWN";
    case BillerErrors::NO_PRODUCTS_AVAILABLE:
        return "NO_PRODUCTS_AVAILABLE";
    case BillerErrors::UNKNOWN:
        return "UNKNOWN";
    case BillerErrors::PURCHASE_TIMED_OUT:
        return "PURCHASE_TIMED_OUT";
    }
    // Reached by a number cast to the enum that no case matches: 10 gives "10".
    return std::to_string(static_cast<int>(error));
}

std::string PurchaseIAPResultCodeName(PurchaseIAPResultCode code) {
    switch (code) {
    case PurchaseIAPResultCode::Success:
        return "Success";
    case PurchaseIAPResultCode::Cancelled:
        return "Cancelled";
    case PurchaseIAPResultCode::Failed:
        return "Failed";
    }
    return std::to_string(static_cast<int>(code));
}

} // namespace fw
