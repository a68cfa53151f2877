#pragma once
// FreeRideSceneModule: the scene module of the free-ride scene. The engine owns the component; it lives until the start module removes it.

#include "studio/core/scenes/MirraSceneModuleBase.h"

namespace game {

class FreeRideSceneModule : public studio::MirraSceneModuleBase {
    HF_COMPONENT(FreeRideSceneModule, "game::FreeRideSceneModule")
    HF_INJECTABLE(FreeRideSceneModule, studio::MirraSceneModuleBase);

public:
    FreeRideSceneModule() = default;
    FreeRideSceneModule(const FreeRideSceneModule& other) : studio::MirraSceneModuleBase(other) {}
};

} // namespace game
