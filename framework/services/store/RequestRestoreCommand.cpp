/*
 * Subscribes for one answer, retains the command and only then asks billing, so an answer that
 * comes during the call still finds both in place.
 */
#include "framework/services/store/RequestRestoreCommand.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

RequestRestoreCommand::~RequestRestoreCommand() {
    if (_listener != 0 && purchasedRestoredSignal) {
        purchasedRestoredSignal->RemoveListener(_listener);
    }
}

void RequestRestoreCommand::Execute() {
    std::weak_ptr<RequestRestoreCommand> weak =
        std::static_pointer_cast<RequestRestoreCommand>(shared_from_this());
    _listener = purchasedRestoredSignal->AddOnce([weak](const bool&) {
        if (auto self = weak.lock()) {
            // AddOnce has already spent the listener, so a zero id leaves the destructor nothing
            // to remove.
            self->_listener = 0;
            engine::Debug::Log("RequestRestoreCommand.OnPurchasesRestored : result");
            self->Release();
        }
    });
    engine::Debug::Log("RequestRestoreCommand.Execute - requesting restore");
    Retain();
    billingService->RestorePurchases();
}

} // namespace fw
