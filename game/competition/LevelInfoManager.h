#pragma once
// LevelInfoManager: what the competition knows of its levels. This slice reads the design table
// "LevelRequirement" (rows from 3 on) into the level map, level number to LevelData, when the
// component wakes. Created once on the level-info module's object and bound in the game context;
// owned by the engine.

#include "game/competition/LevelData.h"
#include "game/core/CsvParser2.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <map>

namespace game {

class LevelInfoManager : public engine::MonoBehaviour {
    HF_COMPONENT(LevelInfoManager, "game::LevelInfoManager")
public:
    LevelInfoManager() = default;
    LevelInfoManager(const LevelInfoManager& other) = default;

    const std::map<int, LevelData>& levelDataMap() const { return _levelDataMap; }
    // Replaces the level map by the levels of the table's rows (from row 3 on). A level number that
    // is not an integer is logged and reads 0; a repeated number keeps its first row (logged).
    void LoadLevelDatas(const GLDRows& rows);

    void Awake() override;

private:
    std::map<int, LevelData> _levelDataMap;
};

} // namespace game
