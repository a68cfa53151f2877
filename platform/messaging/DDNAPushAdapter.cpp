#include "platform/messaging/DDNAPushAdapter.h"

#include "runtime/sdk/NativeSdk.h"

HF_REGISTER_COMPONENT(platform::DDNAPushAdapter)
HF_REGISTER_COMPONENT(platform::PromoReceiver)

namespace platform {

void DDNAPushAdapter::RegisterReceiver(PromoReceiver* receiver) {
    if (receiver == nullptr) {
        return;
    }
    _promoReceivers.emplace_back(receiver);
    sdk::NativeSdk::Current().Call("DDNAPushAdapter", "RegisterReceiver", PromoReceiver::TypeName);
}

void DDNAPushAdapter::RegisterReceiver(std::shared_ptr<DDNAPushReceiver> receiver) {
    if (!receiver) {
        return;
    }
    _receivers.push_back(std::move(receiver));
    sdk::NativeSdk::Current().Call("DDNAPushAdapter", "RegisterReceiver", DDNAPushReceiver::TypeName);
}

} // namespace platform
