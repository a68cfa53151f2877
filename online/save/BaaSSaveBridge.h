#pragma once
// BaaSSaveBridge: the cloud-save bridge. For now only its answer whether the local progress is
// fresh, which the cloud save and the game's A/B tests ask before they touch a new player's data.
// Static; it reads the game record of the game context.

namespace online {

class BaaSSaveBridge {
public:
    // True while the game record shows a fresh player: level at most 1 and experience below 1.
    // False when there is no game record to read.
    static bool IsLocalDataOriginal();
};

} // namespace online
