/*
 * Adds the settings modal as overriding but not stacking, so a current modal goes to the
 * background until this one closes; without a manager it only logs.
 */
#include "framework/services/modality/OpenSettingCommand.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/services/modality/AppModalHandle.h"

namespace fw {

void OpenSettingCommand::Execute() {
    CoreLogger::LogDebug("OpenSettingCommand", "Execute");
    if (modalityManager) {
        modalityManager->Add(std::make_shared<AppModalHandle<>>(TemplatePath, IModalMaskType::Masked), true,
                             false);
    }
}

} // namespace fw
