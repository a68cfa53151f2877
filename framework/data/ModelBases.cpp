/*
 * Takes a model's listener off its sync signal on destruction, so the signal cannot call a
 * destroyed model; id 0 means none to remove.
 */
#include "framework/data/ConfigModelBase.h"
#include "framework/data/SharedStateModelBase.h"

namespace fw {

SharedStateModelBase::~SharedStateModelBase() {
    if (syncSharedStateSignal && syncListener_ != 0) {
        syncSharedStateSignal->RemoveListener(syncListener_);
    }
}

ConfigModelBase::~ConfigModelBase() {
    if (syncConfigsSignal && syncListener_ != 0) {
        syncConfigsSignal->RemoveListener(syncListener_);
    }
}

} // namespace fw
