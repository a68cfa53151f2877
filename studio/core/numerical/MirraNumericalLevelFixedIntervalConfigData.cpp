/*
 * Computes level starts and indexes by plain multiplication and division, in 64 bits and clamped
 * on return.
 */
#include "studio/core/numerical/MirraNumericalLevelFixedIntervalConfigData.h"

#include "studio/core/numerical/LevelMath.h"

namespace studio {

fw::Pair<std::int32_t, std::int32_t>
MirraNumericalLevelFixedIntervalConfigData::GetLevelDataByIndex(std::int32_t levelIndex) const {
    const std::int64_t step = static_cast<std::int64_t>(levelIndex) * Interval;
    return {levelmath::Clamp32(ValueIsRising ? StartValue + step : StartValue - step), Interval};
}

std::int32_t MirraNumericalLevelFixedIntervalConfigData::GetLevelIndexByValue(std::int32_t value) const {
    // Guards the division below. With start 0 and interval 100, a rising value of 250 gives index
    // 2, whose level starts at 200.
    if (Interval == 0) {
        return 0;
    }
    const std::int64_t into = ValueIsRising ? static_cast<std::int64_t>(value) - StartValue
                                            : static_cast<std::int64_t>(StartValue) - value;
    return levelmath::Clamp32(into / Interval);
}

} // namespace studio
