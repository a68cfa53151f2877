/*
 * Forwards the SDK's two cross-device store messages to the matching LMKCrossDevicePersistency
 * events, through a fixed route table.
 */
#include "platform/publishing/CDPDelegate.h"
#include "platform/publishing/LMKCrossDevicePersistency.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::CDPDelegate)

namespace platform {

namespace {

void OnCDPUpdate(const LMKMessage* body, const std::string&) {
    // Without a key list the event is still raised, with an empty vector.
    LMKCrossDevicePersistency::OnCDPUpdateEvent().Invoke(
        body->Strings("keys").value_or(std::vector<std::string>{}));
}

void OnCDPStoreChange(const LMKMessage* body, const std::string&) {
    const long long reason = body->Int("reason", 0);
    // Only 1 means an account change; a missing reason reads as 0 and, like an unknown 7, becomes
    // SERVER_CHANGE.
    LMKCrossDevicePersistency::OnCDPStoreChangeEvent().Invoke(
        body->Strings("keys").value_or(std::vector<std::string>{}),
        reason == 1 ? CDPReason::ACCOUNT_CHANGE : CDPReason::SERVER_CHANGE);
}

const LMKReceiver::Route kCDPDelegateRoutes[] = {
    {"OnCDPUpdate", true, &OnCDPUpdate},
    {"OnCDPStoreChange", true, &OnCDPStoreChange},
};

} // namespace

std::span<const LMKReceiver::Route> CDPDelegate::Routes() const {
    return kCDPDelegateRoutes;
}

} // namespace platform
