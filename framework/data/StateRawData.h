#pragma once
// One raw row of the `state` table, for the database's row tools (GameDB::LoadStateRawData and
// SaveStateRawData). OriginalId is the id the row had when the record was made, so a record whose
// ID was edited still finds its row. A plain value.

#include "framework/data/SyncStatus.h"

#include <string>

namespace fw {

struct StateRawData {
    std::string ID;
    std::string RawData = "{}";
    SyncStatus Sync = SyncStatus::Updated;
    std::string OriginalId;

    StateRawData() = default;
    explicit StateRawData(std::string id) : ID(id), OriginalId(std::move(id)) {}

    std::string GetTableName() const { return "state"; }
    // A copy of ID, RawData and Sync whose OriginalId is the copied ID.
    StateRawData Clone() const {
        StateRawData copy(ID);
        copy.RawData = RawData;
        copy.Sync = Sync;
        return copy;
    }
};

} // namespace fw
