#include "platform/services/ForceUpdateChecker.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void ForceUpdateChecker::set_Adapter(std::shared_ptr<ForceUpdateAdapter> value) {
    _Adapter = std::move(value);
    sdk::NativeSdk::Current().Call("ForceUpdateChecker", "set_Adapter", _Adapter ? ForceUpdateAdapter::TypeName : "null");
}

void ForceUpdateChecker::CheckUpdate(const IForceUpdateInfo& info, const std::function<void(bool mandatory)>& onEnd) {
    sdk::NativeSdk::Current().Call("ForceUpdateChecker", "CheckUpdate", info.MinimumVersion());
    if (onEnd) {
        onEnd(false);
    }
}

} // namespace platform
