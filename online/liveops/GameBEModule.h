#pragma once
// GameBEModule: the live-operations backend's sub-module of the game's start module. The engine owns the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace online {

class GameBEModule : public studio::MirraModuleBase {
    HF_COMPONENT(GameBEModule, "online::GameBEModule")
    HF_INJECTABLE(GameBEModule, studio::MirraModuleBase);

public:
    GameBEModule() = default;
    GameBEModule(const GameBEModule& other) : studio::MirraModuleBase(other) {}
};

} // namespace online
