#include "platform/ExtraInfoManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void ExtraInfoManager::RegisterHandler(std::shared_ptr<IExtraInfoHandler> handler) {
    if (!handler) {
        return;
    }
    sdk::NativeSdk::Current().Call("ExtraInfoManager", "RegisterHandler", handler->TypeName());
    _handlers.push_back(std::move(handler));
}

} // namespace platform
