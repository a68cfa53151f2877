#include "platform/notifications/NotificationManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void NotificationManager::set_Adapter(std::shared_ptr<GameNotificationAdapter> value) {
    _Adapter = std::move(value);
    sdk::NativeSdk::Current().Call("NotificationManager", "set_Adapter", _Adapter ? GameNotificationAdapter::TypeName : "null");
}

void NotificationManager::Initialize() {
    sdk::NativeSdk::Current().Call("NotificationManager", "Initialize");
}

} // namespace platform
