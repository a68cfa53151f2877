#include "game/dress/FashionContestModule.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::FashionContestModule)
