#pragma once
// The connection check of the store's buttons: a purchase or a restore needs the internet, and
// without it the player sees the no-connection dialog instead. Reads the engine's reachability.
// Static helpers; main thread only.

#include "framework/services/KernelServices.h"

#include <memory>

namespace fw {

struct StoreConnection {
    // True when the device reports a network; otherwise shows the no-connection dialog through the
    // dialog service (when there is one) and answers false.
    static bool CheckOrShowPopup(const std::shared_ptr<IGeneralDialogService>& dialogs);
};

} // namespace fw
