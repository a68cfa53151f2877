/*
 * Each run asks the service afresh and, on a yes, passes a new masked handle to the modality
 * manager as overriding but not stacking.
 */
#include "framework/services/rateus/ShowRateUsCommand.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/services/modality/AppModalHandle.h"

namespace fw {

void ShowRateUsCommand::Execute() {
    CoreLogger::LogDebug("ShowRateUsCommand", "Execute");
    if (!rateUsService->ShouldShowRateUs()) {
        return;
    }
    auto handle = std::make_shared<AppModalHandle<>>("GamePopups/RateUsModal", IModalMaskType::Masked);
    modalityManager->Add(handle, true, false);
}

} // namespace fw
