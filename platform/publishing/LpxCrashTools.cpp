/*
 * Forwards breadcrumbs to the SDK's crash tool, or does nothing when the desktop test made in the
 * constructor was true. That test is the initializer's own, so both agree on where the SDK is
 * unused.
 */
#include "platform/publishing/LpxCrashTools.h"

#include "platform/publishing/LMKCrashTool.h"
#include "platform/publishing/LpxCoreInitializer.h"
#include "runtime/inject/TypeRegistry.h"

HF_REGISTER_BINDING_TYPE(fw::ICrashTools, platform::LpxCrashTools, "ICrashTools", "LpxCrashTools");

namespace platform {

LpxCrashTools::LpxCrashTools() : _isStandAlone(LpxCoreInitializer::IsDesktopBuild()) {}

void LpxCrashTools::AddBreadCrumb(const std::string& crumb) {
    if (!_isStandAlone) {
        LMKCrashTool::AddBreadCrumb(crumb);
    }
}

void LpxCrashTools::ClearAllBreadCrumbs() {
    if (!_isStandAlone) {
        LMKCrashTool::ClearAllBreadCrumbs();
    }
}

} // namespace platform
