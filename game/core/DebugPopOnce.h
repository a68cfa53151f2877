#pragma once
// DebugPopOnce: whether the debug popup is still to open on the map. It opens once per process when
// debug panels are enabled, and once more after the cloud save restarted the game. Kept per engine
// world; the map reads and clears it, the cloud save's restart sets it.

namespace game {

struct DebugPopOnce {
    bool pending = true;

    // This world's flag; true until the map opened the popup.
    static bool& Pending();
};

} // namespace game
