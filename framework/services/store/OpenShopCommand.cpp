/*
 * Hands the modality manager a new handle for the shop modal and ends without waiting for it to
 * close.
 */
#include "framework/services/store/OpenShopCommand.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/services/modality/AppModalHandle.h"

namespace fw {

void OpenShopCommand::Execute() {
    CoreLogger::LogDebug("OpenShopCommand", "Execute");
    modalityManager->Add(std::make_shared<AppModalHandle<>>(std::string(ShopModal)), true, false);
}

} // namespace fw
