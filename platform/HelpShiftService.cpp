/*
 * Passes the user's wish to be forgotten to the native SDK.
 */
#include "platform/HelpShiftService.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void HelpShiftService::RequestForgetMe() {
    sdk::NativeSdk::Current().Call("HelpShiftService", "RequestForgetMe");
}

} // namespace platform
