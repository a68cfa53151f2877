/*
 * Holds the simulated sign-in answer for the current engine world, describes it for the log and
 * builds its made-up token.
 */
#include "platform/services/SimulationSignInResponse.h"

#include "platform/services/GoogleSignInUtil.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace platform {

SimulationSignInResponse& SimulationSignInResponse::Current() {
    return studio::detail::World<SimulationSignInResponse>();
}

std::string SimulationSignInResponse::ToString() const {
    return std::string("status: ") + SignInStatusName(status) +
           ", playerId: " + GoogleSignInUtil::MaskId(playerId) + ", displayName: " + displayName +
           ", idToken length: " + std::to_string(idToken.size());
}

std::string SimulationSignInResponse::SampleIdToken() {
    // {"alg":"RS256","kid":"sample","typ":"JWT"} . a claims part . a signature part, 933 in all.
    const std::string header = "eyJhbGciOiJSUzI1NiIsImtpZCI6InNhbXBsZSIsInR5cCI6IkpXVCJ9";
    const std::string claims =
        "eyJpc3MiOiJodHRwczovL2FjY291bnRzLmV4YW1wbGUiLCJzdWIiOiJzaW11bGF0ZWQgaWQiLCJhdWQiOiJob3JzZWZhcm0ifQ";
    std::string token = header + "." + claims + ".";
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // Pads the last part up to the fixed length. The step of 7 shares no factor with the 64
    // characters, so each one turns up once before the pattern repeats: i = 0, 1, 2 pick positions
    // 3, 10, 17, which are D, K and R.
    for (std::size_t i = 0; token.size() < 933; ++i) {
        token += alphabet[(i * 7 + 3) % alphabet.size()];
    }
    return token;
}

} // namespace platform
