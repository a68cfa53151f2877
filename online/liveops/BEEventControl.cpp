#include "online/liveops/BEEventControl.h"

#include "runtime/sdk/NativeSdk.h"

namespace online {

void BEEventControl::Initialize() {
    sdk::NativeSdk::Current().Call("BEEventControl", "Initialize");
}

} // namespace online
