#pragma once
// The results of the played levels, one shared-state row each. Bound as a cross-context singleton.

#include "framework/data/LevelStateData.h"
#include "framework/data/SharedStateModel.h"

#include <string>

namespace fw {

class LevelStateModel : public SharedStateModel<LevelStateData> {
public:
    // A copy of the level's result; a new record with that id (not stored) when it was never played.
    LevelStateData GetLevel(const std::string& levelConfigId) const;
    // Writes the result as the row of its id and reloads the table.
    bool SetLevel(const LevelStateData& level) { return Save(level); }
    // A copy of the level's counter with that key; a State element (key, 0) when there is none.
    GameElementData GetLevelProgress(const std::string& levelConfigId, const std::string& key) const;
};

} // namespace fw
