#include "game/competition/DressageMiniGameSceneModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::DressageMiniGameSceneModule)
