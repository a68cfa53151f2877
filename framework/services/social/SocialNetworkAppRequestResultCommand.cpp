/*
 * Wraps the injected result text in dialog data and shows it, or does nothing without a dialog
 * service.
 */
#include "framework/services/social/SocialNetworkAppRequestResultCommand.h"

namespace fw {

void SocialNetworkAppRequestResultCommand::ShowAppRequestDialog() {
    if (!generalDialog) {
        return;
    }
    GeneralDialogData data;
    data.title = "Notification";
    data.message = result;
    generalDialog->Show(data, true, false, false);
}

} // namespace fw
