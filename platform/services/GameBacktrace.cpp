#include "platform/services/GameBacktrace.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void GameBacktrace::StartUp() {
    sdk::NativeSdk::Current().Call("GameBacktrace", "StartUp");
}

} // namespace platform
