/*
 * Carries one row of the rank table as plain values with a JSON mapping; RankConfigModel compares
 * the row's threshold with the player's experience to choose a rank.
 */
#pragma once
// One rank of "rank_config": its position, name, experience threshold and rank-up text. Owned by
// RankConfigModel.

#include "framework/data/GameElementData.h"
#include "framework/data/GenericPropertyData.h"
#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct RankConfigData : IConfigData {
    std::string id;
    std::int32_t index = 0;
    std::string name;
    // Must be exceeded, not just met: with a threshold of 100, 100 points do not reach this rank
    // and 101 do.
    std::int32_t xp = 0;
    std::string rankUpTextId;
    std::vector<GameElementData> restrictions;
    std::vector<GenericPropertyData> properties;

    std::string GetTableName() const override { return "rank_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    RankConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(RankConfigData, id, index, name, xp, rankUpTextId, restrictions, properties)
};

} // namespace fw
