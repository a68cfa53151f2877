#pragma once
// AnalyticsEchoAgentDelegate: the receiver of the analytics echo agent's messages: the SDK echoes events it
// sent, for diagnostics; they are logged. A component on "LMPluginsGameObject", added by LMKCore::Setup and
// owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class AnalyticsEchoAgentDelegate : public LMKReceiver {
    HF_COMPONENT(AnalyticsEchoAgentDelegate, "platform::AnalyticsEchoAgentDelegate")
public:
    AnalyticsEchoAgentDelegate() = default;
    AnalyticsEchoAgentDelegate(const AnalyticsEchoAgentDelegate& other) = default;
    std::string ReceiverName() const override { return "AnalyticsEchoAgentDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
