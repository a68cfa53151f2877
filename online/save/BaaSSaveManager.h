#pragma once
// BaaSSaveManager: the cloud save's state as the rest of the game asks for it. Until the cloud save
// exists the player is never forgotten; the cloud save sets the flag when the player asks to be
// forgotten. State per engine world; main thread only.

namespace online {

class BaaSSaveManager {
public:
    // The player asked the cloud save to forget them.
    static bool IsForgetMe();
    static void set_IsForgetMe(bool forget);
};

} // namespace online
