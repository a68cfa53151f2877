#pragma once
// MirraNumericalLevelConfigData: a level table that turns a counter's value into a level and a
// progress within it. Levels count up or down from StartLevel to FullLevel and values rise or fall
// with them; the table maps a level index (0 for StartLevel) to its first value and interval. The
// fixed-interval and variable-interval tables derive from it. Owned by whoever configures the
// counters; counters hold it shared.

#include "framework/core/collections/Pair.h"

#include <cstdint>

namespace studio {

class MirraNumericalLevelConfigData {
public:
    MirraNumericalLevelConfigData(std::int32_t startValue, bool valueIsRising, std::int32_t startLevel,
                                  std::int32_t fullLevel)
        : StartValue(startValue), ValueIsRising(valueIsRising), StartLevel(startLevel), FullLevel(fullLevel) {}
    virtual ~MirraNumericalLevelConfigData() = default;

    // (first value, interval) of a level index; indexes outside the table extend its ends.
    virtual fw::Pair<std::int32_t, std::int32_t> GetLevelDataByIndex(std::int32_t levelIndex) const = 0;
    virtual std::int32_t GetLevelIndexByValue(std::int32_t value) const = 0;

    // (first value, interval) of a level, clamped to the table's levels.
    fw::Pair<std::int32_t, std::int32_t> GetLevelData(std::int32_t level) const;
    bool LevelIsFull(std::int32_t value) const;
    bool LevelIsEmpty(std::int32_t value) const;
    std::int32_t GetLevelByValue(std::int32_t value) const;
    // The progress within the value's level, 0 to 1; `level` receives the level.
    float GetLevelProgress(std::int32_t value, std::int32_t& level) const;

    const std::int32_t StartValue;
    const bool ValueIsRising;
    const std::int32_t StartLevel;
    const std::int32_t FullLevel;
};

} // namespace studio
