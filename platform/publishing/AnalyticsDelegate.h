#pragma once
// AnalyticsDelegate: the receiver of the analytics messages: the remote fetch's end, the value provider's
// readiness, events the SDK logged to its event-analytics target (name and parameters) and the player's geo
// code. A component on "LMPluginsGameObject", added by LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class AnalyticsDelegate : public LMKReceiver {
    HF_COMPONENT(AnalyticsDelegate, "platform::AnalyticsDelegate")
public:
    AnalyticsDelegate() = default;
    AnalyticsDelegate(const AnalyticsDelegate& other) = default;
    std::string ReceiverName() const override { return "AnalyticsDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
