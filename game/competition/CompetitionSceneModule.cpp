#include "game/competition/CompetitionSceneModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::CompetitionSceneModule)
