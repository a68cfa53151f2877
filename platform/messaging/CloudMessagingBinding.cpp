#include "platform/messaging/CloudMessagingBinding.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void CloudMessagingBinding::Initialize() {
    sdk::NativeSdk::Current().Call("CloudMessagingBinding", "Initialize");
}

void CloudMessagingBinding::OnConfigured() {
    sdk::NativeSdk::Current().Call("CloudMessagingBinding", "OnConfigured");
}

} // namespace platform
