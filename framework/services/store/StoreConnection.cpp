/*
 * Tests the engine's reachability and, when offline, builds a one-button dialog; the false answer
 * does not depend on that dialog, so with null dialogs the caller still learns that there is no
 * network.
 */
#include "framework/services/store/StoreConnection.h"

#include "runtime/engine/app/Application.h"

namespace fw {

bool StoreConnection::CheckOrShowPopup(const std::shared_ptr<IGeneralDialogService>& dialogs) {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        return true;
    }
    if (dialogs) {
        GeneralDialogData data;
        data.title = "";
        data.message = "No internet Connection";
        data.hasCloseButton = false;
        data.buttons.push_back(std::make_shared<BasicDialogButtonData>("OK"));
        dialogs->Show(data, true, false, false);
    }
    return false;
}

} // namespace fw
