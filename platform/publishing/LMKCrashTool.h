#pragma once
// LMKCrashTool: the crash-breadcrumb facade of the publisher SDK bridge. Static; without an
// implementation both calls do nothing.

#include <string>

namespace platform {

class LMKCrashTool {
public:
    static void AddBreadCrumb(const std::string& text);
    static void ClearAllBreadCrumbs();
};

} // namespace platform
