/*
 * Looks up levels of differing widths. Start values are summed once at construction, and both
 * lookups then continue the first interval before the table and the last one after it, so that
 * indexes and values agree outside the table too.
 */
#include "studio/core/numerical/MirraNumericalLevelNonFixedIntervalConfigData.h"

#include "studio/core/numerical/LevelMath.h"

namespace studio {

namespace {

// Start 0 with rising intervals 10, 20, 30 gives starts 0, 10, 30. The running sum stays unclamped
// in 64 bits; only the stored starts are clamped.
std::vector<std::int32_t> StartValues(std::int32_t startValue, bool rising, const std::vector<std::int32_t>& intervals) {
    std::vector<std::int32_t> starts;
    starts.reserve(intervals.size());
    std::int64_t next = startValue;
    for (std::int32_t interval : intervals) {
        starts.push_back(levelmath::Clamp32(next));
        next = rising ? next + interval : next - interval;
    }
    return starts;
}

} // namespace

// The starts are built from the member LevelIntervals, since the parameter has been moved from by
// then. This relies on LevelIntervals being declared before LevelStartValues.
MirraNumericalLevelNonFixedIntervalConfigData::MirraNumericalLevelNonFixedIntervalConfigData(
    std::int32_t startValue, bool valueIsRising, std::int32_t startLevel, std::int32_t fullLevel,
    std::vector<std::int32_t> levelIntervals)
    : MirraNumericalLevelConfigData(startValue, valueIsRising, startLevel, fullLevel),
      LevelIntervals(std::move(levelIntervals)), LevelStartValues(StartValues(startValue, valueIsRising, LevelIntervals)) {}

fw::Pair<std::int32_t, std::int32_t>
MirraNumericalLevelNonFixedIntervalConfigData::GetLevelDataByIndex(std::int32_t levelIndex) const {
    const auto n = static_cast<std::int64_t>(LevelIntervals.size());
    // An empty table has no first or last interval to extend, so this must come before any element
    // access.
    if (n == 0) {
        return {0, 0};
    }
    const std::int64_t i = levelIndex;
    if (i < 0) {
        const std::int64_t step = i * LevelIntervals[0];
        const std::int64_t first = ValueIsRising ? LevelStartValues[0] + step : LevelStartValues[0] - step;
        return {levelmath::Clamp32(first), LevelIntervals[0]};
    }
    if (i < n) {
        return {LevelStartValues[static_cast<std::size_t>(i)], LevelIntervals[static_cast<std::size_t>(i)]};
    }
    const std::int32_t lastStart = LevelStartValues.back();
    const std::int32_t lastInterval = LevelIntervals.back();
    // With intervals 10, 20, 30 from 0, index 3 is one step past the last start: 30 + 30 = 60.
    const std::int64_t step = (i - n + 1) * lastInterval;
    return {levelmath::Clamp32(ValueIsRising ? lastStart + step : lastStart - step), lastInterval};
}

std::int32_t MirraNumericalLevelNonFixedIntervalConfigData::GetLevelIndexByValue(std::int32_t value) const {
    const auto n = static_cast<std::int64_t>(LevelIntervals.size());
    if (n == 0) {
        return 0;
    }
    const std::int64_t v = value;
    const std::int64_t first = LevelIntervals[0];
    const std::int64_t lastStart = LevelStartValues.back();
    const std::int64_t lastInterval = LevelIntervals.back();
    if (ValueIsRising) {
        if (v < StartValue) {
            // The added 1 - first makes the truncating division round down: with a first interval
            // of 10 and start 0, both -1 and -10 give index -1, and -11 gives -2.
            return first == 0 ? 0 : levelmath::Clamp32((v - StartValue + 1 - first) / first);
        }
        for (std::int64_t i = 0; i < n; ++i) {
            // The first level whose end lies above the value wins, so a level of zero width is
            // passed over.
            if (v < static_cast<std::int64_t>(LevelStartValues[i]) + LevelIntervals[i]) {
                return static_cast<std::int32_t>(i);
            }
        }
        // In the same table 95 lies 35 past the end at 60, giving 3 + 1 = 4, the level that starts
        // at 90.
        return levelmath::Clamp32(n + (lastInterval == 0 ? 0 : (v - (lastStart + lastInterval)) / lastInterval));
    }
    // Mirror of the rising case with the comparisons turned round: from 100 downwards with
    // interval 10, the values 101 to 110 have index -1.
    if (v > StartValue) {
        return first == 0 ? 0 : levelmath::Clamp32((StartValue - v + 1 - first) / first);
    }
    for (std::int64_t i = 0; i < n; ++i) {
        if (v > static_cast<std::int64_t>(LevelStartValues[i]) - LevelIntervals[i]) {
            return static_cast<std::int32_t>(i);
        }
    }
    return levelmath::Clamp32(n + (lastInterval == 0 ? 0 : ((lastStart - lastInterval) - v) / lastInterval));
}

} // namespace studio
