/*
 * Routes the single echo message to a handler that logs its raw text and leaves the body unread,
 * which is why its route flag is false.
 */
#include "platform/publishing/AnalyticsEchoAgentDelegate.h"
#include "runtime/engine/core/Debug.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::AnalyticsEchoAgentDelegate)

namespace platform {

namespace {

void OnEventEcho(const LMKMessage*, const std::string& raw) {
    engine::Debug::Log("AnalyticsEchoAgentDelegate::OnEventEcho: " + raw);
}

const LMKReceiver::Route kAnalyticsEchoAgentDelegateRoutes[] = {
    {"OnEventEcho", false, &OnEventEcho},
};

} // namespace

std::span<const LMKReceiver::Route> AnalyticsEchoAgentDelegate::Routes() const {
    return kAnalyticsEchoAgentDelegateRoutes;
}

} // namespace platform
