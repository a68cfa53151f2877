#include "online/contest/BaaSMPBridge.h"

#include "runtime/sdk/NativeSdk.h"

HF_REGISTER_COMPONENT(online::BaaSMPBridge)

namespace online {

void BaaSMPBridge::Initialize() {
    sdk::NativeSdk::Current().Call("BaaSMPBridge", "Initialize");
}

} // namespace online
