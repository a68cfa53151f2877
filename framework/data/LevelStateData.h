#pragma once
// The result of one played level (one row of the shared-state table "level_state"), keyed by the
// level's configuration id. Owned by LevelStateModel.

#include "framework/data/GameElementData.h"
#include "framework/data/ISharedData.h"
#include "framework/data/ItemData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

enum class MatchStatus { Lost = 0, Pause = 1, Playing = 2, Ready = 3, Won = 4 };

std::string MatchStatusName(MatchStatus status);

struct LevelStateData : ISharedData {
    std::string id;
    std::int32_t score = 0;
    std::int32_t xpGained = 0;
    MatchStatus status = MatchStatus::Lost;
    std::vector<ItemData> itemsInUse;
    std::vector<GameElementData> progress;
    std::vector<GameElementData> currenciesEarned;
    std::vector<GameElementData> properties;

    std::string GetTableName() const override { return "level_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    LevelStateData Clone() const { return *this; }

    HF_JSON_FIELDS(LevelStateData, id, score, xpGained, status, itemsInUse, progress, currenciesEarned,
                   properties)
};

} // namespace fw
