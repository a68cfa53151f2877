#include "platform/messaging/DeepLinkListener.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void DeepLinkListener::Register() {
    sdk::NativeSdk::Current().Call("DeepLinkListener", "Register");
}

void DeepLinkListener::StartListen(std::shared_ptr<DeepLinkReceiver> receiver) {
    _receiver = std::move(receiver);
    sdk::NativeSdk::Current().Call("DeepLinkListener", "StartListen", _receiver ? DeepLinkReceiver::TypeName : "null");
}

} // namespace platform
