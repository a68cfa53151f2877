/*
 * Registers the component type with the engine; the class adds no behaviour.
 */
#include "game/progress/SatisfactionManager.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::SatisfactionManager)
