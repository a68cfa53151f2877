#pragma once
// BaaSMPBridge: the fashion-contest multiplayer bridge to the backend. The start-up stages
// initialise it once the contest server settings are in place; the backend's client is the SDK
// stand-in, which journals the call. The blue-energy wallet it keeps is the contest record of the
// fashion-contest module (saved in the game save). A process-wide component singleton.

#include "studio/core/singleton/MonoSingleton.h"

namespace online {

class BaaSMPBridge : public studio::MonoDefaultSingleton<BaaSMPBridge> {
    HF_COMPONENT(BaaSMPBridge, "online::BaaSMPBridge")
public:
    BaaSMPBridge() = default;
    BaaSMPBridge(const BaaSMPBridge& other) : studio::MonoDefaultSingleton<BaaSMPBridge>(other) {}

    void Initialize();

    // The blue energy in the wallet; 0 without a contest record.
    int CurrEnergyCount() const;
    // Takes 1 blue energy and saves the wallet; false (nothing changed) when none is left or there is
    // no contest record.
    bool ConsumeEnergy();
};

} // namespace online
