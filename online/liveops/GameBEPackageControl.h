#pragma once
// GameBEPackageControl: ownership checks of backend packages against the player's inventory.
// Static; main thread only.

namespace online {

struct BESalePackageData;

class GameBEPackageControl {
public:
    // True when there is no package, or all its grants and extra grants are owned already. False
    // while the goods inventory is not running.
    static bool IsPurchasedPackageData(const BESalePackageData* package);
};

} // namespace online
