#include "platform/GoogleSignInManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void GoogleSignInManager::set_Service(std::shared_ptr<IGoogleSignInService> service) {
    _service = std::move(service);
    sdk::NativeSdk::Current().Call("GoogleSignInManager", "set_Service", _service ? _service->TypeName() : "null");
}

} // namespace platform
