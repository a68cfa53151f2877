/*
 * Adds the item's costs list to the wallet as a gain; an empty list changes and logs nothing.
 */
#include "framework/services/store/PurchaseCurrencyCommand.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void PurchaseCurrencyCommand::Execute() {
    if (itemConfigData.costs.empty()) {
        return;
    }
    engine::Debug::Log("PurchaseCurrencyCommand of " + itemConfigData.ToLogString());
    currencyStateModel->IncreaseCurrency(itemConfigData.costs);
}

} // namespace fw
