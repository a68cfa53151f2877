// The game database's table listings, the raw state rows and the editor's tools on configuration
// tables.

#include "framework/data/GameDB.h"
#include "framework/data/GameDBOperation.h"

#include "runtime/engine/core/Debug.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fmt/format.h>

namespace fw {

namespace {

using engine::Debug;
using game_db::Column;
using game_db::Quote;

} // namespace

// --- table names

bool GameDB::TableExists(const std::string& name) {
    return RunOperation(false, [&] {
        // The name is bound as a value, so this works for any text, and an unknown name simply
        // gives no row and false.
        SQLite::Statement st(Db(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        st.bind(1, name);
        return st.executeStep();
    });
}

// The names are gathered in a vector outside the operation, whose own return value of 0 carries
// nothing. A database without matching tables gives an empty list.
std::vector<std::string> GameDB::GetAllTableNamesWithPostfix(const std::string& suffix) {
    std::vector<std::string> names;
    RunOperation(0, [&] {
        // LIKE treats "_" as "any one character": escape it so "_state" means the suffix itself.
        std::string pattern = "%";
        // The suffix "_state" becomes the pattern "%\_state", which matches hero_state but not
        // herostate. The backslash is escaped too, because it is the escape character named in the
        // query.
        for (char c : suffix) {
            if (c == '_' || c == '%' || c == '\\') {
                pattern += '\\';
            }
            pattern += c;
        }
        SQLite::Statement st(
            Db(), "SELECT tbl_name FROM sqlite_master WHERE type = 'table' AND tbl_name LIKE ? ESCAPE '\\'");
        st.bind(1, pattern);
        while (st.executeStep()) {
            const std::string name = st.getColumn(0).getString();
            // Table names cannot be bound as parameters and end up in the text of later
            // statements, so a name outside the permitted characters is logged and skipped while
            // the rest are still listed.
            if (!IsValidTableName(name)) {
                Debug::LogError(
                    "Gamedb loading tables name failed by exception:\nException message: the name is "
                    "not of [a-z0-9_]\nSkipped item: " +
                    name);
                continue;
            }
            names.push_back(name);
        }
        return 0;
    });
    return names;
}

std::vector<std::string> GameDB::GetAllStateTableNames() {
    return GetAllTableNamesWithPostfix("_state");
}

std::vector<std::string> GameDB::GetAllConfigTableNames() {
    return GetAllTableNamesWithPostfix("_config");
}

// --- raw state rows and editor tools

std::vector<StateRawData> GameDB::LoadStateRawData() {
    std::vector<StateRawData> rows;
    RunOperation(0, [&] {
        // Ordering by rowid gives the same sequence on each load; without it SQLite would be free
        // to return the rows in another order.
        SQLite::Statement st(Db(), "SELECT state_id, state_data, state_sync FROM state ORDER BY rowid");
        while (st.executeStep()) {
            StateRawData row(st.getColumn(0).getString());
            row.RawData = st.getColumn(1).getString();
            // A row whose sync column is NULL counts as Updated, so it is not taken for one that
            // still has to be sent.
            row.Sync = st.getColumn(2).isNull() ? SyncStatus::Updated
                                                : static_cast<SyncStatus>(st.getColumn(2).getInt());
            rows.push_back(std::move(row));
        }
        return 0;
    });
    return rows;
}

bool GameDB::SaveStateRawData(const std::string& table, const StateRawData& record) {
    // The order matters: the name's form is checked before the database is asked about it, and
    // both must hold before the name is placed in the statements below.
    if (!IsValidTableName(table) || !TableExists(table)) {
        Debug::LogWarning("GameDB - Skipping save of non existing state table: " + table);
        return false;
    }
    return RunOperation(false, [&] {
        const std::int64_t sync = static_cast<int>(record.Sync);
        // The row is looked up by OriginalId and given ID, so one save can also rename it. With
        // OriginalId "a" and ID "b", row a becomes b; if there is no row a, the count is 0 and b
        // is inserted below. SQLite counts matched rows even when their values stay the same, so
        // saving an unchanged record does not lead to an insert.
        if (ExecuteQueryWithLockCheck(fmt::format("UPDATE {0} SET {1} = ?, {2} = ?, {3} = ? WHERE {1} = ?",
                                                  Quote(table), Column(table, "_id"), Column(table, "_data"),
                                                  Column(table, "_sync")),
                                      {record.ID, record.RawData, sync, record.OriginalId}) > 0) {
            return true;
        }
        if (_debugQueries) {
            Debug::Log("GameDB Update failed (new id), inserting new row");
        }
        return ExecuteQueryWithLockCheck(fmt::format("INSERT INTO {} ({}, {}, {}) VALUES (?, ?, ?)",
                                                     Quote(table), Column(table, "_id"),
                                                     Column(table, "_data"), Column(table, "_sync")),
                                         {record.ID, record.RawData, sync}) > 0;
    });
}

// Returns true only if a row was removed. False may mean an unknown table or an id that was not
// there, so a caller cannot take it as proof of a database error.
bool GameDB::DeleteConfig(const std::string& table, const std::string& id) {
    Debugger::Assert(engine::Application::isEditor(), "DeleteConfig can only be used in Vexa Editor");
    if (!IsValidTableName(table) || !TableExists(table)) {
        Debug::LogWarning("GameDB - Skipping delete from non existing config table: " + table);
        return false;
    }
    return RunOperation(false, [&] {
        const int count = ExecuteQueryWithLockCheck(
            fmt::format("DELETE FROM {} WHERE {} = ?", Quote(table), Column(table, "_id")), {id});
        // The id is bound as a value, so it needs no check of its own, unlike the table name.
        if (count == 0) {
            Debug::Log(
                fmt::format("GameDB Delete failed ({0}), config already deleted or did not exist", id));
        }
        return count > 0;
    });
}

// Empties the table but keeps the table itself, so it can be filled again. An already empty table
// gives false, the same answer as an unknown one.
bool GameDB::DeleteAllConfigs(const std::string& table) {
    Debugger::Assert(engine::Application::isEditor(), "DeleteAllConfigs can only be used in Vexa Editor");
    if (!IsValidTableName(table) || !TableExists(table)) {
        Debug::LogWarning("GameDB - Skipping delete from non existing config table: " + table);
        return false;
    }
    return RunOperation(false, [&] {
        const int count = ExecuteQueryWithLockCheck("DELETE FROM " + Quote(table));
        if (count == 0) {
            Debug::Log("GameDB Delete failed, table already empty");
        }
        return count > 0;
    });
}

} // namespace fw
