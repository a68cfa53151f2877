/*
 * Registers the component type, which adds no behaviour of its own.
 */
#include "game/competition/EnvironmentWeather.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::EnvironmentWeather)
