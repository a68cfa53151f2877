/*
 * Logs the outcome of on-demand bundles, an installation as a plain message and a failure as a
 * warning, through handlers listed in a route table.
 */
#include "platform/publishing/OnDemandResourcesDelegate.h"
#include "runtime/engine/core/Debug.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::OnDemandResourcesDelegate)

namespace platform {

namespace {

// Both handlers read body without a null test, so they must be called with a parsed message.
void OnODRInstalled(const LMKMessage* body, const std::string&) {
    engine::Debug::Log("OnDemandResourcesDelegate::OnODRInstalled: " + body->String("bundleName"));
}

void OnODRFailed(const LMKMessage* body, const std::string&) {
    engine::Debug::LogWarning("OnDemandResourcesDelegate::OnODRFailed: " + body->String("bundleName") +
                              " error " + std::to_string(body->Int("errorCode", 0)));
}

const LMKReceiver::Route kOnDemandResourcesDelegateRoutes[] = {
    {"OnODRInstalled", true, &OnODRInstalled},
    {"OnODRFailed", true, &OnODRFailed},
};

} // namespace

// The table has static storage, so the returned span stays valid.
std::span<const LMKReceiver::Route> OnDemandResourcesDelegate::Routes() const {
    return kOnDemandResourcesDelegateRoutes;
}

} // namespace platform
