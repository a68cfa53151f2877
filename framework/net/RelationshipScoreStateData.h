#pragma once
// The friends' scores of one level (a row of the shared-state table "relationship_score_state",
// keyed by the level's configuration id), as the social sync fetches them. Owned by
// RelationshipScoreStateModel, which hands out clones.

#include "framework/data/ISharedData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct ScoreData {
    std::string playerId;
    std::int32_t score = 0;

    ScoreData() = default;
    ScoreData(std::string playerId_, std::int32_t score_) : playerId(std::move(playerId_)), score(score_) {}
    ScoreData Clone() const { return *this; }
    // "[ScoreData: playerId=<id>, score=<score>]".
    std::string ToString() const;

    HF_JSON_FIELDS(ScoreData, playerId, score)
};

struct RelationshipScoreStateData : ISharedData {
    static constexpr const char* TABLE_NAME = "relationship_score_state";

    std::string id;
    std::vector<ScoreData> scores;

    std::string GetTableName() const override { return TABLE_NAME; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    RelationshipScoreStateData Clone() const { return *this; }

    HF_JSON_FIELDS(RelationshipScoreStateData, id, scores)
};

} // namespace fw
