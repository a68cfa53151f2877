/*
 * Passes breadcrumbs to the native crash tool or, when simulated, to the debug log. The choice is
 * made at the first call and kept in the facade's state.
 */
#include "platform/publishing/LMKCrashTool.h"

#include "platform/LMKCore.h"
#include "platform/publishing/LMKImpl.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/PublisherSdk.h"

#include <optional>

namespace platform {

namespace {

struct CrashToolState {
    std::optional<lmk::ImplKind> impl;
};

lmk::ImplKind Impl() {
    auto& impl = lmk::State<CrashToolState>().impl;
    if (!impl) {
        // With the crash tool not included, the SDK is not asked for the service and breadcrumbs
        // are only logged, even on a device.
        impl = LMKCore::Includes(&IncludedServices::crashTool)
                   ? lmk::Choose("LMKCrashTool", sdk::PublisherSdk::kCrashTool, lmk::ImplKind::Simulated)
                   : lmk::ImplKind::Simulated;
    }
    return *impl;
}

} // namespace

void LMKCrashTool::AddBreadCrumb(const std::string& text) {
    switch (Impl()) {
    case lmk::ImplKind::Native:
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCrashTool, "addBreadCrumb", {text});
        break;
    case lmk::ImplKind::Simulated:
        engine::Debug::Log("LMKCrashTool::AddBreadCrumb: " + text);
        break;
    case lmk::ImplKind::None:
        break;
    }
}

void LMKCrashTool::ClearAllBreadCrumbs() {
    // The simulated tool stores no breadcrumbs, so only the native one has any to clear.
    if (Impl() == lmk::ImplKind::Native) {
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCrashTool, "clearAllBreadCrumbs");
    }
}

} // namespace platform
