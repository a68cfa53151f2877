#include "platform/MirraPurchaseHelper.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"

namespace game {

std::string BillerErrorsName(platform::BillerErrors error) {
    return platform::BillerErrorsName(error);
}

std::string MirraPurchaseHelper::Mask(const std::string& id) {
    return id.empty() ? id : engine::SystemInfo::MaskSecret(id);
}

std::string MirraPurchaseHelper::Output(const std::optional<platform::PurchaseIAPResult>& result) {
    if (!result) {
        return "null";
    }
    return base::Format("item id: {0}, result: {1}, error: {2}, transactionId: {3}",
                        Mask(result->purchasedItem.id), platform::PurchaseIAPResultCodeName(result->result),
                        game::BillerErrorsName(result->error), Mask(result->purchasedItem.transactionId));
}

} // namespace game
