/*
 * Keeps a game's state, configuration and sync bookkeeping in a local SQLite file. Operations work
 * over a connection that Connect and Disconnect count by depth, and most writes go through
 * ExecuteQueryWithLockCheck, which retries when the file is busy. A second idle connection, the
 * schema keeper, holds SQLite's shared cache alive between operations as long as nobody else
 * changes the file. Rows carry a sync status: UpdateState marks a row Outdated, GetOutdatedData
 * hands it out and marks it InProgress, and SetSyncStatus moves it on from there. The access lock
 * guards the connection and must be recursive, because methods that hold it call others that take
 * it again.
 */
#include "framework/data/GameDB.h"
#include "framework/data/GameDBOperation.h"
#include "framework/data/LooseCommit.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/logging/SecretMasker.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "framework/data/SqlIdentifier.h"

#include <fmt/format.h>

#include <sys/stat.h>

#include <algorithm>
#include <set>

namespace fw {

namespace {

using engine::Debug;
using game_db::Column;
using game_db::Quote;

// "URI=file:<path>;Timeout=<ms>;..." -> path and busy timeout.
void ParseConnectionString(const std::string& text, std::string& path, int& timeoutMs) {
    // Both results are reset first, so a text without a URI leaves an empty path, which
    // OpenConnection takes as "not set up". For "URI=file:a.db;Timeout=5000" the result is "a.db"
    // and 5000. Other keys are ignored, a repeated key lets the last one win, and the path must
    // hold no ';'.
    path.clear();
    timeoutMs = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string part = text.substr(start, end - start);
        const std::size_t eq = part.find('=');
        if (eq != std::string::npos) {
            const std::string key = part.substr(0, eq);
            const std::string value = part.substr(eq + 1);
            if (key == "URI") {
                // The "file:" prefix is five characters long; a value without it is taken whole as
                // the path.
                path = value.rfind("file:", 0) == 0 ? value.substr(5) : value;
            } else if (key == "Timeout") {
                try {
                    timeoutMs = std::stoi(value);
                } catch (const std::exception&) {
                    // stoi throws on text without a leading number and on values too large for
                    // int; both mean no busy timeout.
                    timeoutMs = 0;
                }
            }
        }
        // After the last part, end equals the text's size, so start moves one past it and the loop
        // ends. A trailing ';' gives one empty part, which has no '=' and is skipped.
        start = end + 1;
    }
}

std::string Mask(const std::string& secret) {
    return engine::SystemInfo::MaskSecret(secret);
}

// SQLite's shared cache is one per file and process: the files (device and inode, whatever path
// names them) whose schema a GameDB keeps, so that a second instance on the same file connects on
// its own as before.
class KeptFiles {
public:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    // True only for the first claimant: insert reports false when the key is already in the set.
    // Each successful claim needs one Release, or no instance in this process could keep that
    // file's schema again.
    static bool Claim(Key file) {
        std::lock_guard lock(Mutex());
        return Files().insert(file).second;
    }
    static void Release(Key file) {
        std::lock_guard lock(Mutex());
        Files().erase(file);
    }

private:
    // One mutex for all instances, since the access lock of one GameDB does not keep out another.
    // Function-local statics are created on first use, and the language makes that creation
    // thread-safe.
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::set<Key>& Files() {
        static std::set<Key> files;
        return files;
    }
};

} // namespace

const char* SyncStatusName(SyncStatus status) {
    switch (status) {
    case SyncStatus::Updated:
        return "Updated";
    case SyncStatus::Outdated:
        return "Outdated";
    case SyncStatus::InProgress:
        return "InProgress";
    case SyncStatus::NoChange:
        return "NoChange";
    }
    // Reached when the value is none of the enumerators, for example a number cast from a stored
    // column.
    return "Unknown";
}

bool GameDB::IsBusyError(const std::exception& error) {
    auto* e = dynamic_cast<const SQLite::Exception*>(&error);
    if (e == nullptr) {
        return false;
    }
    // The low byte of a SQLite extended code is its primary code, so variants count as busy too:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY. SQLITE_LOCKED matters as
    // well, because connections sharing a cache report it for conflicts among themselves.
    const int primary = e->getErrorCode() & 0xff;
    const int extended = e->getExtendedErrorCode() & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || extended == SQLITE_BUSY ||
           extended == SQLITE_LOCKED;
}

GameDB::GameDB() : GameDB(Options{}) {}

GameDB::GameDB(Options options) : options_(std::move(options)) {}

GameDB::~GameDB() {
    // The keeper goes as well as the connection, which gives the file's claim back for other
    // instances in the process.
    std::lock_guard lock(_dbAccessLock);
    CloseConnection();
    DropSchemaKeeper();
}

// Table names are put into the SQL text, as identifiers cannot be bound as parameters, so they are
// limited to lower-case ASCII letters, digits and '_'. "guild_state" passes; "Guild", "a-b" and
// the empty name do not.
bool GameDB::IsValidTableName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string GameDB::WorkingConnectionString(const std::string& path, int timeoutMs) {
    return fmt::format("URI=file:{};Timeout={};DefaultTimeout={}", path, timeoutMs, timeoutMs);
}

// Returns a copy made under the lock, so callers can walk it while another thread registers a
// table.
std::vector<std::string> GameDB::listStateTables() const {
    std::lock_guard lock(_dbAccessLock);
    return _listStateTables;
}

void GameDB::PrintException(const std::exception& e) {
    Debug::LogError(std::string("Caught exception: ") + (dynamic_cast<const SQLite::Exception*>(&e)
                                                             ? "SQLite::Exception"
                                                             : inject::TypeName(typeid(e))));
    Debug::LogError(std::string("Message: ") + e.what());
}

// --- Connection frame

bool GameDB::OpenConnection() {
    // Closing first also refreshes the keeper's stamp, so this object's own last writes do not
    // look like a foreign change to KeepSchema below.
    CloseConnection();
    ParseConnectionString(_connectionString, connectionPath_, connectionTimeoutMs_);
    if (connectionPath_.empty()) {
        Debug::LogError("GameDB Error in GameDB.Connect - the database is not set up (call InitDB first)");
        return false;
    }
    // After a wipe of the local files nothing of the running game may reach the database again.
    if (engine::LocalSaveBlock::Blocked()) {
        Debug::LogError("GameDB Error in GameDB.Connect - " + engine::LocalSaveBlock::Reason());
        return false;
    }
    try {
        // A file another program held at the start is only read: its writer's rows stay as they are.
        // The connection is used under the access lock only, so SQLite's own mutex is not needed.
        int flags = (startHeld_.empty() ? SQLite::OPEN_READWRITE : SQLite::OPEN_READONLY) | SQLite::OPEN_NOMUTEX;
        // KeepSchema gets the flags before the shared-cache bit is added; it stores and compares
        // them in that form. When it declines, the connection opens with a cache of its own.
        if (KeepSchema(flags)) {
            flags |= SQLite::OPEN_SHAREDCACHE;
        }
        // No create flag is set, so a missing file is an error here and not a new empty database.
        _dbcon = std::make_unique<SQLite::Database>(connectionPath_, flags, connectionTimeoutMs_);
        return true;
    } catch (const std::exception& e) {
        PrintException(e);
        _dbcon.reset();
        return false;
    }
}

void GameDB::CloseConnection() {
    // Closing never fails the operation: the binding's destructor finalises and closes quietly.
    if (!_dbcon) {
        return;
    }
    // The stamp is taken after the connection is gone, when its writes are in the file. A
    // difference found at the next open therefore comes from somewhere else.
    _dbcon.reset();
    if (schemaKeeper_) {
        keeperStamp_ = StampOf(keeperPath_);
    }
}

// Identity, size and modification time in nanoseconds: 2 s and 5 ns become 2000000005. The cast
// comes before the multiplication so that it is done in 64 bits. A file that cannot be examined
// gives the all-zero stamp, which KeepSchema treats as "no file".
GameDB::FileStamp GameDB::StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Tells whether the next connection may use the shared cache. An existing keeper serves only for
// the same path, the same flags and an unchanged file; the test against the zero stamp stops two
// failed lookups from passing as a match. Otherwise the keeper is replaced by a new one opened on
// the file as it is now.
bool GameDB::KeepSchema(int openFlags) {
    if (schemaKeeper_) {
        const FileStamp now = StampOf(connectionPath_);
        if (keeperPath_ == connectionPath_ && keeperFlags_ == openFlags && now == keeperStamp_ &&
            now != FileStamp{}) {
            return true;
        }
        // Changed, moved or replaced by someone else: start again from the file as it is now.
        DropSchemaKeeper();
    }
    // An old keeper has given its claim back by now. Without that, a file that only changed its
    // content would be refused here, since its device and inode are still the same.
    const FileStamp file = StampOf(connectionPath_);
    // A refused claim means that another keeper holds this file, and the caller then connects
    // without the shared cache.
    if (file == FileStamp{} || !KeptFiles::Claim({file.device, file.inode})) {
        return false;
    }
    try {
        // This connection runs no statements; being open is enough to keep the shared cache, and
        // the schema parsed into it, from being freed when the working connection closes.
        schemaKeeper_ = std::make_unique<SQLite::Database>(connectionPath_, openFlags | SQLite::OPEN_SHAREDCACHE,
                                                           connectionTimeoutMs_);
    } catch (const std::exception&) {
        // The operation's own connection reports why the file cannot be opened.
        KeptFiles::Release({file.device, file.inode});
        return false;
    }
    keeperPath_ = connectionPath_;
    keeperFlags_ = openFlags;
    keeperFile_ = {file.device, file.inode};
    keeperStamp_ = StampOf(keeperPath_);
    return true;
}

void GameDB::DropSchemaKeeper() {
    if (!schemaKeeper_) {
        return;
    }
    // Closed before the claim is released, so that the next claimant does not start while this
    // keeper still holds the shared cache.
    schemaKeeper_.reset();
    KeptFiles::Release(keeperFile_);
    keeperPath_.clear();
    keeperStamp_ = {};
}

// Nested calls share one connection: an inner Connect raises the depth from 1 to 2, and the
// matching Disconnect lowers it to 1 without closing. Only a successful Connect may be paired with
// a Disconnect.
bool GameDB::Connect() {
    if (connectDepth_ > 0 && _dbcon) {
        ++connectDepth_;
        return true;
    }
    if (!OpenConnection()) {
        return false;
    }
    connectDepth_ = 1;
    return true;
}

void GameDB::Disconnect() {
    if (connectDepth_ > 1) {
        --connectDepth_;
        return;
    }
    // Reached at depth 1 or 0, so a call without an open connection changes nothing that matters.
    connectDepth_ = 0;
    CloseConnection();
}

// The connection can vanish in the middle of an operation when a retry fails to reopen it. The
// exception turns that into an ordinary failure instead of a null dereference.
SQLite::Database& GameDB::Db() {
    if (!_dbcon) {
        throw std::runtime_error("GameDB: the connection was lost");
    }
    return *_dbcon;
}

namespace {

// Values go to the placeholders in order, and SQLite counts those from 1. A plain string is copied
// by the binding; a reference wrapper is bound without a copy to spare large texts, so the string
// behind it must outlive the statement.
template <class Values> void BindAll(SQLite::Statement& st, const Values& values) {
    int index = 1;
    for (const auto& v : values) {
        if (std::holds_alternative<std::nullptr_t>(v)) {
            st.bind(index);
        } else if (auto i = std::get_if<std::int64_t>(&v)) {
            st.bind(index, static_cast<int64_t>(*i));
        } else if (auto text = std::get_if<std::string>(&v)) {
            st.bind(index, *text);
        } else {
            st.bindNoCopy(index, std::get<std::reference_wrapper<const std::string>>(v).get());
        }
        ++index;
    }
}

} // namespace

// Returns the number of rows affected, and 0 also when the statement failed; callers that need to
// tell the two apart must look for the row themselves. SQLite counts matched rows, so rewriting a
// row with the same values still counts as 1.
int GameDB::ExecuteQueryWithLockCheck(const std::string& sql, const std::vector<SqlValue>& values) {
    std::lock_guard lock(_dbAccessLock);
    int count = 0;
    bool done = false;
    bool gaveUp = false;
    for (int attempt = 1; attempt <= QueryAttempts && !done && !gaveUp; ++attempt) {
        try {
            // A failed reopen in the previous round ends up here. The error is not a busy error,
            // so the handler gives up at once and spends no further attempts.
            if (!_dbcon) {
                throw std::runtime_error("no open connection");
            }
            SQLite::Statement st(Db(), sql);
            BindAll(st, values);
            count = st.exec();
            done = true;
        } catch (const std::exception& e) {
            // Inside SaveTogether a fresh connection would lose the open savepoint: give up.
            if (!IsBusyError(e) || togetherDepth_ > 0) {
                // A read-only or malformed file, a broken constraint: trying again gives the same
                // answer, so it is reported once and the statement is given up.
                Debug::LogError(std::string("GameDB Query failed due error (not fixed): ") + e.what() + "\n" +
                                sql);
                if (!startHeld_.empty()) {
                    Debug::LogError("GameDB - this run does not write the database: " + startHeld_);
                }
                gaveUp = true;
                break;
            }
            // Another connection holds the file: the busy timeout already waited; try again on a
            // fresh connection. The file is never copied or deleted here.
            Debug::LogError(std::string("GameDB Query failed with message: ") + e.what() + "\n" + sql);
            // Reopens directly and not through Connect and Disconnect, so the depth seen by the
            // enclosing operations stays as it is. Statements still open on the old connection
            // would not survive this, which is why callers finish their reads before they write.
            CloseConnection();
            Debug::LogWarning(fmt::format("GameDB Query failed due locked database, retrying #{}", attempt));
            OpenConnection();
        }
    }
    if (!done) {
        // Marks the whole group as failed, even if the callback given to SaveTogether ignores this
        // result and returns true.
        if (togetherDepth_ > 0) {
            togetherFailed_ = true;
        }
        // A statement that was given up is already logged with its reason; this message is for
        // used-up retries.
        if (!gaveUp) {
            Debug::LogError("GameDB Failed to perform query 3 times. Canceling query.\n");
        }
        count = 0;
    }
    if (_debugQueries) {
        Debug::Log(fmt::format("GameDB Activated query (affected {} rows):\n{}", count, sql));
    }
    return count;
}

// The row's text appears in the log only with query debugging on in a development build; otherwise
// only its size does, such as " (120 characters)".
std::string GameDB::LogRowData(const std::string& data) const {
    if (_debugQueries && options_.developmentBuild) {
        return " data=" + data;
    }
    return fmt::format(" ({} characters)", data.size());
}

// All or nothing for the writes made in the callback. The lock is held throughout, so no other
// thread's write through this object can slip into the group. Calls may nest: each level has its
// own savepoint, and a failed inner level makes the outer ones fail too.
bool GameDB::SaveTogether(const std::function<bool()>& writes) {
    std::lock_guard lock(_dbAccessLock);
    if (!Connect()) {
        return false;
    }
    // The outermost level uses "save_together_1" and one nested in it "save_together_2", so a
    // rollback names exactly its own level.
    const std::string savepoint = "save_together_" + std::to_string(togetherDepth_ + 1);
    try {
        Db().exec("SAVEPOINT " + savepoint);
    } catch (const std::exception& e) {
        // The group depth has not been raised yet, so only the connection has to be given back.
        PrintException(e);
        Disconnect();
        return false;
    }
    // Only the outermost level clears the flag; an inner one doing so would hide a failure that
    // came before it.
    if (togetherDepth_++ == 0) {
        togetherFailed_ = false;
    }
    bool ok = false;
    try {
        // Lives only while the callback runs and is gone before the savepoint is rolled back or
        // released.
        const OpenCommit together;
        ok = writes();
    } catch (const std::exception& e) {
        PrintException(e);
    }
    ok = ok && !togetherFailed_;
    --togetherDepth_;
    try {
        if (!ok) {
            Debug::LogError("GameDB - writes saved together failed; none of them is kept");
            Db().exec("ROLLBACK TO " + savepoint);
            // The callback may have returned false without any failed statement, so the enclosing
            // level has to be told here.
            if (togetherDepth_ > 0) {
                togetherFailed_ = true;
            }
        }
        // Needed after a rollback too, because ROLLBACK TO undoes the changes but leaves the
        // savepoint open. Releasing the outermost savepoint is what commits, so an error here
        // means that the group was not saved.
        Db().exec("RELEASE " + savepoint);
    } catch (const std::exception& e) {
        PrintException(e);
        ok = false;
    }
    Disconnect();
    return ok;
}

// --- Lifecycle and sync_info

void GameDB::Terminate() {
    Debug::Log("GameDB.Terminate()");
    std::lock_guard lock(_dbAccessLock);
    // Drops the depth to zero whatever the nesting, so the next Connect opens a new connection.
    connectDepth_ = 0;
    CloseConnection();
    DropSchemaKeeper();
}

// False for an invalid name or a table already registered. True says the table is now on the list,
// not that rows were changed.
bool GameDB::RegisterAndInitSharedState(const std::string& tableName) {
    std::lock_guard lock(_dbAccessLock);
    if (!IsValidTableName(tableName)) {
        Debug::LogError("GameDB - refusing to register shared-state table with an invalid name: " +
                        tableName);
        return false;
    }
    if (std::find(_listStateTables.begin(), _listStateTables.end(), tableName) != _listStateTables.end()) {
        return false;
    }
    _listStateTables.push_back(tableName);
    // Rows still InProgress were handed out without a confirmation being recorded. Making them
    // Outdated lets GetOutdatedData pick them up again.
    RunOperation(0, [&] {
        return ExecuteQueryWithLockCheck(
            fmt::format("UPDATE {0} SET {1} = ? WHERE {1} = ?", Quote(tableName), Column(tableName, "_sync")),
            {std::int64_t{static_cast<int>(SyncStatus::Outdated)},
             std::int64_t{static_cast<int>(SyncStatus::InProgress)}});
    });
    return true;
}

// A missing key and a NULL value both come back as an empty string; only the missing key is logged
// as an error.
std::string GameDB::LoadSyncInfo(const std::string& key) {
    return RunOperation(std::string(), [&] {
        const std::string sql = "SELECT sync_info_value FROM sync_info WHERE sync_info_key = ?";
        if (_debugQueries) {
            Debug::Log("GameDB Activating query: " + sql);
        }
        SQLite::Statement st(Db(), sql);
        st.bind(1, key);
        if (!st.executeStep()) {
            Debug::LogError("Missing key in sync_info table :" + key);
            return std::string();
        }
        std::string value = st.getColumn(0).isNull() ? std::string() : st.getColumn(0).getString();
        if (_debugQueries) {
            Debug::Log("GameDB Loaded sync info: \"" + key + "\"=\"" +
                       (SecretMasker::IsSecretName(key) ? Mask(value) : value) + "\"");
        }
        return value;
    });
}

// Updates existing keys only: an unknown key matches no row and gives false. The statement runs
// directly, without the retries of ExecuteQueryWithLockCheck.
bool GameDB::SaveSyncInfo(const std::string& key, const std::string& value) {
    return RunOperation(false, [&] {
        SQLite::Statement st(Db(), "UPDATE sync_info SET sync_info_value = ? WHERE sync_info_key = ?");
        st.bind(1, value);
        st.bind(2, key);
        return st.exec() > 0;
    });
}

// --- state

StateRowRead GameDB::ReadStateRow(const std::string& stateName, std::string& data) {
    // Cleared up front, so no earlier text is left in it when the row is missing or the read
    // fails. A found row holding NULL also gives empty text, and only the result tells these cases
    // apart.
    data.clear();
    return RunOperation(StateRowRead::Failed, [&] {
        const std::string sql = "SELECT state_data, state_sync FROM state WHERE state_id = ?";
        if (_debugQueries) {
            Debug::Log("GameDB Activating query: " + sql);
        }
        SQLite::Statement st(Db(), sql);
        st.bind(1, stateName);
        if (!st.executeStep()) {
            return StateRowRead::Missing;
        }
        data = st.getColumn(0).isNull() ? std::string() : st.getColumn(0).getString();
        return StateRowRead::Found;
    });
}

// Touches only rows that are Updated; those InProgress keep their status. Having no such row still
// gives true.
bool GameDB::SetStateDataAsOutdated() {
    return RunOperation(false, [&] {
        ExecuteQueryWithLockCheck("UPDATE state SET state_sync = ? WHERE state_sync = ?",
                                  {std::int64_t{static_cast<int>(SyncStatus::Outdated)},
                                   std::int64_t{static_cast<int>(SyncStatus::Updated)}});
        Debug::Log("GameDB - set all updated states as outdated to force sync of all states");
        return true;
    });
}

bool GameDB::StoredStateIs(const std::string& stateId, const std::string& json, std::int64_t status) {
    try {
        // IS is used because it yields 0 or 1 even for NULL, where = would yield NULL. The status
        // must match as well: a row with the same text marked Updated still needs the write that
        // makes it Outdated. A missing row gives false.
        SQLite::Statement same(Db(), "SELECT state_data IS ? AND state_sync IS ? FROM state WHERE state_id = ?");
        same.bindNoCopy(1, json);
        same.bind(2, static_cast<int64_t>(status));
        same.bind(3, stateId);
        return same.executeStep() && same.getColumn(0).getInt() == 1;
    } catch (const std::exception&) {
        return false; // the write that follows reports what is wrong with the file
    }
}

bool GameDB::UpdateState(const std::string& stateId, const std::string& json) {
    CheckOwnedCommit(stateId);
    NoteWrite(stateId);
    return RunOperation(false, [&] {
        const std::int64_t status = static_cast<int>(SyncStatus::Outdated);
        // When startHeld_ is set the connection is read-only, so the shortcut is skipped; the
        // write is then tried, fails and is logged instead of passing as saved.
        if (startHeld_.empty() && StoredStateIs(stateId, json, status)) {
            return true; // the row already holds it: nothing to commit (a commit costs four syncs)
        }
        if (ExecuteQueryWithLockCheck("UPDATE state SET state_data = ?, state_sync = ? WHERE state_id = ?",
                                      {std::cref(json), status, stateId}) > 0) {
            return true;
        }
        // No row affected can mean a missing row or a failed update. Only the first may lead to an
        // insert.
        bool found = false;
        {
            // The inner scope finalises the read before the insert, whose retry may close the
            // connection.
            SQLite::Statement exists(Db(), "SELECT 1 FROM state WHERE state_id = ?");
            exists.bind(1, stateId);
            found = exists.executeStep();
        }
        if (found) {
            return false; // the row is there; the update itself failed (logged by the runner)
        }
        // A record whose row is missing would otherwise never be saved: give it its row.
        Debug::LogWarning("GameDB - no state row \"" + stateId + "\", inserting it");
        return ExecuteQueryWithLockCheck(
                   "INSERT INTO state (state_id, state_data, state_sync) VALUES (?, ?, ?)",
                   {stateId, std::cref(json), status}) > 0;
    });
}

// Stores the text as already Updated, so GetOutdatedData does not hand it out. Unlike UpdateState
// it never inserts: a missing row gives false.
bool GameDB::SyncState(const std::string& stateId, const std::string& json) {
    return RunOperation(false, [&] {
        return ExecuteQueryWithLockCheck(
                   "UPDATE state SET state_data = ?, state_sync = ? WHERE state_id = ?",
                   {std::cref(json), std::int64_t{static_cast<int>(SyncStatus::Updated)}, stateId}) > 0;
    });
}

// --- configuration tables

std::vector<TableRow> GameDB::ReadConfigRows(const std::string& table) {
    return ReadIdDataRows(table, "configuration", "LoadConfig");
}

// Every {table}_id, {table}_data pair in row order; `kind` and `label` name the table in logs.
std::vector<TableRow> GameDB::ReadIdDataRows(const std::string& table, const char* kind, const char* label) {
    if (!IsValidTableName(table)) {
        Debug::LogError(fmt::format("GameDB - invalid {} table name: {}", kind, table));
        return {};
    }
    // The rows are collected outside the operation; the 0 it returns carries no meaning.
    std::vector<TableRow> rows;
    RunOperation(0, [&] {
        const std::string sql = fmt::format("SELECT {}, {} FROM {} ORDER BY rowid", Column(table, "_id"),
                                            Column(table, "_data"), Quote(table));
        SQLite::Statement st(Db(), sql);
        while (st.executeStep()) {
            rows.push_back({st.getColumn(0).getString(), st.getColumn(1).getString()});
        }
        if (_debugQueries) {
            Debug::Log(fmt::format("GameDB {} (got {} records): {}", label, rows.size(), sql));
        }
        return 0;
    });
    return rows;
}

// Tries the update first and inserts when it affected no row. The values follow the order of the
// placeholders, so the text comes first in the update and the id first in the insert. No sync
// column is written: an existing row keeps its status and a new one gets the column's default.
bool GameDB::UpsertIdData(const std::string& table, const std::string& id, const std::string& json) {
    return RunOperation(false, [&] {
        if (ExecuteQueryWithLockCheck(fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", Quote(table),
                                                  Column(table, "_data"), Column(table, "_id")),
                                      {json, id}) > 0) {
            return true;
        }
        if (_debugQueries) {
            Debug::Log("GameDB Update failed (new id), inserting new row");
        }
        return ExecuteQueryWithLockCheck(fmt::format("INSERT INTO {} ({}, {}) VALUES (?, ?)", Quote(table),
                                                     Column(table, "_id"), Column(table, "_data")),
                                         {id, json}) > 0;
    });
}

bool GameDB::SaveConfig(const std::string& table, const std::string& id, const std::string& json) {
    NoteWrite(table + "/" + id);
    // The name check stands first, so TableExists is asked only about names that passed it.
    if (!IsValidTableName(table) || !TableExists(table)) {
        Debug::LogWarning("GameDB - Skipping save of non existing config table: " + table);
        return false;
    }
    return UpsertIdData(table, id, json);
}

// --- shared-state tables

std::vector<TableRow> GameDB::ReadSharedStateRows(const std::string& table) {
    return ReadIdDataRows(table, "shared-state", "LoadSharedState");
}

bool GameDB::WriteSharedStateRow(const std::string& table, const std::string& id, const std::string& json,
                                 SyncStatus status) {
    NoteWrite(table + "/" + id);
    if (!IsValidTableName(table)) {
        Debug::LogError("GameDB - invalid shared-state table name: " + table);
        return false;
    }
    return RunOperation(false, [&] {
        // Looking for the row first means that a failed update is not followed by an insert of an
        // id that already exists. The scope ends the read before either write starts.
        bool found = false;
        {
            SQLite::Statement exists(
                Db(), fmt::format("SELECT 1 FROM {} WHERE {} = ?", Quote(table), Column(table, "_id")));
            exists.bind(1, id);
            found = exists.executeStep();
        }
        const std::int64_t sync = static_cast<int>(status);
        if (found) {
            return ExecuteQueryWithLockCheck(fmt::format("UPDATE {} SET {} = ?, {} = ? WHERE {} = ?",
                                                         Quote(table), Column(table, "_data"),
                                                         Column(table, "_sync"), Column(table, "_id")),
                                             {json, sync, id}) > 0;
        }
        return ExecuteQueryWithLockCheck(fmt::format("INSERT INTO {} ({}, {}, {}) VALUES (?, ?, ?)",
                                                     Quote(table), Column(table, "_id"),
                                                     Column(table, "_data"), Column(table, "_sync")),
                                         {id, json, sync}) > 0;
    });
}

// Registered tables are accepted at once. Others need an existing table with the "_state" ending
// and something before it: "guild_state" has 11 characters and can pass, while "_state" has
// exactly 6 and cannot.
bool GameDB::IsAcceptedSharedStateTable(const std::string& table) {
    if (!IsValidTableName(table)) {
        return false;
    }
    {
        std::lock_guard lock(_dbAccessLock);
        if (std::find(_listStateTables.begin(), _listStateTables.end(), table) != _listStateTables.end()) {
            return true;
        }
    }
    return table.size() > 6 && table.ends_with("_state") && TableExists(table);
}

bool GameDB::SaveSharedState(const std::string& table, const std::string& id, const std::string& json) {
    NoteWrite(table + "/" + id);
    if (!IsAcceptedSharedStateTable(table)) {
        Debug::LogError("GameDB - Skipping save into unknown shared-state table: " + table);
        return false;
    }
    return UpsertIdData(table, id, json);
}

// False also when no row had this id, so it does not by itself mean an error.
bool GameDB::DeleteSharedStateRow(const std::string& table, const std::string& id) {
    NoteWrite(table + "/" + id);
    if (!IsValidTableName(table)) {
        Debug::LogError("GameDB - invalid shared-state table name: " + table);
        return false;
    }
    return RunOperation(false, [&] {
        return ExecuteQueryWithLockCheck(
                   fmt::format("DELETE FROM {} WHERE {} = ?", Quote(table), Column(table, "_id")), {id}) > 0;
    });
}

// Removes every row but keeps the table. Clearing an empty table logs 0 rows and still gives true.
bool GameDB::ClearSharedStateTable(const std::string& table) {
    NoteWrite(table);
    if (!IsValidTableName(table)) {
        Debug::LogError("GameDB - invalid shared-state table name: " + table);
        return false;
    }
    return RunOperation(false, [&] {
        SQLite::Statement st(Db(), "DELETE FROM " + Quote(table));
        const int count = st.exec();
        Debug::Log(fmt::format("Clear shared table \"{}\" - {} rows", table, count));
        return true;
    });
}

// --- sync status

int GameDB::SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) {
    const std::vector<std::string> tables = listStateTables();
    return RunOperation(0, [&] {
        // New status first, old status second, as in the SET and WHERE parts; the same pair serves
        // the state table and every registered table.
        const std::vector<SqlValue> values{std::int64_t{static_cast<int>(newStatus)},
                                           std::int64_t{static_cast<int>(oldStatus)}};
        int count = ExecuteQueryWithLockCheck("UPDATE state SET state_sync = ? WHERE state_sync = ?", values);
        for (const std::string& table : tables) {
            count = ExecuteQueryWithLockCheck(
                fmt::format("UPDATE {0} SET {1} = ? WHERE {1} = ?", Quote(table), Column(table, "_sync")),
                values);
        }
        return count;
    });
}

// Confirms single rows by id, old status and, where known, text. If "a" was handed out and the row
// was then saved as "b" and handed out too, it is InProgress again, and only the text shows that a
// confirmation for "a" does not cover it.
int GameDB::SetSyncStatus(const SyncUpdates& rows, SyncStatus oldStatus, SyncStatus newStatus) {
    const std::vector<std::string> tables = listStateTables();
    return RunOperation(0, [&] {
        const std::int64_t newValue = static_cast<int>(newStatus);
        const std::int64_t oldValue = static_cast<int>(oldStatus);
        int count = 0;
        // A row counts as sent only while it still holds the text that was sent.
        for (const auto& [id, data] : rows.playerData) {
            count += ExecuteQueryWithLockCheck(
                "UPDATE state SET state_sync = ? WHERE state_sync = ? AND state_id = ? AND state_data = ?",
                {newValue, oldValue, id, data});
        }
        for (const auto& [table, ids] : rows.listStateIds) {
            // The table names come from the argument and go into the SQL text, so only names that
            // passed the check at registration are used.
            if (std::find(tables.begin(), tables.end(), table) == tables.end()) {
                Debug::LogWarning("GameDB - SetSyncStatus skips unregistered shared-state table: " + table);
                continue;
            }
            const std::vector<std::string>* texts = rows.listStateData.get(table);
            for (std::size_t i = 0; i < ids.size(); ++i) {
                std::string sql = fmt::format("UPDATE {0} SET {1} = ? WHERE {1} = ? AND {2} = ?",
                                              Quote(table), Column(table, "_sync"), Column(table, "_id"));
                std::vector<SqlValue> values{newValue, oldValue, ids[i]};
                // Texts pair with ids by index. With three ids and two texts, the third row is
                // matched by id and status alone.
                if (texts != nullptr && i < texts->size()) {
                    sql += " AND " + Column(table, "_data") + " = ?";
                    values.emplace_back((*texts)[i]);
                }
                count += ExecuteQueryWithLockCheck(sql, values);
            }
        }
        return count;
    });
}

// Adds the Outdated rows to the map, then marks them InProgress and returns how many were marked.
// An id already in the map gets the new text.
int GameDB::GetOutdatedData(base::OrderedMap<std::string, std::string>& playerData) {
    return RunOperation(0, [&] {
        const std::string sql = "SELECT state_id, state_data FROM state WHERE state_sync = ? ORDER BY rowid";
        int read = 0;
        {
            SQLite::Statement st(Db(), sql);
            st.bind(1, static_cast<int>(SyncStatus::Outdated));
            while (st.executeStep()) {
                const std::string id = st.getColumn(0).getString();
                const std::string data = st.getColumn(1).getString();
                if (_debugQueries) {
                    Debug::Log("GameDB Syncing state to server: id=" + id + LogRowData(data));
                }
                playerData[id] = data;
                ++read;
            }
        }
        if (_debugQueries) {
            Debug::Log(fmt::format("GameDB GetOutdatedData (got {}state records): {}", read, sql));
        }
        // With nothing read there is nothing to mark, which saves a write to the file.
        if (read == 0) {
            return 0;
        }
        // Marks by status, not by id, so no row may become Outdated between the read and this
        // update; it would be marked without having been handed out. If the update fails, the rows
        // stay Outdated and are read again next time.
        return ExecuteQueryWithLockCheck("UPDATE state SET state_sync = ? WHERE state_sync = ?",
                                         {std::int64_t{static_cast<int>(SyncStatus::InProgress)},
                                          std::int64_t{static_cast<int>(SyncStatus::Outdated)}});
    });
}

// Collects from the state table and all registered tables under one hold of the lock and one outer
// connection, so no other thread using this object can change a row between its read and its mark.
SyncUpdates GameDB::GetOutdatedData() {
    SyncUpdates updates;
    const std::vector<std::string> tables = listStateTables();
    std::lock_guard lock(_dbAccessLock);
    if (!Connect()) {
        return updates;
    }
    try {
        GetOutdatedData(updates.playerData);
        const std::vector<SqlValue> mark{std::int64_t{static_cast<int>(SyncStatus::InProgress)},
                                         std::int64_t{static_cast<int>(SyncStatus::Outdated)}};
        for (const std::string& table : tables) {
            const std::string sql =
                fmt::format("SELECT {}, {} FROM {} WHERE {} = ? ORDER BY rowid", Column(table, "_id"),
                            Column(table, "_data"), Quote(table), Column(table, "_sync"));
            // Filled in step, so the text at index i belongs to the id at index i; SetSyncStatus
            // relies on this pairing.
            std::vector<std::string> ids;
            std::vector<std::string> texts;
            {
                // The scope ends the read before the update below, which may have to reopen the
                // connection.
                SQLite::Statement st(Db(), sql);
                st.bind(1, static_cast<int>(SyncStatus::Outdated));
                while (st.executeStep()) {
                    ids.push_back(st.getColumn(0).getString());
                    texts.push_back(st.getColumn(1).getString());
                    Debug::Log("GameDB Syncing shared to server: table=" + table + " id=" + Mask(ids.back()) +
                               LogRowData(texts.back()));
                }
            }
            if (_debugQueries) {
                Debug::Log(fmt::format("GameDB GetOutdatedData (got {}shared records): {}", ids.size(), sql));
            }
            if (!ids.empty()) {
                ExecuteQueryWithLockCheck(
                    fmt::format("UPDATE {0} SET {1} = ? WHERE {1} = ?", Quote(table), Column(table, "_sync")),
                    mark);
                updates.listStateData[table] = std::move(texts);
                updates.listStateIds[table] = std::move(ids);
            }
        }
    } catch (const std::exception& e) {
        // Tables finished before the error are already marked InProgress, so what was collected is
        // still returned.
        PrintException(e);
    }
    Disconnect();
    return updates;
}

} // namespace fw
