#pragma once
// MirraPurchaseHelper: the one-line text of a billing outcome for purchase logs. Transaction and
// product ids are masked to their first and last 4 characters. Static.

#include "platform/LMKBilling.h"

#include <optional>
#include <string>

namespace platform {

class MirraPurchaseHelper {
public:
    // "null" without a result, else "item id: {0}, result: {1}, error: {2}, transactionId: {3}".
    static std::string Output(const std::optional<fw::PurchaseIAPResult>& result);
    // The id with only its first and last 4 characters shown; "" stays "".
    static std::string Mask(const std::string& id);
};

// "NO_ERROR", "USER_CANCELLED", ..., or the number.
std::string BillerErrorsName(fw::BillerErrors error);

} // namespace platform
