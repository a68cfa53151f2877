#include "game/competition/DressageCompetitionDataManager.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::DressageCompetitionDataManager)
