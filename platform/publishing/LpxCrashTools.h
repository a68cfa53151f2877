#pragma once
// LpxCrashTools: crash breadcrumbs over the publisher SDK; dropped on desktop player builds
// (IsStandAlone, fixed when made). A single instance made by the injection context.

#include "framework/services/platform/PlatformServices.h"
#include "runtime/inject/Injectable.h"

namespace platform {

class LpxCrashTools : public fw::ICrashTools {
    HF_INJECTABLE(LpxCrashTools);

public:
    LpxCrashTools();
    void AddBreadCrumb(const std::string& crumb) override;
    void ClearAllBreadCrumbs() override;
    bool IsStandAlone() const { return _isStandAlone; }

private:
    bool _isStandAlone;
};

} // namespace platform
