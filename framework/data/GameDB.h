#pragma once
// GameDB: the SQLite implementation of IGameDB over the file "game.db". Every operation takes the
// one re-entrant access lock, opens a fresh connection, runs its statements with bound values,
// closes the connection and releases the lock; nothing read from the file is cached. Statements
// that change rows go through the query runner, which tries a statement up to 3 times while
// another connection holds the file (relying on SQLite's busy timeout; the file itself is never
// touched) and gives up at once on an error that cannot go away (a read-only or malformed file). Table names cannot be bound: they are checked ([a-z0-9_]+) and quoted.
//
// A fresh connection would read and parse the file's schema again before its first statement. So
// that it need not, the instance keeps one idle connection to the working copy in SQLite's shared
// cache beside the operations' connections: it holds no lock and runs nothing, and each operation
// still opens its own connection and commits to the file before it answers. The keeper is given up
// (and the next operation connects as if it were the first) when the file was changed by anyone
// else since the last operation ended (its identity, size or modification time moved), when the
// path or the open mode changes, on Terminate, and when another instance already keeps that file.
//
// The start-up (InitDB: finding the shipped and the working copy, comparing versions, upgrading
// with TableCopyFlow) lives in GameDBStartup.cpp. One instance per process, created and owned by
// GameDbInitializer; callers reach it as IGameDB.

#include "framework/data/DataElement.h"
#include "framework/data/IGameDB.h"
#include "framework/data/StateRawData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Exception;
} // namespace SQLite

namespace fw {

class GameDB : public IGameDB {
public:
    // Reads a configuration document by id (the kernel's GetConfiguration); the null element or
    // null when there is none.
    using ConfigurationReader = std::function<DataElementPtr(const std::string& id)>;

    struct Options {
        // The busy timeout of every working connection ("Timeout" of the connection string).
        int busyTimeoutMs = 1000;
        // Where InitDB reads the "database" document; none: no document.
        ConfigurationReader configuration;
        // Row contents reach the log only with debugQueries on in a development build.
#ifdef NDEBUG
        bool developmentBuild = false;
#else
        bool developmentBuild = true;
#endif
    };

    static constexpr const char* _dbName = "game.db";
    static constexpr const char* _configKeyForceReset = "forceReset";
    static constexpr const char* _configKeyDebugQueries = "debugQueries";
    static constexpr const char* _sqliteSystemTable = "sqlite_master";
    static constexpr int QueryAttempts = 3;

    GameDB();
    explicit GameDB(Options options);
    ~GameDB() override;
    GameDB(const GameDB&) = delete;
    GameDB& operator=(const GameDB&) = delete;

    // --- IGameDB ---
    void Terminate() override;
    void InitDB() override;
    void InitLocalDB() override;
    bool RegisterAndInitSharedState(const std::string& tableName) override;
    std::string LoadSyncInfo(const std::string& key) override;
    bool SaveSyncInfo(const std::string& key, const std::string& value) override;
    StateRowRead ReadStateRow(const std::string& stateName, std::string& data) override;
    bool SetStateDataAsOutdated() override;
    bool UpdateState(const std::string& stateId, const std::string& json) override;
    bool SyncState(const std::string& stateId, const std::string& json) override;
    std::vector<TableRow> ReadConfigRows(const std::string& table) override;
    bool SaveConfig(const std::string& table, const std::string& id, const std::string& json) override;
    std::vector<TableRow> ReadSharedStateRows(const std::string& table) override;
    bool WriteSharedStateRow(const std::string& table, const std::string& id, const std::string& json,
                             SyncStatus status) override;
    bool SaveSharedState(const std::string& table, const std::string& id, const std::string& json) override;
    bool DeleteSharedStateRow(const std::string& table, const std::string& id) override;
    bool ClearSharedStateTable(const std::string& table) override;
    int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) override;
    int SetSyncStatus(const SyncUpdates& rows, SyncStatus oldStatus, SyncStatus newStatus) override;
    SyncUpdates GetOutdatedData() override;
    int GetOutdatedData(base::OrderedMap<std::string, std::string>& playerData) override;
    std::vector<std::string> GetAllConfigTableNames() override;
    // One SQLite savepoint around the writes; a failed write inside rolls all of them back.
    bool SaveTogether(const std::function<bool()>& writes) override;

    // --- Further operations ---
    std::vector<std::string> GetAllStateTableNames();
    // True when sqlite_master lists a table of that name.
    bool TableExists(const std::string& name);
    std::vector<StateRawData> LoadStateRawData();
    bool SaveStateRawData(const std::string& table, const StateRawData& record);
    // Engine-editor tools: elsewhere they log and raise (AssertionException).
    bool DeleteStateRawData(const std::string& table, const std::string& id) {
        return DeleteConfig(table, id);
    }
    bool DeleteAllStateRawDatas(const std::string& table) {
        return DeleteAllConfigs(table);
    }
    bool DeleteConfig(const std::string& table, const std::string& id);
    bool DeleteAllConfigs(const std::string& table);
    void IncrementLocalDBVersion();
    // Works on the file at the path directly, without the start-up's copy and upgrade (tools and
    // tests): sets the working connection string and runs the set-up of the shared-state tables.
    void UseDatabaseFile(const std::string& path);

    // --- Start-up (GameDBStartup.cpp) ---
    // The db_version of the file at the path; 0 when it cannot be read. When another connection
    // holds the file, SQLite's busy answer goes to held.
    int CheckDBVersion(const std::string& path, std::string* held = nullptr);
    // Empty when SQLite's quick check finds the file sound; else what it reports (or why the file
    // cannot be checked). A file another connection holds is not reported here: it is busy, not
    // damaged; the busy answer goes to held.
    std::string CheckDBIntegrity(const std::string& path, std::string* held = nullptr);
    // Empty when no other connection holds the file for writing; else SQLite's busy answer, given
    // once the busy timeout has passed. Nothing in the file is changed.
    std::string CheckDBHeld(const std::string& path);
    // Set when the start-up found the working copy held by another connection: the run then
    // reads the file but never writes it, as with a read-only folder.
    const std::string& startHeld() const {
        return startHeld_;
    }
    // Replaces a damaged working copy by a fresh copy of the shipped file, carrying over the state,
    // shared-state and sync_info rows that can still be read; the damaged file is kept aside as
    // game.db.broken (older ones as .broken.1, .broken.2). False when no fresh copy was put in place.
    bool RebuildDamagedCopy(const std::string& shippedPath, const std::string& workingPath);
    // Rebuilds the working copy from the shipped copy, carrying the player's state rows, shared-state
    // rows and sync_info values over. The working copy is replaced only when every step worked;
    // false (and the old copy kept) otherwise.
    bool TableCopyFlow(const std::string& shippedPath, const std::string& workingPath);

    // True for SQLite's answers that another connection holds the file (busy, locked).
    static bool IsBusyError(const std::exception& error);

    // Logs an exception's type and message, one line each.
    static void PrintException(const std::exception& e);

    const std::string& connectionString() const {
        return _connectionString;
    }
    const std::string& dbFolder() const {
        return dbFolder_;
    }
    const std::string& dbPath() const {
        return dbPath_;
    }
    const std::string& dbStreamingAsset() const {
        return dbStreamingAsset_;
    }
    bool debugQueries() const {
        return _debugQueries;
    }
    void set_debugQueries(bool on) {
        _debugQueries = on;
    }
    // The shared-state tables the sync collects from, in registration order.
    std::vector<std::string> listStateTables() const;

    // True for a name the database splices into statements: [a-z0-9_]+.
    static bool IsValidTableName(const std::string& name);

    // The working copy's connection string: "URI=file:" + path + ";Timeout=<ms>;DefaultTimeout=<ms>".
    static std::string WorkingConnectionString(const std::string& path, int timeoutMs);

private:
    // A text held by reference is bound without a copy: it must outlive the statement's run (a
    // record's text of many kilobytes is not copied twice on its way into the row).
    using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string, std::reference_wrapper<const std::string>>;

    std::vector<TableRow> ReadIdDataRows(const std::string& table, const char* kind, const char* label);
    // Updates the row's data, or inserts the row when the id is new. The table name is checked.
    bool UpsertIdData(const std::string& table, const std::string& id, const std::string& json);

    // Opens the connection of the running operation (nested operations share it).
    bool Connect();
    void Disconnect();
    bool OpenConnection();
    void CloseConnection();
    // The open connection; throws when a failed retry left none.
    SQLite::Database& Db();
    // Runs a changing statement: up to 3 attempts while the file is busy or locked, one for any other
    // error; the affected row count, 0 when it failed.
    int ExecuteQueryWithLockCheck(const std::string& sql, const std::vector<SqlValue>& values = {});
    // Whether the `state` row `stateId` holds exactly `json` with the sync status `status`.
    bool StoredStateIs(const std::string& stateId, const std::string& json, std::int64_t status);
    // Runs fn inside the frame of an operation; failure when connecting or fn fails.
    template <class R, class F> R RunOperation(R failure, F&& fn);

    std::vector<std::string> GetAllTableNamesWithPostfix(const std::string& suffix);
    // A table name that outside data supplied for a shared-state write: registered, or an existing
    // *_state table.
    bool IsAcceptedSharedStateTable(const std::string& table);
    // Opens or keeps the schema keeper for the connection about to open; true when the connection
    // joins the keeper's shared cache.
    bool KeepSchema(int openFlags);
    void DropSchemaKeeper();
    void SetUpWorkingCopy();
    bool UpgradeInto(const std::string& workPath, const std::string& workingPath);
    std::string LogRowData(const std::string& data) const;

    Options options_;
    std::string _connectionString;
    std::string connectionPath_;
    int connectionTimeoutMs_ = 0;
    std::unique_ptr<SQLite::Database> _dbcon;
    // The idle connection that keeps the parsed schema in the shared cache (see the top), the path
    // and open flags it was opened with, and the file's stamp when the last operation ended.
    struct FileStamp {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // The file's stamp; the default (all zero) when it cannot be read.
    static FileStamp StampOf(const std::string& path);
    std::unique_ptr<SQLite::Database> schemaKeeper_;
    std::string keeperPath_;
    int keeperFlags_ = 0;
    // The kept file's device and inode, as claimed for this instance.
    std::pair<std::uint64_t, std::uint64_t> keeperFile_;
    FileStamp keeperStamp_;
    int connectDepth_ = 0;
    // Open SaveTogether scopes, and whether a write inside the outermost one failed.
    int togetherDepth_ = 0;
    bool togetherFailed_ = false;
    // The one lock of the database: every operation, the query runner and Terminate hold it.
    mutable std::recursive_mutex _dbAccessLock;
    std::vector<std::string> _listStateTables;
    std::string dbFolder_;
    std::string dbPath_;
    std::string dbStreamingAsset_;
    bool _debugQueries = false;
    // Why this run does not write the working copy (another connection held it at the start).
    std::string startHeld_;
};

} // namespace fw
