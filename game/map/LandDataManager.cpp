#include "game/map/LandDataManager.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::LandDataManager)
