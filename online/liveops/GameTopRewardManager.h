#pragma once
// GameTopRewardManager: the top-reward pages of the live events, as far as the start-up road needs
// it: whether the player has reached the map in this process. The map sets it when it starts, the
// cover page clears it; a page asked for before then waits. State per engine world; main thread.

namespace online {

class GameTopRewardManager {
public:
    static bool HasEnterMainScene();
    static void set_HasEnterMainScene(bool entered);
};

} // namespace online
