#pragma once
// The contest's debug channel (fw::FCDebug) reaches the on-screen debug log, which lives in the
// layers above the framework, through these hooks; the contest layer sets them.

#include "runtime/base/Hook.h"

#include <string>

namespace fw {

struct FCDebugHooks {
    // Opens the on-screen debug log when the contest's debug log is on and answers whether it is.
    // Unset: false (FCDebug::Register adds only its native handler).
    static constinit inline base::Hook<bool()> OpenOnScreenLog{"fw::FCDebugHooks::OpenOnScreenLog"};
    static inline const base::HookListing kOpenOnScreenLogListing{OpenOnScreenLog};
    // Shows a text on the on-screen debug log. Unset: nothing.
    static constinit inline base::Hook<void(const std::string& text)> OnScreenLog{
        "fw::FCDebugHooks::OnScreenLog"};
    static inline const base::HookListing kOnScreenLogListing{OnScreenLog};
};

} // namespace fw
