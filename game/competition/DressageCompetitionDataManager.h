#pragma once
// DressageCompetitionDataManager: the dressage seasons and ranks; a component on the start module's object, bound as a value in the game context. The engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class DressageCompetitionDataManager : public engine::MonoBehaviour {
    HF_COMPONENT(DressageCompetitionDataManager, "game::DressageCompetitionDataManager")
};

} // namespace game
