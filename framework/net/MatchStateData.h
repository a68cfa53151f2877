#pragma once
// The current match of the player (state row "matchState"): who plays, the level and random seed
// of the match, and what each player earns while it runs. Owned by MatchStateModel, which hands
// out copies; stored as JSON under the field names.
#include "framework/data/GameElementData.h"
#include "framework/data/IStateData.h"
#include "framework/data/ItemData.h"
#include "framework/data/LevelStateData.h"
#include "framework/services/social/SocialStateData.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

enum class PlayerType { Local = 0, Remote = 1 };

struct LevelMatchData {
    // None when the match was started without a level.
    std::optional<std::string> levelConfigId;
    std::int32_t seed = 0;

    // "[LevelMatchData: LevelConfigId=12, Seed=42]".
    std::string ToString() const;
    LevelMatchData Clone() const { return *this; }
    HF_JSON_FIELDS(LevelMatchData, levelConfigId, seed)
};

struct PlayerMatchData {
    SocialStateData playerProfile;
    PlayerType playerType = PlayerType::Local;
    std::vector<GameElementData> currenciesEarned;
    std::int32_t xpGained = 0;
    std::int32_t score = 0;
    std::vector<GameElementData> progress;
    std::vector<ItemData> itemsInUse;
    MatchStatus matchStatus = MatchStatus::Lost;
    std::vector<GameElementData> properties;
    std::int32_t index = 0;
    std::vector<json::Value> actions;

    // Everything but the actions, which the copy starts without.
    PlayerMatchData Clone() const;
    HF_JSON_FIELDS(PlayerMatchData, playerProfile, playerType, currenciesEarned, xpGained, score, progress,
                   itemsInUse, matchStatus, properties, index, actions)
};

struct MatchStateData : IStateData {
    std::vector<PlayerMatchData> playersMatchData;
    // None until a match starts.
    std::optional<LevelMatchData> levelMatchData;

    std::string GetStateName() const override { return "matchState"; }
    std::string ToLogString() const override;
    MatchStateData Clone() const;
    HF_JSON_FIELDS(MatchStateData, playersMatchData, levelMatchData)
};

} // namespace fw
