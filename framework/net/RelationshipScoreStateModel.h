#pragma once
// The friends' scores per level (shared-state table "relationship_score_state"), filled by the
// social sync. Bound as a cross-context singleton.

#include "framework/data/SharedStateModel.h"
#include "framework/net/RelationshipScoreStateData.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

class RelationshipScoreStateModel : public SharedStateModel<RelationshipScoreStateData> {
    HF_INJECTABLE(RelationshipScoreStateModel, SharedStateModelBase);

public:
    // A copy of the level's scores; none when the level has no record (an empty list when it has
    // one without scores).
    std::optional<std::vector<ScoreData>> GetScores(const std::string& levelConfigId) const;
    std::string GetTableName() const { return RelationshipScoreStateData::TABLE_NAME; }
};

} // namespace fw
