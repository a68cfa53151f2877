#pragma once
// MirraStoreID: the fixed number of every sellable store item. The values are stored and compared
// as numbers and their names are used as text keys, so they never change; the gaps name no item.
// In the studio so that the studio's own store checks (no ads) and the game share one enumeration.

#include <string>

namespace studio {

enum class MirraStoreID {
    None = -1,
    NoAds = 4,
    AllItems = 5,
    SpecialOffer = 6,
    StarterPack = 7,
    GemsPack1 = 10,
    GemsPack2 = 11,
    GemsPack3 = 12,
    GemsPack4 = 13,
    GemsPack5 = 14,
    GemsPack6 = 15,
    ChristmasOutfit = 25,
    SilverSpinTheWheel = 26,
    GoldSpinTheWheel = 27,
    WinterLook = 28,
    PremiumOutfit = 29,
    SpringLook = 30,
    GrandHorse = 31,
    GreenFormal = 32,
    BE199Pack = 41,
    BE299Pack = 42,
    BE399Pack = 43,
    BENewIAPHorse = 44,
    BENewIAPGirl = 45,
};

// The member's name ("NoAds"), or the number for a value that names no item.
std::string ToString(MirraStoreID id);

} // namespace studio
