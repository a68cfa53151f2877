/*
 * Translates between values, level numbers and zero-based level indexes. Derived tables supply
 * only the index arithmetic; the methods here handle the counting direction and clamp to the
 * table's levels.
 */
#include "studio/core/numerical/MirraNumericalLevelConfigData.h"

#include <algorithm>

namespace studio {

fw::Pair<std::int32_t, std::int32_t> MirraNumericalLevelConfigData::GetLevelData(std::int32_t level) const {
    // std::clamp needs its lower bound first, so each counting direction has its own branch.
    // Counting down from 10 to 1, level 7 has index 3.
    if (StartLevel >= FullLevel) {
        return GetLevelDataByIndex(StartLevel - std::clamp(level, FullLevel, StartLevel));
    }
    return GetLevelDataByIndex(std::clamp(level, StartLevel, FullLevel) - StartLevel);
}

bool MirraNumericalLevelConfigData::LevelIsFull(std::int32_t value) const {
    // Full means the end of the last level, not its start: if that level begins at 400 with
    // interval 100 and values rise, the edge is 500.
    const auto data = GetLevelData(FullLevel);
    const std::int64_t edge = ValueIsRising ? static_cast<std::int64_t>(data.First) + data.Second
                                            : static_cast<std::int64_t>(data.First) - data.Second;
    return ValueIsRising ? value >= edge : value <= edge;
}

bool MirraNumericalLevelConfigData::LevelIsEmpty(std::int32_t value) const {
    const std::int32_t first = GetLevelData(StartLevel).First;
    return ValueIsRising ? value < first : value > first;
}

std::int32_t MirraNumericalLevelConfigData::GetLevelByValue(std::int32_t value) const {
    const std::int64_t index = GetLevelIndexByValue(value);
    if (StartLevel < FullLevel) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(StartLevel + index, StartLevel, FullLevel));
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(StartLevel - index, FullLevel, StartLevel));
}

float MirraNumericalLevelConfigData::GetLevelProgress(std::int32_t value, std::int32_t& level) const {
    level = GetLevelByValue(value);
    const auto data = GetLevelData(level);
    if (data.Second == 0) {
        // A level without width is passed as soon as it is reached.
        const bool reached = ValueIsRising ? value >= data.First : value <= data.First;
        return reached ? 1.0f : 0.0f;
    }
    const double into = ValueIsRising ? static_cast<double>(value) - data.First
                                      : static_cast<double>(data.First) - value;
    // Values beyond the table keep the nearest level, so the ratio can leave 0 to 1: 700 in a
    // level 400 to 500 gives 3 and is cut to 1.
    return std::clamp(static_cast<float>(into / data.Second), 0.0f, 1.0f);
}

} // namespace studio
