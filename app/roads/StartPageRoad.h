#pragma once
// StartPageRoad: the start page as a player meets it, before the play button: its screen runs the
// cloud-save start-up against the game server the client is set up for (the local one when
// hf_gameserver_server runs) without creating an account, and shows its connect button while a
// sign mode still needs connecting. The player taps the connect button and the games platform's
// option in the chooser, which signs in with the platform and links the account. The outcome is
// logged.

#include "runtime/engine/routines/Routine.h"

namespace app {

class StartPageRoad {
public:
    static engine::Routine Run();
};

} // namespace app
