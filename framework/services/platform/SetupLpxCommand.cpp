/*
 * Retains the command until the initializer's promise resolves, which holds the start chain.
 */
#include "framework/services/platform/SetupLpxCommand.h"

namespace fw {

void SetupLpxCommand::Execute() {
    Log("Execute");
    Retain();
    auto self = shared_from_this();
    lpxCoreInitializer->Init().Then([self] { self->Release(); });
}

} // namespace fw
