#pragma once
// LMKCore: the core facade of the publisher SDK bridge, as far as the game asks it: the player's
// session count. Static; the answers come from the SDK stand-in of the running engine's world
// (runtime/sdk), which tests and the program script.

namespace platform {

class LMKCore {
public:
    // The SDK's count of the player's sessions.
    static int GetSessionNumber();
};

} // namespace platform
