/*
 * Leaves a log line for each breadcrumb call and stores nothing, so clearing has nothing to
 * remove.
 */
#include "platform/NullProviders.h"

#include "runtime/engine/core/Debug.h"

namespace platform {

void NullLpxCrashTools::AddBreadCrumb(const std::string& crumb) {
    engine::Debug::Log("NullLpxCrashTools.AddBreadCrumb: " + crumb);
}

void NullLpxCrashTools::ClearAllBreadCrumbs() {
    engine::Debug::Log("NullLpxCrashTools.ClearAllBreadCrumbs");
}

} // namespace platform
