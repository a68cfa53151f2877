#include "game/training/TrainingSceneModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::TrainingSceneModule)
