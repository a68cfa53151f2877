#pragma once
// LMKInterstitials: a placement facade of the publisher SDK bridge. Show keeps the continue callback of
// the latest request; the receiver runs it when the SDK reports the close (a refused show runs it
// at once). Static; state per engine world. Without an implementation IsReady is false and Show
// returns false without calling back.

#include "runtime/base/Event.h"

#include <functional>
#include <string>

namespace platform {

class LMKInterstitials {
public:
    static bool IsReady();
    static bool Show(const std::string& location, std::function<void()> onContinue);
    static base::Event<bool>& ReadyEvent();

    // The receiver's side: the SDK closed the placement.
    static void NotifyClosed();
};

} // namespace platform
