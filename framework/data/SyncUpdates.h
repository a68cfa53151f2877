#pragma once
// The locally changed rows the database hands to the server sync (IGameDB::GetOutdatedData): the
// JSON text of every outdated `state` row by state id, and of every outdated row of each registered
// shared-state table. The ids of the shared rows are kept alongside their texts so the sync can
// later mark exactly the rows it sent (IGameDB::SetSyncStatus with a SyncUpdates). A plain value
// owned by the caller.

#include "runtime/base/OrderedMap.h"

#include <string>
#include <vector>

namespace fw {

struct SyncUpdates {
    // State id -> JSON text, in the order read.
    base::OrderedMap<std::string, std::string> playerData;
    // Shared-state table -> JSON texts of its outdated rows, in the order read.
    base::OrderedMap<std::string, std::vector<std::string>> listStateData;
    // Shared-state table -> ids of the rows in listStateData, in the same order.
    base::OrderedMap<std::string, std::vector<std::string>> listStateIds;

    bool Empty() const { return playerData.empty() && listStateData.empty(); }
};

} // namespace fw
