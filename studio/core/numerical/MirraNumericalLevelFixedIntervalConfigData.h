#pragma once
// A level table whose levels all span the same interval.

#include "studio/core/numerical/MirraNumericalLevelConfigData.h"

namespace studio {

class MirraNumericalLevelFixedIntervalConfigData : public MirraNumericalLevelConfigData {
public:
    MirraNumericalLevelFixedIntervalConfigData(std::int32_t startValue, bool valueIsRising, std::int32_t startLevel,
                                               std::int32_t fullLevel, std::int32_t interval)
        : MirraNumericalLevelConfigData(startValue, valueIsRising, startLevel, fullLevel), Interval(interval) {}

    fw::Pair<std::int32_t, std::int32_t> GetLevelDataByIndex(std::int32_t levelIndex) const override;
    // Truncates toward zero; 0 with no interval.
    std::int32_t GetLevelIndexByValue(std::int32_t value) const override;

    const std::int32_t Interval;
};

} // namespace studio
