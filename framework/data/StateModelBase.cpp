/*
 * Ends the sync subscription on destruction, because the listener StateModel registers captures
 * the model's pointer.
 */
#include "framework/data/StateModelBase.h"

namespace fw {

StateModelBase::~StateModelBase() {
    if (syncStateSignal && syncListener_ != 0) {
        syncStateSignal->RemoveListener(syncListener_);
    }
}

} // namespace fw
