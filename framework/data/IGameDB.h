#pragma once
// The game's one local store, as the rest of the system reaches it: player records (`state`),
// shared-state tables, configuration tables and the sync bookkeeping (`sync_info`) of one SQLite
// file. GameDB implements it; the injection context binds one instance as IGameDB for every
// context. Every operation is self-contained and never throws: a failure is logged and answered
// with false, 0, empty text, none or what was collected so far.
//
// The virtual operations work on table names, ids and JSON texts; the typed operations below them
// (LoadState<T>, LoadConfig<T>, UpdateSharedState(record), ...) take the table or state name from
// the record type and convert with the record mapper.

#include "framework/data/IConfigData.h"
#include "framework/data/ISharedData.h"
#include "framework/data/IStateData.h"
#include "framework/data/SyncStatus.h"
#include "framework/data/SyncUpdates.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/inject/TypeName.h"
#include "runtime/json/JsonMapper.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// One row of a configuration or shared-state table as stored.
struct TableRow {
    std::string id;
    std::string data;
};

// How reading a `state` row went.
enum class StateRowRead {
    Found,   // the row exists; its text may be empty
    Missing, // no row with that id
    Failed,  // the file could not be read
};

class IGameDB {
public:
    virtual ~IGameDB() = default;

    // Closes whatever is open.
    virtual void Terminate() = 0;
    // Locates, checks, upgrades and sets up the working copy of the database.
    virtual void InitDB() = 0;
    // Engine editor only: uses the shipped file in place.
    virtual void InitLocalDB() = 0;
    // Adds a shared-state table to the tables the sync collects from; false when already listed.
    virtual bool RegisterAndInitSharedState(const std::string& tableName) = 0;
    // The value of a sync_info key; empty text when the key is missing.
    virtual std::string LoadSyncInfo(const std::string& key) = 0;
    // Updates the value of an existing key (a missing key is not inserted).
    virtual bool SaveSyncInfo(const std::string& key, const std::string& value) = 0;

    // The stored text of a `state` row (empty text when the row's data is empty).
    virtual StateRowRead ReadStateRow(const std::string& stateName, std::string& data) = 0;
    // Marks every Updated state row Outdated (a full resend).
    virtual bool SetStateDataAsOutdated() = 0;
    // Saves a record's text as Outdated; a missing row is inserted.
    virtual bool UpdateState(const std::string& stateId, const std::string& json) = 0;
    // Saves text that came from the server as Updated; only an existing row is changed.
    virtual bool SyncState(const std::string& stateId, const std::string& json) = 0;

    // Every row of a configuration table, in table order; empty when the table can't be read.
    virtual std::vector<TableRow> ReadConfigRows(const std::string& table) = 0;
    // Updates or inserts one configuration row; false for a table that does not exist.
    virtual bool SaveConfig(const std::string& table, const std::string& id, const std::string& json) = 0;

    // Every row of a shared-state table, in table order.
    virtual std::vector<TableRow> ReadSharedStateRows(const std::string& table) = 0;
    // Updates or inserts one shared-state row with its sync status.
    virtual bool WriteSharedStateRow(const std::string& table, const std::string& id, const std::string& json,
                                     SyncStatus status) = 0;
    // Updates or inserts one shared-state row without touching its sync column (rows from the
    // server). Only registered shared-state tables (or existing *_state tables) are accepted.
    virtual bool SaveSharedState(const std::string& table, const std::string& id,
                                 const std::string& json) = 0;
    virtual bool DeleteSharedStateRow(const std::string& table, const std::string& id) = 0;
    virtual bool ClearSharedStateTable(const std::string& table) = 0;

    // Moves every row of `state` and of every registered shared-state table from one status to
    // another; the row count of the last table's update.
    virtual int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) = 0;
    // Moves exactly the rows listed in `rows` (as GetOutdatedData handed them out) that still have
    // the old status; rows saved again meanwhile keep their newer status. Total rows moved.
    virtual int SetSyncStatus(const SyncUpdates& rows, SyncStatus oldStatus, SyncStatus newStatus) = 0;
    // Collects the Outdated rows of `state` and of every registered shared-state table and marks
    // them InProgress.
    virtual SyncUpdates GetOutdatedData() = 0;
    // The same for the `state` table alone, added to the caller's map; the row count marked.
    virtual int GetOutdatedData(base::OrderedMap<std::string, std::string>& playerData) = 0;

    virtual std::vector<std::string> GetAllConfigTableNames() = 0;

    // Runs `writes` (which saves records) so that what it writes reaches the file in one commit or
    // not at all; false, with nothing of it written, when `writes` answers false, one of its writes
    // failed, or the commit failed. Nests. A database without transactions just runs it.
    virtual bool SaveTogether(const std::function<bool()>& writes) { return writes(); }

    // --- Typed operations over the record mapper ---

    // The record of type T from its `state` row: none when the row is missing or unreadable (the
    // reason in `read`, when given). An empty stored text gives the record made from "{}".
    template <StateRecord T> std::optional<T> LoadState(StateRowRead* read = nullptr);
    // Every row of T's configuration table that converts; a row that does not is logged and skipped.
    template <ConfigRecord T> std::vector<T> LoadConfig();
    // Every row of T's shared-state table that converts; a row that does not is logged and skipped.
    template <SharedRecord T> std::vector<T> LoadSharedState();
    template <SharedRecord T> bool UpdateSharedState(const T& record) {
        return WriteSharedStateRow(record.GetTableName(), record.GetId(), json::ToJson(record),
                                   SyncStatus::Outdated);
    }
    template <SharedRecord T> bool SyncSharedState(const T& record) {
        return WriteSharedStateRow(record.GetTableName(), record.GetId(), json::ToJson(record),
                                   SyncStatus::Updated);
    }
    template <SharedRecord T> bool DeleteSharedState(const T& record) {
        return DeleteSharedStateRow(record.GetTableName(), record.GetId());
    }
    template <SharedRecord T> bool ClearSharedStateData() {
        return ClearSharedStateTable(T{}.GetTableName());
    }
};

template <StateRecord T> std::optional<T> IGameDB::LoadState(StateRowRead* read) {
    const std::string name = T{}.GetStateName();
    std::string text;
    const StateRowRead outcome = ReadStateRow(name, text);
    if (read != nullptr) {
        *read = outcome;
    }
    if (outcome != StateRowRead::Found) {
        engine::Debug::LogError("GameDB failed loading state: " + name);
        return std::nullopt;
    }
    auto record = json::FromJson<T>(text.empty() ? std::string("{}") : text);
    if (!record.ok()) {
        engine::Debug::LogError("GameDB: state " + name + " is unreadable: " + record.error().ToString());
        engine::Debug::LogError("GameDB failed loading state: " + name);
        if (read != nullptr) {
            *read = StateRowRead::Failed;
        }
        return std::nullopt;
    }
    return std::move(record).value();
}

template <ConfigRecord T> std::vector<T> IGameDB::LoadConfig() {
    const std::string table = T{}.GetTableName();
    std::vector<T> configs;
    for (const TableRow& row : ReadConfigRows(table)) {
        auto record = json::FromJson<T>(row.data);
        if (!record.ok()) {
            engine::Debug::LogError(
                inject::TypeName<T>() +
                ":GameDB Loading config item failed by model exception:\nException message: " +
                record.error().ToString() + "\nSkipped row: " + table + "/" + row.id);
            continue;
        }
        configs.push_back(std::move(record).value());
    }
    return configs;
}

template <SharedRecord T> std::vector<T> IGameDB::LoadSharedState() {
    const std::string table = T{}.GetTableName();
    std::vector<T> items;
    for (const TableRow& row : ReadSharedStateRows(table)) {
        auto record = json::FromJson<T>(row.data);
        if (!record.ok()) {
            engine::Debug::LogError("GameDB Loading shared item failed by  exception:\nException message: " +
                                    record.error().ToString() + "\nSkipped item: " + table + "/" +
                                    engine::SystemInfo::MaskSecret(row.id));
            continue;
        }
        items.push_back(std::move(record).value());
    }
    return items;
}

} // namespace fw
