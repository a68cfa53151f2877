#include "platform/services/HelpShiftService.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void HelpShiftService::Initialize() {
    if (initialized) {
        return;
    }
    sdk::NativeSdk::Current().Call("HelpShiftService", "Initialize");
    initialized = true;
}

void HelpShiftService::RequestForgetMe() {
    sdk::NativeSdk::Current().Call("HelpShiftService", "RequestForgetMe");
}

} // namespace platform
