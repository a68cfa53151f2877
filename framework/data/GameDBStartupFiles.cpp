/*
 * Provides the file and SQL steps that the upgrade of the game database is put together from.
 * FreshWorkCopy makes the scratch file, SharedTables and the key list shape the statements run on
 * it, ReplaceFile puts the result in place and DropWorkCopy clears up. File copy failures are
 * logged and returned as false, while SQLite errors are thrown to the caller.
 */
#include "framework/data/GameDBStartupFiles.h"

#include "framework/data/GameDB.h"
#include "framework/data/SqlIdentifier.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace fw::dbstartup {

using engine::Debug;

const std::set<std::string>& ShippedSyncKeys() {
    static const std::set<std::string> keys{"lastConfigUpdate", "configVersion"};
    return keys;
}

// The set is sorted, so the result is 'configVersion', 'lastConfigUpdate'. The keys are quoted
// without escaping, so a key added to the set must not contain an apostrophe.
std::string ShippedSyncKeysList() {
    std::string list;
    for (const std::string& key : ShippedSyncKeys()) {
        list += (list.empty() ? "'" : ", '") + key + "'";
    }
    return list;
}

std::string StartupQuote(const std::string& identifier) {
    return QuoteSqlIdentifier(identifier);
}

bool ReplaceFile(const std::string& source, const std::string& target) {
    if (!engine::File::Copy(source, target, /*overwrite=*/true)) {
        Debug::LogError("GameDB - could not replace " + target + " with " + source);
        return false;
    }
    return true;
}

std::vector<std::string> SharedTables(SQLite::Database& db, const std::string& schema) {
    std::vector<std::string> names;
    // The escaped underscore must match literally: hero_state is listed, while state and herostate
    // are not. Names that fail IsValidTableName are left out silently, so their rows are not
    // carried over.
    SQLite::Statement st(db,
                         "SELECT tbl_name FROM " + StartupQuote(schema) +
                             ".sqlite_master WHERE type = 'table' AND tbl_name LIKE '%\\_state' ESCAPE '\\'");
    while (st.executeStep()) {
        const std::string name = st.getColumn(0).getString();
        if (GameDB::IsValidTableName(name)) {
            names.push_back(name);
        }
    }
    return names;
}

bool FreshWorkCopy(const std::string& shippedPath, const std::string& workPath) {
    if (engine::File::Exists(workPath)) {
        Debug::Log("GameDB - temp DB copy found - deleting");
        engine::File::Delete(workPath);
    }
    if (!engine::File::Copy(shippedPath, workPath, true)) {
        Debug::LogError("GameDB - init failed: could not copy " + shippedPath);
        return false;
    }
    Debug::Log("GameDB DB temp copy");
    return true;
}

void DropWorkCopy(const std::string& workPath) {
    if (engine::File::Exists(workPath)) {
        engine::File::Delete(workPath);
        Debug::Log("GameDB - Deleting temp DB Copy");
    }
}

} // namespace fw::dbstartup
