#include "game/competition/LevelInfoModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::LevelInfoModule)
