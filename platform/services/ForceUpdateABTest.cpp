#include "platform/services/ForceUpdateABTest.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void ForceUpdateABTest::RequestABTest() {
    sdk::NativeSdk::Current().Call("ForceUpdateABTest", "RequestABTest");
}

} // namespace platform
