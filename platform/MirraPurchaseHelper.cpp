/*
 * Turns a purchase result into one log line, with the ids masked before they enter the text.
 */
#include "platform/MirraPurchaseHelper.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"

namespace platform {

std::string BillerErrorsName(fw::BillerErrors error) {
    return fw::BillerErrorsName(error);
}

std::string MirraPurchaseHelper::Mask(const std::string& id) {
    // An empty id skips the masking, so the log shows it as empty.
    return id.empty() ? id : engine::SystemInfo::MaskSecret(id);
}

std::string MirraPurchaseHelper::Output(const std::optional<fw::PurchaseIAPResult>& result) {
    // Tested first because everything below reads through the optional.
    if (!result) {
        return "null";
    }
    return base::Format("item id: {0}, result: {1}, error: {2}, transactionId: {3}",
                        Mask(result->purchasedItem.id), fw::PurchaseIAPResultCodeName(result->result),
                        fw::BillerErrorsName(result->error), Mask(result->purchasedItem.transactionId));
}

} // namespace platform
