#include "platform/messaging/DDNAPushManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void DDNAPushManager::Initialize() {
    sdk::NativeSdk::Current().Call("DDNAPushManager", "Initialize");
}

void DDNAPushManager::set_Adapter(DDNAPushAdapter* adapter) {
    _adapter = adapter;
    sdk::NativeSdk::Current().Call("DDNAPushManager", "set_Adapter", adapter ? DDNAPushAdapter::TypeName : "null");
}

void DDNAPushManager::RegisterForPush() {
    if (_registered) {
        return;
    }
    _registered = true;
    sdk::NativeSdk::Current().Call("DDNAPushManager", "RegisterForPush");
}

} // namespace platform
