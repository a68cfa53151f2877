/*
 * Turns a store item's enumerator into the text of its own name through one switch, with a numeric
 * fallback behind it. The names serve as text keys, so each returned string has to stay spelled
 * exactly as it is. The switch has no default label, which lets a compiler that warns about
 * unhandled enumerators point out a newly added item that has no case here.
 */
#include "studio/core/store/MirraStoreID.h"

namespace studio {

std::string ToString(MirraStoreID id) {
    switch (id) {
    case MirraStoreID::None:
        return "None";
    case MirraStoreID::NoAds:
        return "NoAds";
    case MirraStoreID::AllItems:
        return "AllItems";
    case MirraStoreID::SpecialOffer:
        return "SpecialOffer";
    case MirraStoreID::StarterPack:
        return "StarterPack";
    case MirraStoreID::GemsPack1:
        return "GemsPack1";
    case MirraStoreID::GemsPack2:
        return "GemsPack2";
    case MirraStoreID::GemsPack3:
        return "GemsPack3";
    case MirraStoreID::GemsPack4:
        return "GemsPack4";
    case MirraStoreID::GemsPack5:
        return "GemsPack5";
    case MirraStoreID::GemsPack6:
        return "GemsPack6";
    case MirraStoreID::ChristmasOutfit:
        return "ChristmasOutfit";
    case MirraStoreID::SilverSpinTheWheel:
        return "SilverSpinTheWheel";
    case MirraStoreID::GoldSpinTheWheel:
        return "GoldSpinTheWheel";
    case MirraStoreID::WinterLook:
        return "WinterLook";
    case MirraStoreID::PremiumOutfit:
        return "PremiumOutfit";
    case MirraStoreID::SpringLook:
        return "SpringLook";
    case MirraStoreID::GrandHorse:
        return "GrandHorse";
    case MirraStoreID::GreenFormal:
        return "GreenFormal";
    case MirraStoreID::BE199Pack:
        return "BE199Pack";
    case MirraStoreID::BE299Pack:
        return "BE299Pack";
    case MirraStoreID::BE399Pack:
        return "BE399Pack";
    case MirraStoreID::BENewIAPHorse:
        return "BENewIAPHorse";
    case MirraStoreID::BENewIAPGirl:
        return "BENewIAPGirl";
    }
    // Reached only by a number cast to the enum that no enumerator carries: 8 gives "8". None has
    // its own case, so -1 gives "None" and not "-1".
    return std::to_string(static_cast<int>(id));
}

} // namespace studio
