#include "platform/messaging/InAppMessagingManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void InAppMessagingManager::set_Receiver(std::shared_ptr<InAppMessagingReceiver> receiver) {
    _receiver = std::move(receiver);
    sdk::NativeSdk::Current().Call("InAppMessagingManager", "set_Receiver",
                                   _receiver ? InAppMessagingReceiver::TypeName : "null");
}

void InAppMessagingManager::Initialize() {
    sdk::NativeSdk::Current().Call("InAppMessagingManager", "Initialize");
}

void InAppMessagingManager::OnConfigured() {
    sdk::NativeSdk::Current().Call("InAppMessagingManager", "OnConfigured");
}

} // namespace platform
