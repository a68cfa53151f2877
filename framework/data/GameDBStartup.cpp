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
// A scratch copy of a damaged working copy with its table list rebuilt from the shipped file's.
constexpr const char* kSalvageFileName = "tempDBSalvage.db";
// Remembers that the "forceReset" now in the configuration was applied, so it rebuilds once.
constexpr const char* kForceResetMarker = "forceReset.applied";

// sync_info keys that describe the shipped configuration tables rather than the player: they come
// with the shipped file, so the server sends the configurations newer than those tables again.
const std::set<std::string>& ShippedSyncKeys() {
    static const std::set<std::string> keys{"lastConfigUpdate", "configVersion"};
    return keys;
}

// The shipped keys as an SQL list of quoted texts, for "sync_info_key NOT IN (...)".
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

std::vector<std::string> SharedTables(SQLite::Database& db, const std::string& schema) {
    std::vector<std::string> names;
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

// Why the shipped file cannot be copied from (damaged, cut short, without the tables every working
// copy relies on); empty when it can. Opened read-only: the shipped file may sit in a read-only place.
std::string ShippedFileFault(const std::string& path) {
    try {
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        SQLite::Statement check(db, "PRAGMA quick_check");
        if (!check.executeStep()) {
            return "the integrity check gave no answer";
        }
        if (const std::string first = check.getColumn(0).getString(); first != "ok") {
            return first;
        }
        for (const char* table : {"db_version", "state", "sync_info"}) {
            SQLite::Statement listed(db,
                                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
            listed.bind(1, table);
            if (!listed.executeStep() || listed.getColumn(0).getInt() == 0) {
                return std::string("it has no table ") + table;
            }
        }
        SQLite::Statement version(db, "SELECT db_version_version FROM db_version");
        if (!version.executeStep()) {
            return "db_version has no row";
        }
        return std::string();
    } catch (const std::exception& e) {
        return e.what();
    }
}

void DropWorkCopy(const std::string& workPath) {
    if (engine::File::Exists(workPath)) {
        engine::File::Delete(workPath);
        Debug::Log("GameDB - Deleting temp DB Copy");
    }
}

} // namespace

std::string GameDB::CheckDBIntegrity(const std::string& path, std::string* held) {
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
            if (held != nullptr) {
                *held = e.what();
            }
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

int GameDB::CheckDBVersion(const std::string& path, std::string* held) {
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
        if (IsBusyError(e) && held != nullptr) {
            *held = e.what();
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
            localVersion = CheckDBVersion(dbPath_, &startHeld_);
            Debug::Log(fmt::format("GameDB Found db: {} vesion ={}", dbPath_, localVersion));
        }
        // A readable version row says nothing of the other pages: one bad page of the state table
        // would fail every load and every save from now on.
        if (startHeld_.empty()) {
            damage = CheckDBIntegrity(dbPath_, &startHeld_);
        }
        if (!startHeld_.empty()) {
            Debug::LogError("GameDB - the working copy is held by another program (" + startHeld_ +
                            "); it is not checked, upgraded or written in this run: " + dbPath_);
        } else if (!damage.empty()) {
            Debug::LogError("GameDB - the working copy is damaged: " + damage);
        }
        upgrade =
            startHeld_.empty() && damage.empty() && (localVersion == 0 || localVersion < shippedVersion);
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
    for (const std::string& stale :
         {dbFolder_ + kSalvageFileName, dbFolder_ + kSalvageFileName + "-journal"}) {
        if (engine::File::Exists(stale)) {
            Debug::Log("GameDB - removing a copy left by an interrupted start: " + stale);
            engine::File::Delete(stale);
        }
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

    // The shipped file is checked only when it is about to be copied from.
    const auto shippedUsable = [this](const char* use) {
        const std::string fault = ShippedFileFault(dbStreamingAsset_);
        if (!fault.empty()) {
            Debug::LogError(fmt::format("GameDB - the shipped database {} is damaged ({}); {}",
                                        dbStreamingAsset_, fault, use));
        }
        return fault.empty();
    };
    if (!damage.empty()) {
        if (!engine::File::Exists(dbStreamingAsset_)) {
            Debug::LogError(
                "GameDB - no shipped file to rebuild the damaged working copy from; it stays in use");
        } else if (shippedUsable(
                       "the damaged working copy is not rebuilt from it and stays in use as it is") &&
                   RebuildDamagedCopy(dbStreamingAsset_, dbPath_) && forceReset) {
            engine::File::WriteAllText(marker, "1");
        }
    } else if (upgrade && (!engine::File::Exists(dbStreamingAsset_) ||
                           shippedUsable("the working copy is not upgraded and stays as it is"))) {
        Debug::Log("GameDB Found newer version of database in assest, storing current state and updating new "
                   "configs");
        const bool upgraded = TableCopyFlow(dbStreamingAsset_, dbPath_);
        if (upgraded && forceReset) {
            engine::File::WriteAllText(marker, "1");
        }
        if (!upgraded && localVersion == 0 && engine::File::Exists(dbStreamingAsset_)) {
            // The working copy holds no version to go by (an empty file, a file of another shape):
            // keep it aside for inspection and start from the shipped file.
            const std::string aside = engine::File::KeepAside(dbPath_, kBrokenSuffix,
                                                              engine::File::DefaultKeptAside, /*move=*/true);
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
        if (const std::string fault = ShippedFileFault(dbStreamingAsset_); !fault.empty()) {
            throw std::runtime_error(fmt::format("GameDB - the shipped database {} is damaged ({}); a new "
                                                 "player's database cannot be made from it",
                                                 dbStreamingAsset_, fault));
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

                const std::string keep = ShippedSyncKeysList();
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

std::vector<Cell> SalvageRow(SQLite::Statement& read, int first, int count) {
    std::vector<Cell> row;
    for (int i = first; i < first + count; ++i) {
        const SQLite::Column value = read.getColumn(i);
        if (value.isNull()) {
            row.emplace_back(nullptr);
        } else if (value.isInteger()) {
            row.emplace_back(value.getInt64());
        } else {
            row.emplace_back(value.getString());
        }
    }
    return row;
}

// The row ids the table's key index lists, as far as it reads: the index is a tree of its own, so
// it still lists the rows that sit past a damaged page of the table.
std::vector<std::int64_t> SalvageRowIds(SQLite::Database& damaged, const std::string& table,
                                        const std::string& key) {
    std::vector<std::int64_t> ids;
    try {
        SQLite::Statement read(
            damaged, fmt::format("SELECT rowid FROM {} ORDER BY {}", StartupQuote(table), StartupQuote(key)));
        while (read.executeStep()) {
            ids.push_back(read.getColumn(0).getInt64());
        }
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("GameDB - the key index of {} in the damaged copy stopped after {} rows: {}", table,
                        ids.size(), e.what()));
    }
    return ids;
}

// Reads the table in one scan, and when the scan stops at a damaged page, goes on row by row by
// the row ids of the key index: only the rows that cannot be read themselves are lost.
SalvagedTable ReadReadableRows(SQLite::Database& damaged, const std::string& table,
                               std::vector<std::string> columns, const std::string& where = std::string()) {
    SalvagedTable out{table, std::move(columns), {}};
    const int width = static_cast<int>(out.columns.size());
    const std::string filter = where.empty() ? std::string() : " AND (" + where + ")";
    std::set<std::int64_t> read;
    try {
        SQLite::Statement scan(damaged, fmt::format("SELECT rowid, {} FROM {} WHERE 1{}",
                                                    ColumnList(out.columns), StartupQuote(table), filter));
        while (scan.executeStep()) {
            std::vector<Cell> row = SalvageRow(scan, 1, width);
            read.insert(scan.getColumn(0).getInt64());
            out.rows.push_back(std::move(row));
        }
        return out;
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("GameDB - reading {} of the damaged copy stopped after {} rows: {}",
                                    table, out.rows.size(), e.what()));
    }
    const std::size_t scanned = out.rows.size();
    int lost = 0;
    for (const std::int64_t id : SalvageRowIds(damaged, table, out.columns.front())) {
        if (read.count(id) != 0) {
            continue;
        }
        try {
            SQLite::Statement one(damaged, fmt::format("SELECT {} FROM {} WHERE rowid = ?{}",
                                                       ColumnList(out.columns), StartupQuote(table), filter));
            one.bind(1, static_cast<int64_t>(id));
            if (one.executeStep()) {
                out.rows.push_back(SalvageRow(one, 0, width));
            }
        } catch (const std::exception&) {
            ++lost;
        }
        read.insert(id);
    }
    Debug::LogError(
        fmt::format("GameDB - {} rows of {} read past the damage of the damaged copy, {} rows lost",
                    out.rows.size() - scanned, table, lost));
    return out;
}

// Puts the rows into the same table of the fresh file, replacing a row with the same key.
void WriteRows(SQLite::Database& db, const SalvagedTable& salvaged) {
    std::string marks;
    for (std::size_t i = 0; i < salvaged.columns.size(); ++i) {
        marks += marks.empty() ? "?" : ", ?";
    }
    SQLite::Statement remove(db, fmt::format("DELETE FROM {} WHERE {} = ?", StartupQuote(salvaged.table),
                                             StartupQuote(salvaged.columns.front())));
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

// True when the file's table list, as far as SQLite could read it at the open, names the table.
bool SalvageNamesTable(SQLite::Database& db, const std::string& table) {
    try {
        SQLite::Statement probe(db, "SELECT * FROM " + StartupQuote(table) + " LIMIT 0");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int SalvageVersion(SQLite::Database& db) {
    SQLite::Statement st(db, "SELECT db_version_version FROM db_version");
    return st.executeStep() ? st.getColumn(0).getInt() : 0;
}

// The page size a database file's header gives; 0 for a header that is not one.
std::size_t SalvagePageSize(const std::vector<std::uint8_t>& bytes) {
    static const std::string magic("SQLite format 3", 16); // with its closing zero
    if (bytes.size() < 100 || !std::equal(magic.begin(), magic.end(), bytes.begin())) {
        return 0;
    }
    const std::size_t size = (static_cast<std::size_t>(bytes[16]) << 8) | bytes[17];
    return size == 1 ? 65536 : size;
}

// Writes a scratch copy of the damaged file with the shipped file's table-list pages at the same
// page numbers (the copy's own header kept): a working copy starts as the shipped file and the
// game makes no tables, so while it is of the shipped version its tables sit where the shipped
// list says. Empty when no such copy can be made; the damaged file itself is only read.
std::string RebuildTableList(const std::string& shippedPath, const std::string& damagedPath,
                             const std::string& scratchPath) {
    const auto shipped = engine::File::ReadAllBytes(shippedPath);
    auto copy = engine::File::ReadAllBytes(damagedPath);
    const std::size_t pageSize = shipped ? SalvagePageSize(*shipped) : 0;
    if (pageSize == 0 || !copy || SalvagePageSize(*copy) != pageSize) {
        Debug::LogError("GameDB - the damaged copy's table list cannot be rebuilt: its header does not match "
                        "the shipped file's");
        return {};
    }
    std::vector<std::int64_t> pages;
    try {
        SQLite::Database db(shippedPath, SQLite::OPEN_READONLY);
        SQLite::Statement st(db, "SELECT pageno FROM dbstat WHERE name = 'sqlite_schema'");
        while (st.executeStep()) {
            pages.push_back(st.getColumn(0).getInt64());
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - the shipped file's table list cannot be found: ") + e.what());
        return {};
    }
    for (const std::int64_t page : pages) {
        const std::size_t at = static_cast<std::size_t>(page - 1) * pageSize;
        if (page < 1 || at + pageSize > shipped->size() || at + pageSize > copy->size()) {
            Debug::LogError(
                fmt::format("GameDB - the damaged copy's table list cannot be rebuilt: page {} is "
                            "missing",
                            page));
            return {};
        }
        const std::size_t from = page == 1 ? at + 100 : at;
        std::copy(shipped->begin() + static_cast<std::ptrdiff_t>(from),
                  shipped->begin() + static_cast<std::ptrdiff_t>(at + pageSize),
                  copy->begin() + static_cast<std::ptrdiff_t>(from));
    }
    engine::File::Delete(scratchPath + "-journal");
    if (!engine::File::WriteAllBytes(scratchPath, *copy)) {
        Debug::LogError("GameDB - the damaged copy's table list cannot be rebuilt: " + scratchPath +
                        " cannot be written");
        return {};
    }
    return scratchPath;
}

} // namespace

bool GameDB::RebuildDamagedCopy(const std::string& shippedPath, const std::string& workingPath) {
    std::lock_guard lock(_dbAccessLock);
    Debug::LogError("GameDB - rebuilding the damaged working copy from the shipped file, keeping the rows "
                    "that can still be read");
    const std::string folder = engine::Application::persistentDataPath() + "/DB/";
    const std::string workPath = folder + kWorkFileName;
    const std::string scratchPath = folder + kSalvageFileName;
    if (!FreshWorkCopy(shippedPath, workPath)) {
        return false;
    }

    // The tables to carry: those of the shipped file that hold the player's rows.
    std::vector<std::string> wanted{"state", "sync_info"};
    std::vector<std::string> freshTables;
    int shippedVersion = 0;
    try {
        SQLite::Database fresh(workPath, SQLite::OPEN_READONLY);
        freshTables = SharedTables(fresh, "main");
        shippedVersion = SalvageVersion(fresh);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - init failed:") + e.what());
        DropWorkCopy(workPath);
        return false;
    }
    wanted.insert(wanted.end(), freshTables.begin(), freshTables.end());

    // First everything that can still be read, on connections of their own (a damaged page may end
    // any transaction it is read in), then the fresh file is filled in one transaction.
    std::vector<SalvagedTable> salvaged;
    std::vector<std::string> lost;
    const auto readTable = [&](SQLite::Database& from, const std::string& table) {
        if (table == "sync_info") {
            salvaged.push_back(ReadReadableRows(from, table, {"sync_info_key", "sync_info_value"},
                                                "sync_info_key NOT IN (" + ShippedSyncKeysList() + ")"));
        } else {
            salvaged.push_back(
                ReadReadableRows(from, table, {table + "_id", table + "_data", table + "_sync"}));
        }
        Debug::Log(fmt::format("GameDB - carried {} {} rows out of the damaged copy",
                               salvaged.back().rows.size(), table));
    };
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
        std::vector<std::string> unnamed;
        for (const std::string& table : wanted) {
            if (SalvageNamesTable(damaged, table)) {
                readTable(damaged, table);
            } else {
                unnamed.push_back(table);
            }
        }
        if (!unnamed.empty()) {
            Debug::LogError(fmt::format("GameDB - the damaged copy's table list no longer names {} table(s); "
                                        "reading them through the shipped file's list",
                                        unnamed.size()));
            const std::string scratch = RebuildTableList(shippedPath, workingPath, scratchPath);
            if (!scratch.empty()) {
                try {
                    SQLite::Database rebuilt(scratch, SQLite::OPEN_READWRITE);
                    rebuilt.exec("PRAGMA writable_schema = ON");
                    int version = 0;
                    try {
                        version = SalvageVersion(rebuilt);
                    } catch (const std::exception& e) {
                        Debug::LogError(std::string("GameDB - no version reads through the shipped file's "
                                                    "table list: ") +
                                        e.what());
                    }
                    if (version == shippedVersion) {
                        for (const std::string& table : unnamed) {
                            readTable(rebuilt, table);
                        }
                        unnamed.clear();
                    } else {
                        Debug::LogError(fmt::format(
                            "GameDB - the damaged copy's table list cannot be rebuilt: read through the "
                            "shipped file's list its version is {}, the shipped file's {}",
                            version, shippedVersion));
                    }
                } catch (const std::exception& e) {
                    Debug::LogError(
                        std::string("GameDB - the damaged copy's table list cannot be rebuilt: ") + e.what());
                }
            }
            lost = unnamed;
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("GameDB - the damaged copy cannot be opened; nothing is carried over: ") +
                        e.what());
    }
    engine::File::Delete(scratchPath);
    engine::File::Delete(scratchPath + "-journal");
    for (const std::string& table : lost) {
        Debug::LogError("GameDB - the table " + table +
                        " cannot be read from the damaged copy; its rows are lost");
    }

    bool built = false;
    try {
        SQLite::Database db(workPath, SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        for (const SalvagedTable& table : salvaged) {
            if (!table.rows.empty()) {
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
        const std::string aside = engine::File::KeepAside(workingPath, kBrokenSuffix,
                                                          engine::File::DefaultKeptAside, /*move=*/false);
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
