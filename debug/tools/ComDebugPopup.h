#pragma once
// ComDebugPopup: the testers' cheat panel, opened by name ("ComDebugPopup") while the debug
// panels are enabled. Its operation drop-down switches the map camera's mode through the class-wide
// opeDropDownEvent (per engine world), to which the map and its building tags listen. The popup
// manager owns instances.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"

namespace debugtools {

class ComDebugPopup : public game::ComPopupBase {
    HF_COMPONENT(ComDebugPopup, "debugtools::ComDebugPopup")

public:
    ComDebugPopup() = default;
    ComDebugPopup(const ComDebugPopup& other) : game::ComPopupBase(other) {}

    // (camera mode) 0 near, 1 far.
    static base::Event<int>& opeDropDownEvent();
    // The testers' switch that, with god mode, labels each dress item button with its id (per
    // engine world, off at start).
    static bool& showDressName();
};

} // namespace debugtools
