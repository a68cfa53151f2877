#pragma once
// StartPageRoad: what the headless run shows of the start page: its screen runs the cloud-save
// start-up against the game server the client is set up for (the local one, 127.0.0.1:7350, when
// hf_gameserver_server runs), without creating an account, so a new player's start-up finds none;
// then the connect button follows the sign modes still to connect. The outcome is logged.

#include "runtime/engine/routines/Routine.h"

namespace app {

class StartPageRoad {
public:
    static engine::Routine Run();
};

} // namespace app
