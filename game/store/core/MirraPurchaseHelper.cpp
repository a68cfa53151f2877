/*
 * Turns purchase results into one line of log text, with the item and transaction ids masked.
 */
#include "game/store/core/MirraPurchaseHelper.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"

namespace game {

std::string BillerErrorsName(platform::BillerErrors error) {
    switch (error) {
    case platform::BillerErrors::NO_ERROR:
        return "NO_ERROR";
    case platform::BillerErrors::UNKNOWN_ERROR:
        return "UNKNOWN_ERROR";
    case platform::BillerErrors::USER_CANCELLED:
        return "USER_CANCELLED";
    case platform::BillerErrors::ITEM_UNAVAILABLE:
        return "ITEM_UNAVAILABLE";
    case platform::BillerErrors::PURCHASE_TIMED_OUT:
        return "PURCHASE_TIMED_OUT";
    }
    // Reached only by a value outside the named cases, which is printed as its number: a value of
    // 42 gives "42".
    return std::to_string(static_cast<int>(error));
}

std::string MirraPurchaseHelper::Mask(const std::string& id) {
    // An empty id stays empty, so the log still shows that the id was missing rather than a mask.
    return id.empty() ? id : engine::SystemInfo::MaskSecret(id);
}

// An absent result gives "null", so the caller need not test it first. Both ids go through Mask;
// the result and error codes are printed in full.
std::string MirraPurchaseHelper::Output(const std::optional<platform::PurchaseIAPResult>& result) {
    if (!result) {
        return "null";
    }
    return base::Format("item id: {0}, result: {1}, error: {2}, transactionId: {3}",
                        Mask(result->purchasedItem.id), platform::PurchaseIAPResultCodeName(result->result),
                        BillerErrorsName(result->error), Mask(result->purchasedItem.transactionId));
}

} // namespace game
