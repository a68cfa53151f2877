/*
 * Passes the back key straight to the SDK and returns its answer unchanged, keeping no state of
 * its own.
 */
#include "platform/publishing/LpxCoreServices.h"

#include "platform/LMKCore.h"
#include "runtime/inject/TypeRegistry.h"

HF_REGISTER_BINDING_TYPE(fw::ILpxCoreServices, platform::LpxCoreServices, "ILpxCoreServices",
                         "LpxCoreServices");

namespace platform {

bool LpxCoreServices::OnBackPressed() {
    return LMKCore::OnBackPressed();
}

} // namespace platform
