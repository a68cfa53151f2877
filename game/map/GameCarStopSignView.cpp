#include "game/map/GameCarStopSignView.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::GameCarStopSignView)
