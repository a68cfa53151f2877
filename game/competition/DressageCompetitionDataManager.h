#pragma once
// DressageCompetitionDataManager: the dressage seasons and ranks; a component on the start module's
// object, bound as a value in the game context. Its save data is the dressage sub-record of the
// game save (CurSaveData), saved with the game save (SaveData). The engine owns it.

#include "game/competition/DressageCompetiitonSaveData.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <optional>

namespace game {

class GameSaveModule;

class DressageCompetitionDataManager : public engine::MonoBehaviour {
    HF_COMPONENT(DressageCompetitionDataManager, "game::DressageCompetitionDataManager")
public:
    // The tournament's save in the game save of the running context; none without a game save.
    static std::optional<DressageCompetiitonSaveData> CurSaveData();
    // The game save that holds it, or none.
    static GameSaveModule* SaveData();
};

} // namespace game
