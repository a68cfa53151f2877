#include "game/training/FreeRideSceneModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::FreeRideSceneModule)
