/*
 * Registers the component and supplies an empty route table, so no message has a handler here.
 */
#include "platform/publishing/BillingDelegate.h"
#include "runtime/engine/core/Debug.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::BillingDelegate)

namespace platform {

std::span<const LMKReceiver::Route> BillingDelegate::Routes() const {
    return {};
}

} // namespace platform
