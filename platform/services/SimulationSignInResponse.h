#pragma once
// SimulationSignInResponse: the answers the editor's sign-in service plays: the status of a
// prompted sign-in and the simulated player with an identity token of the platform's shape (a
// JSON Web Token, RS256, 933 characters). Tools and tests change the fields. One per engine world.

#include "platform/SignInStatus.h"

#include <string>

namespace platform {

class SimulationSignInResponse {
public:
    static SimulationSignInResponse& Current();

    SignInStatus status = SignInStatus::Success;
    std::string playerId = "simulated id";
    std::string displayName = "simulated player";
    std::string imageUrl = "https://games-images.example/avatars/sample-avatar.png";
    std::string idToken = SampleIdToken();

    // The text form for the log (the token by its length only).
    std::string ToString() const;
    static std::string SampleIdToken();
};

} // namespace platform
