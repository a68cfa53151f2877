/*
 * Registers GameDDNAModule with the engine's component types; it adds no behaviour.
 */
#include "analytics/GameDDNAModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(analytics::GameDDNAModule)
