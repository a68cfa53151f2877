#pragma once
// BillingDelegate: the receiver of the billing service's messages. The billing agent talks to the store
// in-process, so the SDK sends none today; any message is logged. A component on "LMPluginsGameObject", added
// by LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class BillingDelegate : public LMKReceiver {
    HF_COMPONENT(BillingDelegate, "platform::BillingDelegate")
public:
    BillingDelegate() = default;
    BillingDelegate(const BillingDelegate& other) = default;
    std::string ReceiverName() const override { return "BillingDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
