#pragma once
// FCPlayerDataControl: the player's main profile record on the contest server (rider and horse
// names, level, competition counts, skills). CreateProfileMainData makes it from the current game
// state; UploadProfileRoleData, called after level-ups, renames, reward grants, competitions, skill
// gains and a progress reset, hands it to the profile bridge's buffered write. State per engine
// world; main thread.

#include "online/contest/game/MPPlayerProfileData.h"

namespace online {

class FCPlayerDataControl {
public:
    // Writes the profile record to the contest server's storage; no result.
    static void UploadProfileRoleData();
    // The uploads asked for in this engine world (tools and tests).
    static int UploadCount();
    // A main record of the current game state: the player's contest user id, the first rider's and
    // horse's names, the game level, the competition counts and the three skill states.
    static GameProfileMainData CreateProfileMainData();
};

} // namespace online
