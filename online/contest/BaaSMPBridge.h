#pragma once
// BaaSMPBridge: the fashion-contest multiplayer bridge to the backend. The start-up stages
// initialise it once the contest server settings are in place; the backend's client is the SDK
// stand-in, which journals the call. A process-wide component singleton.

#include "studio/core/singleton/MonoSingleton.h"

namespace online {

class BaaSMPBridge : public studio::MonoDefaultSingleton<BaaSMPBridge> {
    HF_COMPONENT(BaaSMPBridge, "online::BaaSMPBridge")
public:
    BaaSMPBridge() = default;
    BaaSMPBridge(const BaaSMPBridge& other) : studio::MonoDefaultSingleton<BaaSMPBridge>(other) {}

    void Initialize();
};

} // namespace online
