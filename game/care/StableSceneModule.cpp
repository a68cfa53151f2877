/*
 * Registers the stables scene module with the engine as a component.
 */
#include "game/care/StableSceneModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::StableSceneModule)
