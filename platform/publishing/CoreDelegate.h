#pragma once
// CoreDelegate: the receiver of the core's messages: a new SDK session, a remote-configuration update, a
// popup shown or closed; each raises the matching LMKCore event. A component on "LMPluginsGameObject", added
// by LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class CoreDelegate : public LMKReceiver {
    HF_COMPONENT(CoreDelegate, "platform::CoreDelegate")
public:
    CoreDelegate() = default;
    CoreDelegate(const CoreDelegate& other) = default;
    std::string ReceiverName() const override { return "CoreDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
