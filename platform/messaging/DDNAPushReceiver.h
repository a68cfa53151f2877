#pragma once
// DDNAPushReceiver: the last push receiver. It passes a payload whole to the extra-information
// manager with the source "pushNotification" (coupons, pages to open). Owned by the push adapter.

#include "platform/messaging/IDDNAPushReceiver.h"

namespace platform {

class DDNAPushReceiver : public IDDNAPushReceiver {
public:
    static constexpr const char* TypeName = "DDNAPushReceiver";
    static constexpr const char* SOURCE = "pushNotification";

    std::string ReceiverName() const override { return TypeName; }
    bool ReceivePush(const json::Tree& payload) override;
};

} // namespace platform
