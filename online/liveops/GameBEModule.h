#pragma once
// GameBEModule: the live-operations backend's sub-module of the game's start module; it points at
// the backend control of the engine's world. The engine owns the component; it lives until the
// start module removes it.

#include "online/liveops/GameBEControl.h"
#include "studio/core/modules/MirraModuleBase.h"

namespace online {

class GameBEModule : public studio::MirraModuleBase {
    HF_COMPONENT(GameBEModule, "online::GameBEModule")
    HF_INJECTABLE(GameBEModule, studio::MirraModuleBase);

public:
    GameBEModule() : m_GameBEControl(GameBEControl::Instance()) {}
    GameBEModule(const GameBEModule& other)
        : studio::MirraModuleBase(other), m_GameBEControl(GameBEControl::Instance()) {}

    // Not owned: the world's backend control.
    GameBEControl* m_GameBEControl = nullptr;
};

} // namespace online
