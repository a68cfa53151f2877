// The start-up of the game database: finding the shipped and the working copy, comparing their
// versions and rebuilding the working copy from the shipped one when the shipped one is newer,
// carrying the player's rows over.

#include "framework/core/logging/CoreLogger.h"
#include "framework/data/AssetUtils.h"
#include "framework/data/GameDB.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "framework/data/SqlIdentifier.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <variant>

namespace fw {

namespace {

using engine::Debug;

constexpr const char* kWorkFileName = "tempDBCopy.db";
// Remembers that the "forceReset" now in the configuration was applied, so it rebuilds once.
constexpr const char* kForceResetMarker = "forceReset.applied";

// sync_info keys that describe the shipped configuration tables rather than the player: they come
// with the shipped file, so the server sends the configurations newer than those tables again.
const std::set<std::string>& ShippedSyncKeys() {
    static const std::set<std::string> keys{"lastConfigUpdate", "configVersion"};
    return keys;
}

std::string StartupQuote(const std::string& identifier) {
    return QuoteSqlIdentifier(identifier);
}

bool FlagOf(const DataElementPtr& document, const char* key) {
    if (!document || document->IsNull() || !document->ContainsKey(key)) {
        return false;
    }
    try {
        return DataElement::ToBool(document->Get(key));
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("GameDB - the \"database\" setting \"{}\" is not a flag: {}", key, e.what()));
        return false;
    }
}

// Replaces target by a copy of source: the copy is written beside the target, synced and renamed
// over it, so a power cut leaves the old file or the new one whole.
bool ReplaceFile(const std::string& source, const std::string& target) {
    if (!engine::File::Copy(source, target, /*overwrite=*/true)) {
        Debug::LogError("GameDB - could not replace " + target + " with " + source);
        return false;
    }
    return true;
}

// Damaged working copies kept for inspection, the newest as game.db.broken.
constexpr const char* kBrokenSuffix = ".broken";

// Adds the names as they are read, so a list that stops at a damaged page keeps those before it.
void ListSharedTables(SQLite::Database& db, const std::string& schema, std::vector<std::string>& names) {
    SQLite::Statement st(db,
                         "SELECT tbl_name FROM " + StartupQuote(schema) +
                             ".sqlite_master WHERE type = 'table' AND tbl_name LIKE '%\\_state' ESCAPE '\\'");
    while (st.executeStep()) {
        const std::string name = st.getColumn(0).getString();
        if (GameDB::IsValidTableName(name)) {
            names.push_back(name);
        }
    }
}

std::vector<std::string> SharedTables(SQLite::Database& db, const std::string& schema) {
    std::vector<std::string> names;
    ListSharedTables(db, schema, names);
    return names;
}

void Execute(SQLite::Database& db, const std::string& sql) {
    db.exec(sql);
    Debug::Log("GameDB - " + sql);
}

// A fresh copy of the shipped file at the work path, where the upgrade fills it before it replaces
// the working copy; an earlier one left there is deleted first.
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

} // namespace

std::string GameDB::CheckDBIntegrity(const std::string& path) {
    std::lock_guard lock(_dbAccessLock);
    try {
        SQLite::Database db(path, SQLite::OPEN_READWRITE, options_.busyTimeoutMs);
        SQLite::Statement st(db, "PRAGMA quick_check");
        if (!st.executeStep()) {
            return "the integrity check gave no answer";
        }
        const std::string first = st.getColumn(0).getString();
        return first == "ok" ? std::string() : first;
    } catch (const std::exception& e) {
        if (IsBusyError(e)) {
            // Another program holds the file: that says nothing about its pages.
            startHeld_ = e.what();
            return std::string();
        }
        return e.what();
    }
}

std::string GameDB::CheckDBHeld(const std::string& path) {
    std::lock_guard lock(_dbAccessLock);
    try {
        SQLite::Database db(path, SQLite::OPEN_READWRITE, options_.busyTimeoutMs);
        // Taking the write lock and giving it back at once changes nothing in the file.
        db.exec("BEGIN IMMEDIATE");
        db.exec("ROLLBACK");
        return std::string();
    } catch (const std::exception& e) {
        // Anything but a busy answer (a read-only or damaged file) is for the other checks.
        return IsBusyError(e) ? std::string(e.what()) : std::string();
    }
}

int GameDB::CheckDBVersion(const std::string& path) {
    std::lock_guard lock(_dbAccessLock);
    try {
        // Opened for writing (a write-protected file falls back to reading), so that a journal left
        // by a writer that was killed is rolled back first: opened read-only, such a file cannot be
        // read at all and would count as version 0.
        SQLite::Database db(path, SQLite::OPEN_READWRITE, options_.busyTimeoutMs);
        SQLite::Statement st(db, "SELECT db_version_version FROM db_version");
        if (!st.executeStep()) {
            throw std::runtime_error("db_version has no row");
        }
        return st.getColumn(0).getInt();
    } catch (const std::exception& e) {
        if (IsBusyError(e)) {
            startHeld_ = e.what();
        }
        Debug::Log(std::string("GameDB CheckDBVersion - no db, assuming version 0.\n") + e.what());
        return 0;
    }
}

void GameDB::InitDB() {
    const std::string persistent = engine::Application::persistentDataPath();
    dbFolder_ = persistent + "/DB/";
    dbPath_ = dbFolder_ + _dbName;
    dbStreamingAsset_ = engine::Application::streamingAssetsPath() + "/DB/" + _dbName;

    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        const std::string tempFolder = dbFolder_ + "AndroidTemp/";
        engine::Directory::CreateDirectory(tempFolder);
        const std::string tempCopy = tempFolder + _dbName;
        if (AssetUtils::CopyStreamingAssetsFile(std::string("DB/") + _dbName, tempCopy)) {
            dbStreamingAsset_ = tempCopy;
            Debug::Log("GameDB Android: Copied DB from streaming assets to temp folder:" + tempCopy);
        } else {
            Debug::Log("GameDB Android: Faield to copy streaing asset to temp folde:" + dbStreamingAsset_);
        }
    }

    int shippedVersion = 0;
    if (engine::File::Exists(dbStreamingAsset_)) {
        shippedVersion = CheckDBVersion(dbStreamingAsset_);
        Debug::Log(
            fmt::format("GameDB Found streaming asset: {} version={}", dbStreamingAsset_, shippedVersion));
    } else {
        Debug::Log("GameDB Not found streaing asset:" + dbStreamingAsset_);
    }

    bool upgrade = false;
    int localVersion = 0;
    std::string damage;
    startHeld_.clear();
    if (engine::File::Exists(dbPath_)) {
        // Another program (a second copy of the game) writing the file is waited for within the
        // busy timeout; still held after it, the file is left to that program for this run.
        startHeld_ = CheckDBHeld(dbPath_);
        if (startHeld_.empty()) {
            localVersion = CheckDBVersion(dbPath_);
            Debug::Log(fmt::format("GameDB Found db: {} vesion ={}", dbPath_, localVersion));
        }
        // A readable version row says nothing of the other pages: one bad page of the state table
        // would fail every load and every save from now on.
        if (startHeld_.empty()) {
            damage = CheckDBIntegrity(dbPath_);
        }
        if (!startHeld_.empty()) {
            Debug::LogError("GameDB - the working copy is held by another program (" + startHeld_ +
                            "); it is not checked, upgraded or written in this run: " + dbPath_);
        } else if (!damage.empty()) {
            Debug::LogError("GameDB - the working copy is damaged: " + damage);
        }
        upgrade = startHeld_.empty() && damage.empty() && (localVersion == 0 || localVersion < shippedVersion);
    } else {
        Debug::Log("GameDB Not found db:" + dbPath_);
    }
    if (!startHeld_.empty()) {
        SetUpWorkingCopy();
        return;
    }

    engine::Directory::CreateDirectory(dbFolder_);
    // A copy that a killed start was writing never replaced anything; it is only litter.
    for (const std::string& stale :
         engine::Directory::GetFiles(dbFolder_, std::string(".") + _dbName + ".tmp-*")) {
        Debug::Log("GameDB - removing a copy left by an interrupted start: " + stale);
        engine::File::Delete(stale);
    }

    const DataElementPtr settings = options_.configuration ? options_.configuration("database") : nullptr;
    const std::string marker = dbFolder_ + kForceResetMarker;
    bool forceReset = false;
    if (FlagOf(settings, _configKeyForceReset)) {
        if (engine::File::Exists(marker)) {
            Debug::Log("GameDB - forceReset already applied for this setting; clear it to reset again");
        } else {
            Debug::Log("GameDB Forcing database reset by local config setting");
            forceReset = engine::File::Exists(dbPath_);
            upgrade = upgrade || (forceReset && damage.empty());
            if (!forceReset) {
                engine::File::WriteAllText(marker, "1");
            }
        }
    } else if (engine::File::Exists(marker)) {
        engine::File::Delete(marker);
    }
    _debugQueries = FlagOf(settings, _configKeyDebugQueries);

    if (!damage.empty()) {
        if (!engine::File::Exists(dbStreamingAsset_)) {
            Debug::LogError("GameDB - no shipped file to rebuild the damaged working copy from; it stays in use");
        } else if (RebuildDamagedCopy(dbStreamingAsset_, dbPath_) && forceReset) {
            engine::File::WriteAllText(marker, "1");
        }
    } else if (upgrade) {
        Debug::Log("GameDB Found newer version of database in assest, storing current state and updating new "
                   "configs");
        const bool upgraded = TableCopyFlow(dbStreamingAsset_, dbPath_);
        if (upgraded && forceReset) {
            engine::File::WriteAllText(marker, "1");
        }
        if (!upgraded && localVersion == 0 && engine::File::Exists(dbStreamingAsset_)) {
            // The working copy holds no version to go by (an empty file, a file of another shape):
            // keep it aside for inspection and start from the shipped file.
            const std::string aside =
                engine::File::KeepAside(dbPath_, kBrokenSuffix, engine::File::DefaultKeptAside, /*move=*/true);
            if (!aside.empty()) {
                engine::File::Delete(dbPath_ + "-journal");
                Debug::LogError("GameDB - unreadable working copy moved aside to " + aside);
            }
        }
    }

    if (!engine::File::Exists(dbPath_)) {
        if (!engine::File::Exists(dbStreamingAsset_)) {
            throw std::runtime_error("GameDB.DownloadDefaultDB() - not supported.");
        }
        if (!ReplaceFile(dbStreamingAsset_, dbPath_)) {
            throw std::runtime_error("GameDB - could not copy the shipped database to " + dbPath_);
        }
        Debug::Log("GameDB No local DB copy over the source db");
    }

    SetUpWorkingCopy();
}

void GameDB::InitLocalDB() {
    Debugger::Assert(engine::Application::isEditor(), "Local db can only be used in Vexa Editor");
    dbFolder_ = engine::Application::streamingAssetsPath() + "/DB/";
    dbPath_ = dbFolder_ + _dbName;
    SetUpWorkingCopy();
}

void GameDB::UseDatabaseFile(const std::string& path) {
    dbPath_ = path;
    dbFolder_ = std::filesystem::path(path).parent_path().string() + "/";
    SetUpWorkingCopy();
}

void GameDB::SetUpWorkingCopy() {
    {
        std::lock_guard lock(_dbAccessLock);
        _connectionString = WorkingConnectionString(dbPath_, options_.busyTimeoutMs);
    }
    Debug::Log("GameDB connection: " + _connectionString);
    for (const std::string& table : GetAllStateTableNames()) {
        std::lock_guard lock(_dbAccessLock);
        if (std::find(_listStateTables.begin(), _listStateTables.end(), table) == _listStateTables.end()) {
            _listStateTables.push_back(table);
        }
    }
    // Rows whose sending was interrupted are sent again.
    SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
}

bool GameDB::TableCopyFlow(const std::string& shippedPath, const std::string& workingPath) {
    std::lock_guard lock(_dbAccessLock);
    const std::string workPath = engine::Application::persistentDataPath() + "/DB/" + kWorkFileName;
    if (!FreshWorkCopy(shippedPath, workPath)) {
        return false;
    }

    const bool copied = UpgradeInto(workPath, workingPath);
    bool replaced = false;
    if (copied) {
        // A journal left by the old file must not be applied to the new one.
        engine::File::Delete(workingPath + "-journal");
        if (engine::File::Exists(workingPath)) {
            Debug::Log("GameDB - Local DB copy exists - overriding");
        } else {
            Debug::Log("GameDB - Local DB copy doesnt exist - copying over.");
        }
        replaced = ReplaceFile(workPath, workingPath);
    } else {
        Debug::LogError("GameDB - upgrade failed; the working copy is kept as it was: " + workingPath);
    }
    DropWorkCopy(workPath);
    if (replaced) {
        Debug::Log(fmt::format("GameDB - DB UPDATE DONE to Version {}", CheckDBVersion(shippedPath)));
    }
    return replaced;
}

bool GameDB::UpgradeInto(const std::string& workPath, const std::string& workingPath) {
    try {
        SQLite::Database db(workPath, SQLite::OPEN_READWRITE);
        if (engine::File::Exists(workingPath)) {
            SQLite::Statement attach(db, "ATTACH DATABASE ? AS test");
            attach.bind(1, workingPath);
            attach.exec();
            Debug::Log("GameDB - ATTACH DATABASE ? AS test");
            try {
                SQLite::Transaction transaction(db);
                Execute(db, "DELETE FROM main.state WHERE state_id IN (SELECT state_id FROM test.state)");
                Execute(db, "INSERT INTO main.state (state_id, state_data, state_sync) "
                            "SELECT state_id, state_data, state_sync FROM test.state");

                const std::vector<std::string> oldTables = SharedTables(db, "test");
                for (const std::string& table : SharedTables(db, "main")) {
                    if (std::find(oldTables.begin(), oldTables.end(), table) == oldTables.end()) {
                        continue;
                    }
                    const std::string id = StartupQuote(table + "_id");
                    const std::string data = StartupQuote(table + "_data");
                    const std::string sync = StartupQuote(table + "_sync");
                    const std::string t = StartupQuote(table);
                    Execute(db, fmt::format("DELETE FROM main.{0} WHERE {1} IN (SELECT {1} FROM test.{0})", t,
                                            id));
                    Execute(db, fmt::format(
                                    "INSERT INTO main.{0} ({1}, {2}, {3}) SELECT {1}, {2}, {3} FROM test.{0}",
                                    t, id, data, sync));
                }

                std::string keep;
                for (const std::string& key : ShippedSyncKeys()) {
                    keep += (keep.empty() ? "'" : ", '") + key + "'";
                }
                Execute(db, "DELETE FROM main.sync_info WHERE sync_info_key IN (SELECT sync_info_key FROM "
                            "test.sync_info) AND sync_info_key NOT IN (" +
                                keep + ")");
                Execute(db,
                        "INSERT INTO main.sync_info (sync_info_key, sync_info_value) SELECT sync_info_key, "
                        "sync_info_value FROM test.sync_info WHERE sync_info_key NOT IN (" +
                            keep + ")");
                transaction.commit();
            } catch (...) {
                try {
                    db.exec("DETACH DATABASE test");
                } catch (const std::exception&) {
                }
                throw;
            }
            Execute(db, "DETACH DATABASE test");
        }
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - init failed:") + e.what());
        return false;
    }
}

namespace {

using Cell = std::variant<std::nullptr_t, std::int64_t, std::string>;

// The rows of one table that could be read out of a damaged file.
struct SalvagedTable {
    std::string table;
    std::vector<std::string> columns; // the first is the row's key
    std::vector<std::vector<Cell>> rows;
};

std::string ColumnList(const std::vector<std::string>& columns) {
    std::string list;
    for (const std::string& column : columns) {
        list += (list.empty() ? "" : ", ") + StartupQuote(column);
    }
    return list;
}

// Reads the table one row at a time: a scan stops at the first damaged page, and every row read
// before it is kept.
SalvagedTable ReadReadableRows(SQLite::Database& damaged, const std::string& table,
                               std::vector<std::string> columns, const std::string& where = std::string()) {
    SalvagedTable out{table, std::move(columns), {}};
    try {
        SQLite::Statement read(damaged, fmt::format("SELECT {} FROM {}{}", ColumnList(out.columns), StartupQuote(table),
                                                    where.empty() ? std::string() : " WHERE " + where));
        while (read.executeStep()) {
            std::vector<Cell> row;
            for (int i = 0; i < static_cast<int>(out.columns.size()); ++i) {
                const SQLite::Column value = read.getColumn(i);
                if (value.isNull()) {
                    row.emplace_back(nullptr);
                } else if (value.isInteger()) {
                    row.emplace_back(value.getInt64());
                } else {
                    row.emplace_back(value.getString());
                }
            }
            out.rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("GameDB - reading {} of the damaged copy stopped after {} rows: {}", table,
                                    out.rows.size(), e.what()));
    }
    return out;
}

// Puts the rows into the same table of the fresh file, replacing a row with the same key.
void WriteRows(SQLite::Database& db, const SalvagedTable& salvaged) {
    std::string marks;
    for (std::size_t i = 0; i < salvaged.columns.size(); ++i) {
        marks += marks.empty() ? "?" : ", ?";
    }
    SQLite::Statement remove(
        db, fmt::format("DELETE FROM {} WHERE {} = ?", StartupQuote(salvaged.table), StartupQuote(salvaged.columns.front())));
    SQLite::Statement insert(db, fmt::format("INSERT INTO {} ({}) VALUES ({})", StartupQuote(salvaged.table),
                                             ColumnList(salvaged.columns), marks));
    for (const auto& row : salvaged.rows) {
        remove.reset();
        remove.clearBindings();
        if (const auto* key = std::get_if<std::string>(&row.front())) {
            remove.bind(1, *key);
        }
        remove.exec();
        insert.reset();
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            if (const auto* n = std::get_if<std::int64_t>(&row[static_cast<std::size_t>(i)])) {
                insert.bind(i + 1, static_cast<int64_t>(*n));
            } else if (const auto* t = std::get_if<std::string>(&row[static_cast<std::size_t>(i)])) {
                insert.bind(i + 1, *t);
            } else {
                insert.bind(i + 1);
            }
        }
        insert.exec();
    }
}

} // namespace

bool GameDB::RebuildDamagedCopy(const std::string& shippedPath, const std::string& workingPath) {
    std::lock_guard lock(_dbAccessLock);
    Debug::LogError("GameDB - rebuilding the damaged working copy from the shipped file, keeping the rows "
                    "that can still be read");
    const std::string workPath = engine::Application::persistentDataPath() + "/DB/" + kWorkFileName;
    if (!FreshWorkCopy(shippedPath, workPath)) {
        return false;
    }

    // First everything that can still be read, on a connection of its own (a damaged page may end
    // any transaction it is read in), then the fresh file is filled in one transaction.
    std::vector<SalvagedTable> salvaged;
    try {
        SQLite::Database damaged(workingPath, SQLite::OPEN_READWRITE);
        // A damaged page of the table list itself would hide every table. With the list taken as
        // far as it reads, the tables it still names open and their rows come over; nothing is
        // written to the damaged file.
        try {
            damaged.exec("PRAGMA writable_schema = ON");
        } catch (const std::exception& e) {
            Debug::LogError(
                std::string("GameDB - the damaged copy's table list cannot be read past its damage: ") +
                e.what());
        }
        salvaged.push_back(ReadReadableRows(damaged, "state", {"state_id", "state_data", "state_sync"}));
        Debug::Log(fmt::format("GameDB - carried {} state rows out of the damaged copy", salvaged.back().rows.size()));
        std::vector<std::string> oldTables;
        try {
            ListSharedTables(damaged, "main", oldTables);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("GameDB - the damaged copy's table list cannot be read: ") + e.what());
        }
        for (const std::string& table : oldTables) {
            salvaged.push_back(ReadReadableRows(damaged, table, {table + "_id", table + "_data", table + "_sync"}));
        }
        std::string keep;
        for (const std::string& key : ShippedSyncKeys()) {
            keep += (keep.empty() ? "'" : ", '") + key + "'";
        }
        salvaged.push_back(ReadReadableRows(damaged, "sync_info", {"sync_info_key", "sync_info_value"},
                                            "sync_info_key NOT IN (" + keep + ")"));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - the damaged copy cannot be opened; nothing is carried over: ") +
                        e.what());
    }

    bool built = false;
    try {
        SQLite::Database db(workPath, SQLite::OPEN_READWRITE);
        const std::vector<std::string> freshTables = SharedTables(db, "main");
        std::string lost;
        for (const std::string& table : freshTables) {
            const bool read = std::any_of(salvaged.begin(), salvaged.end(),
                                          [&](const SalvagedTable& s) { return s.table == table; });
            if (!read) {
                lost += (lost.empty() ? "" : ", ") + table;
            }
        }
        if (!lost.empty()) {
            Debug::LogError("GameDB - the damaged copy no longer names these tables; their rows are lost: " +
                            lost);
        }
        SQLite::Transaction transaction(db);
        for (const SalvagedTable& table : salvaged) {
            const bool known = table.table == "state" || table.table == "sync_info" ||
                               std::find(freshTables.begin(), freshTables.end(), table.table) != freshTables.end();
            if (known && !table.rows.empty()) {
                WriteRows(db, table);
            }
        }
        transaction.commit();
        built = true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - init failed:") + e.what());
    }

    bool replaced = false;
    if (built) {
        // The damaged file is kept under a name of its own before the fresh copy replaces it, so a
        // crash in between leaves either the damaged file (met again at the next start) or the new one.
        const std::string aside =
            engine::File::KeepAside(workingPath, kBrokenSuffix, engine::File::DefaultKeptAside, /*move=*/false);
        if (!aside.empty()) {
            Debug::LogError("GameDB - damaged working copy moved aside to " + aside);
        }
        engine::File::Delete(workingPath + "-journal");
        replaced = ReplaceFile(workPath, workingPath);
    }
    DropWorkCopy(workPath);
    if (replaced) {
        Debug::Log(fmt::format("GameDB - DB UPDATE DONE to Version {}", CheckDBVersion(shippedPath)));
    }
    return replaced;
}

void GameDB::IncrementLocalDBVersion() {
    Debugger::Assert(engine::Application::isEditor(), "Local db can only be incremented in Vexa Editor");
    std::lock_guard lock(_dbAccessLock);
    try {
        SQLite::Database db(dbPath_, SQLite::OPEN_READWRITE);
        db.exec("UPDATE db_version SET db_version_version = db_version_version + 1");
    } catch (const std::exception& e) {
        Debug::Log(std::string("GameDB IncrementLocalDBVersion - no db, assuming version 0.\n") + e.what());
    }
}

} // namespace fw
