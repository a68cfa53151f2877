#pragma once
// The player's overall progress (state "progressState"): highest level, experience, top score,
// rank reached and free named counters. Owned by ProgressStateModel, which hands out clones.

#include "framework/data/GameElementData.h"
#include "framework/data/IStateData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// The restriction keys that read the record's own fields.
enum class ProgressType { maxLevel = 0, rank = 1, xp = 2, topScore = 3 };

struct ProgressStateData : IStateData {
    std::int32_t maxLevel = 0;
    std::int32_t xp = 0;
    std::int32_t topScore = 0;
    std::int32_t rankIndex = 0;
    std::vector<GameElementData> progress;

    std::string GetStateName() const override { return "progressState"; }
    std::string ToLogString() const override;
    ProgressStateData Clone() const { return *this; }

    HF_JSON_FIELDS(ProgressStateData, maxLevel, xp, topScore, rankIndex, progress)
};

} // namespace fw
