#include "platform/RemoteConfigManager.h"

#include "runtime/sdk/NativeSdk.h"

HF_REGISTER_COMPONENT(platform::LMKConfigRequester)

namespace platform {

void RemoteConfigManager::set_Requester(LMKConfigRequester* requester) {
    _requester = requester;
    sdk::NativeSdk::Current().Call("RemoteConfigManager", "set_Requester",
                                   requester ? LMKConfigRequester::TypeName : "null");
}

} // namespace platform
