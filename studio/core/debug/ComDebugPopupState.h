#pragma once
// ComDebugPopupState: what the testers' cheat panel (ComDebugPopup, among the debug tools) switches
// for the screens below it: the map camera's mode, sent through opeDropDownEvent (0 near, 1 far) to
// the map and its building tags, and the switch that, with god mode, labels each dress item button
// with its id (off at start). Per engine world; main thread only.

#include "runtime/base/Event.h"

namespace studio {

struct ComDebugPopupState {
    base::Event<int> m_OpeDropDown;
    bool m_ShowDressName = false;

    static base::Event<int>& opeDropDownEvent();
    static bool& showDressName();
};

} // namespace studio
