#pragma once
// GameProperties: the game's platform properties (its leaderboard); a plain serialisable record
// owned by whoever embeds it. Nothing in the framework reads it yet.
#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

struct GameProperties {
    std::string leaderboardId;

    HF_JSON_FIELDS(GameProperties, leaderboardId)
};

} // namespace fw
