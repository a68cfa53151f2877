#pragma once
// SignInRoad: what the headless run shows of the games-platform sign-in: the silent sign-in of
// a start (after the player signed in through the start page's connect button), and the silent
// sign-in of the next start handing the player id and identity token to the game-server client's
// signer. The desktop has no games platform: there the run signs in with the simulated response.
// Ids are logged masked, the token by its length.

#include "runtime/engine/routines/Routine.h"

namespace app {

class SignInRoad {
public:
    static engine::Routine Run();
    // Installs the simulated games platform when the machine has none (logged); it stays for the run.
    static void UseSimulatedPlatform();
    // The simulated platform remembers a successful sign-in, as a device does; nothing on a real one.
    static void RecordSignIn();
};

} // namespace app
