#include "game/training/TrackData.h"

#include "runtime/engine/core/Debug.h"

namespace game {

const TrailElement* TrackData::GetTrailData(int level) const {
    if (PerLevelData.empty()) {
        engine::Debug::LogError("TrackData: the trail \"" + TrailName + "\" has no rows");
        return nullptr;
    }
    // A player past the last listed level keeps the best row reached, never falls back to the first.
    auto above = PerLevelData.upper_bound(level);
    if (above == PerLevelData.begin()) {
        return &above->second;
    }
    return &std::prev(above)->second;
}

} // namespace game
