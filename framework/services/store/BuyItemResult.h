#pragma once
// The outcome of one buy request of the framework store (StoreManager): its result code and, when
// an in-app purchase took place, the billing outcome. Also how an item is to be paid for. Values.

#include "framework/services/store/BillingRecords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fw {

// HardCurrency: an in-app purchase with real money.
enum class CurrencyType : std::int32_t { AutoDetect = 0, VirtualCurrency = 1, HardCurrency = 2 };

enum class BuyItemResultCode : std::int32_t {
    Success = 0,
    RestrictionsNotMet = 1,
    InsufficientCurrency = 2,
    InAppPurchaseFailed = 3,
    Error = 4,
};

// "Success", "RestrictionsNotMet", ..., or the number.
std::string BuyItemResultCodeName(BuyItemResultCode code);
std::string CurrencyTypeName(CurrencyType type);

struct BuyItemResult {
    BuyItemResultCode resultCode = BuyItemResultCode::Success;
    std::optional<fw::PurchaseIAPResult> purchaseIAPResult;

    BuyItemResult() = default;
    BuyItemResult(BuyItemResultCode code, std::optional<fw::PurchaseIAPResult> iapResult)
        : resultCode(code), purchaseIAPResult(std::move(iapResult)) {}
};

} // namespace fw
