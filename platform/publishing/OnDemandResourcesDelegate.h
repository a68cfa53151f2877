#pragma once
// OnDemandResourcesDelegate: the receiver of the on-demand resource messages (a bundle installed or failed).
// No download waits on them in this build; they are logged. A component on "LMPluginsGameObject", added by
// LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class OnDemandResourcesDelegate : public LMKReceiver {
    HF_COMPONENT(OnDemandResourcesDelegate, "platform::OnDemandResourcesDelegate")
public:
    OnDemandResourcesDelegate() = default;
    OnDemandResourcesDelegate(const OnDemandResourcesDelegate& other) = default;
    std::string ReceiverName() const override { return "OnDemandResourcesDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
