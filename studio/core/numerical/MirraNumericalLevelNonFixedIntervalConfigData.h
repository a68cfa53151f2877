#pragma once
// A level table with its own interval per level. The start values follow from the intervals at
// construction; past either end the first or last interval repeats.

#include "studio/core/numerical/MirraNumericalLevelConfigData.h"

#include <vector>

namespace studio {

class MirraNumericalLevelNonFixedIntervalConfigData : public MirraNumericalLevelConfigData {
public:
    MirraNumericalLevelNonFixedIntervalConfigData(std::int32_t startValue, bool valueIsRising,
                                                  std::int32_t startLevel, std::int32_t fullLevel,
                                                  std::vector<std::int32_t> levelIntervals);

    fw::Pair<std::int32_t, std::int32_t> GetLevelDataByIndex(std::int32_t levelIndex) const override;
    std::int32_t GetLevelIndexByValue(std::int32_t value) const override;

    const std::vector<std::int32_t> LevelIntervals;
    const std::vector<std::int32_t> LevelStartValues;
};

} // namespace studio
