/*
 * Resolves a leaderboard's name to its id for the store CurrentStoreType reports at the time of
 * the call.
 */
#include "framework/services/social/LeaderboardConfigModel.h"

#include "framework/services/social/StoreType.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

std::string LeaderboardConfigModel::GetStoreType() {
    return CurrentStoreType();
}

std::string LeaderboardConfigModel::GetLeaderboardId(const std::string& leaderboardName) const {
    const std::string store = GetStoreType();
    // A null row means nothing matched; otherwise the id is returned as a copy, independent of the
    // row.
    if (const auto* row = FindStoreRow<LeaderboardConfigData>(_configs, leaderboardName, store)) {
        return row->leaderboardId;
    }
    engine::Debug::LogWarning("LeaderboardConfigModel: no leaderboard named '" + leaderboardName +
                              "' for store " + store);
    return "";
}

} // namespace fw
