#pragma once
// DDNAShopSource: why a shop opened, as shop events report it (by name). OOx: the player ran out
// of materials, coins, gems, energy or forage. A value type of the shop event builders.

#include <string>

namespace analytics {

enum class DDNAShopSource {
    None = 0,
    OOM = 1,
    OOC = 2,
    OOG = 3,
    OOE = 4,
    OOF = 6,
};

// The event's text for a source ("OOC"); the number for a value without a name.
std::string DDNAShopSourceName(DDNAShopSource source);

} // namespace analytics
