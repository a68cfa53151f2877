#include "platform/services/EmbraceManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void EmbraceManager::StartSDK() {
    if (_started) {
        return;
    }
    _started = true;
    sdk::NativeSdk::Current().Call("EmbraceManager", "StartSDK");
}

} // namespace platform
