#pragma once
// SafeAreaBinding: whether the device shows UI only inside a safe area smaller than the screen
// (a notch, rounded corners, a gesture bar). A static class.

#include "runtime/engine/math/Rect.h"

namespace studio {

class SafeAreaBinding {
public:
    // The screen's safe area in pixels, origin bottom-left.
    static engine::Rect SafeArea();
    // False when the safe area is (approximately) the whole screen.
    static bool IsSafeAreaInserts();
};

} // namespace studio
