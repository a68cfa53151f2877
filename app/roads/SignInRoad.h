#pragma once
// SignInRoad: what the headless run shows of the games-platform sign-in: the silent sign-in of
// a start, the player's own sign-in when the silent one may not try, and the silent sign-in of
// the next start handing the player id and identity token to the game-server client's signer.
// The desktop has no games platform: there it signs in with the simulated response. Ids are
// logged masked, the token by its length.

#include "runtime/engine/routines/Routine.h"

namespace app {

class SignInRoad {
public:
    static engine::Routine Run();
};

} // namespace app
