#pragma once
// One row of "leaderboard_config": a leaderboard the game names, and its games-service id in one
// store ("google", "ios" or "all"). Owned by LeaderboardConfigModel.
#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

struct LeaderboardConfigData : IConfigData {
    std::string id;
    std::string name;
    std::string leaderboardId;
    std::string store;

    std::string GetTableName() const override { return "leaderboard_config"; }
    std::string GetId() const override { return id; }
    bool IsBlob() const override { return false; }
    std::string ToLogString() const override {
        return "{ LeaderboardConfigData: id:" + id + " name:" + name + " leaderboardId:" + leaderboardId +
               " store:" + store + "}";
    }
    LeaderboardConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(LeaderboardConfigData, id, name, leaderboardId, store)
};

} // namespace fw
