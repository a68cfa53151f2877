#pragma once
// CDPDelegate: the receiver of the cross-device store's messages: keys updated, and the store changed with a
// reason; they raise the LMKCrossDevicePersistency events. A component on "LMPluginsGameObject", added by
// LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class CDPDelegate : public LMKReceiver {
    HF_COMPONENT(CDPDelegate, "platform::CDPDelegate")
public:
    CDPDelegate() = default;
    CDPDelegate(const CDPDelegate& other) = default;
    std::string ReceiverName() const override { return "CDPDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
