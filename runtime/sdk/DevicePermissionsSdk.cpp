/*
 * Records each permission request and answers it from the set of granted names, so asking never
 * changes what is granted.
 */
#include "runtime/sdk/DevicePermissionsSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

DevicePermissionsSdk& DevicePermissionsSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<DevicePermissionsSdk>();
    }
    static DevicePermissionsSdk fallback;
    return fallback;
}

bool DevicePermissionsSdk::Request(const std::string& permission) {
    requests_.push_back(permission);
    return granted_.count(permission) > 0;
}

} // namespace sdk
