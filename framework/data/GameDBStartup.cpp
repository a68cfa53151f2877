// The start-up of the game database: finding the shipped and the working copy, comparing their
// versions and rebuilding the working copy from the shipped one when the shipped one is newer,
// carrying the player's rows over.

#include "framework/core/logging/CoreLogger.h"
#include "framework/data/AssetUtils.h"
#include "framework/data/GameDB.h"
#include "framework/data/GameDBStartupFiles.h"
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

using namespace dbstartup;

namespace {

using engine::Debug;

// Remembers that the "forceReset" now in the configuration was applied, so it rebuilds once.
constexpr const char* kForceResetMarker = "forceReset.applied";

// A configuration that is absent, null or lacks the key counts as the flag being off. A value that
// does not convert is logged and also counts as off, so a typing slip in the settings cannot stop
// the start-up.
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

// Logs after the statement has run, so when one throws, the last logged statement is the one
// before it. The exception goes on to the caller, which gives up the whole upgrade.
void Execute(SQLite::Database& db, const std::string& sql) {
    db.exec(sql);
    Debug::Log("GameDB - " + sql);
}

// Why the shipped file cannot be copied from (damaged, cut short, without the tables every working
// copy relies on); empty when it can. Opened read-only: the shipped file may sit in a read-only place.
std::string ShippedFileFault(const std::string& path) {
    try {
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        // quick_check answers with a single row "ok", or with one row per problem found, so the
        // first row alone decides and serves as the text of the fault.
        SQLite::Statement check(db, "PRAGMA quick_check");
        if (!check.executeStep()) {
            return "the integrity check gave no answer";
        }
        if (const std::string first = check.getColumn(0).getString(); first != "ok") {
            return first;
        }
        // UpgradeInto writes to state and sync_info, and CheckDBVersion reads db_version. A file
        // lacking one of them would pass the page check and then fail in the middle of the
        // upgrade.
        for (const char* table : {"db_version", "state", "sync_info"}) {
            SQLite::Statement listed(db,
                                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
            listed.bind(1, table);
            if (!listed.executeStep() || listed.getColumn(0).getInt() == 0) {
                return std::string("it has no table ") + table;
            }
        }
        // A db_version table without a row would be read as version 0 by CheckDBVersion, so a file
        // in that state is refused here, before anything is copied from it.
        SQLite::Statement version(db, "SELECT db_version_version FROM db_version");
        if (!version.executeStep()) {
            return "db_version has no row";
        }
        return std::string();
    } catch (const std::exception& e) {
        return e.what();
    }
}

} // namespace

// Returns the first problem found, or an empty text. The empty text has two meanings: the pages
// are sound, or the file was busy and could not be judged. Only held tells them apart, so a caller
// that acts on the result must pass it and look at it first.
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

// Returns the busy message when the write lock cannot be had within the busy timeout, otherwise an
// empty text. An empty answer does not mean the file is readable, so InitDB goes on to the version
// and integrity checks after it.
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

// Returns 0 for everything that prevents reading a version, which InitDB takes as "no version to
// go by" and not as a real number. A busy file also gives 0, but it fills held as well, so that a
// file in use is not mistaken for one without a version.
int GameDB::CheckDBVersion(const std::string& path, std::string* held) {
    std::lock_guard lock(_dbAccessLock);
    try {
        // Opened for writing (a write-protected file falls back to reading), so that a journal left
        // by a writer that was killed is rolled back first: opened read-only, such a file cannot be
        // read at all and would count as version 0.
        SQLite::Database db(path, SQLite::OPEN_READWRITE, options_.busyTimeoutMs);
        SQLite::Statement st(db, "SELECT db_version_version FROM db_version");
        if (!st.executeStep()) {
            // Thrown only to reach the handler below, so that an empty db_version table ends as
            // version 0 in the same way as a table that does not exist.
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

// Runs in a fixed order: settle the paths, check the working copy without altering it, clear old
// scratch files, read the settings, then rebuild or upgrade, and last create the working copy if
// there is none. It throws only when no working copy can be provided; a failed upgrade is logged
// and the old copy stays in use.
void GameDB::InitDB() {
    const std::string persistent = engine::Application::persistentDataPath();
    dbFolder_ = persistent + "/DB/";
    dbPath_ = dbFolder_ + _dbName;
    dbStreamingAsset_ = engine::Application::streamingAssetsPath() + "/DB/" + _dbName;

    // On Android the streaming assets are packed inside the application package, where SQLite
    // cannot open them by path. The shipped file is therefore copied out first, and the later
    // steps use that copy as the shipped file.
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

    // Stays 0 when there is no shipped file. No local version is below 0, so a working copy with a
    // real version is then left alone by the comparison further down.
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
    // The value outlives this call as a member, so a hold noted by an earlier start must not
    // decide this one.
    startHeld_.clear();
    if (engine::File::Exists(dbPath_)) {
        // Another program (a second copy of the game) writing the file is waited for within the
        // busy timeout; still held after it, the file is left to that program for this run.
        startHeld_ = CheckDBHeld(dbPath_);
        // Each check runs only while the ones before it found the file free, because another
        // program may take the file between two of them. A version or integrity answer obtained
        // from a held file would be meaningless.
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
        // With local version 3 and shipped version 5 this is true; with 5 and 5 it is false. Local
        // version 0 upgrades whatever the shipped version is. A damaged copy is left out because
        // it goes to RebuildDamagedCopy instead of the table copy.
        upgrade =
            startHeld_.empty() && damage.empty() && (localVersion == 0 || localVersion < shippedVersion);
    } else {
        Debug::Log("GameDB Not found db:" + dbPath_);
    }
    // Returns before the clean-up below, since the scratch files there may belong to a second copy
    // of the game that is still filling them. The forced reset is passed over as well and its
    // marker is left as it is.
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
    // The journal goes with its database: left alone, it could be applied to the next scratch file
    // made under the same name. The upgrade's own scratch file is not in this list because
    // FreshWorkCopy deletes it.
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
    // The marker file makes the setting act once. Flag on without a marker resets, flag on with a
    // marker does nothing, and flag off deletes the marker, so switching the flag off for one
    // start and on again resets once more.
    if (FlagOf(settings, _configKeyForceReset)) {
        if (engine::File::Exists(marker)) {
            Debug::Log("GameDB - forceReset already applied for this setting; clear it to reset again");
        } else {
            Debug::Log("GameDB Forcing database reset by local config setting");
            // Without a working copy there is nothing to reset: the copy made at the end of this
            // method is already fresh, so the marker is written at once. Otherwise it has to wait
            // until the rebuild has succeeded.
            forceReset = engine::File::Exists(dbPath_);
            // A forced reset of an undamaged copy goes through the ordinary upgrade even when the
            // versions are equal. It renews the configuration tables, while TableCopyFlow still
            // carries the player's rows over.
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
            // Reached only after a successful rebuild, so a failed one is tried again at the next
            // start. forceReset stands last in the condition because the damaged copy must be
            // rebuilt whether or not a reset was asked for.
            engine::File::WriteAllText(marker, "1");
        }
    } else if (upgrade && (!engine::File::Exists(dbStreamingAsset_) ||
                           shippedUsable("the working copy is not upgraded and stays as it is"))) {
        Debug::Log("GameDB Found newer version of database in assest, storing current state and updating new "
                   "configs");
        // This is also reached without a shipped file, since the condition tests its pages only if
        // it exists. TableCopyFlow then fails at its first copy and returns false before the
        // working copy is touched.
        const bool upgraded = TableCopyFlow(dbStreamingAsset_, dbPath_);
        if (upgraded && forceReset) {
            engine::File::WriteAllText(marker, "1");
        }
        // All three conditions matter. A copy with a real version still holds the player's rows
        // and stays in use after a failed upgrade, and without a shipped file nothing could take
        // the place of the file moved aside.
        if (!upgraded && localVersion == 0 && engine::File::Exists(dbStreamingAsset_)) {
            // The working copy holds no version to go by (an empty file, a file of another shape):
            // keep it aside for inspection and start from the shipped file.
            const std::string aside = engine::File::KeepAside(dbPath_, kBrokenSuffix,
                                                              engine::File::DefaultKeptAside, /*move=*/true);
            if (!aside.empty()) {
                // SQLite finds a journal by the database's file name. The old one would otherwise
                // be applied to the new file that is about to appear under this path.
                engine::File::Delete(dbPath_ + "-journal");
                Debug::LogError("GameDB - unreadable working copy moved aside to " + aside);
            }
        }
    }

    // True on a first start and after an unreadable copy was moved aside. An upgraded or rebuilt
    // copy is already in place and is not overwritten here.
    if (!engine::File::Exists(dbPath_)) {
        if (!engine::File::Exists(dbStreamingAsset_)) {
            throw std::runtime_error("GameDB.DownloadDefaultDB() - not supported.");
        }
        // Above, a damaged shipped file is only logged because a working copy exists to go on
        // with. Here there is none, so the start-up ends with an exception, which
        // GameDbInitializer::Initialize catches and logs.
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

// The shipped file itself becomes the working copy, so whatever is saved afterwards changes the
// file that will be delivered. No version is compared and nothing is copied.
void GameDB::InitLocalDB() {
    Debugger::Assert(engine::Application::isEditor(), "Local db can only be used in Vexa Editor");
    dbFolder_ = engine::Application::streamingAssetsPath() + "/DB/";
    dbPath_ = dbFolder_ + _dbName;
    SetUpWorkingCopy();
}

// Takes the given file as it is: none of InitDB's checks, clean-up or upgrades run on it.
void GameDB::UseDatabaseFile(const std::string& path) {
    dbPath_ = path;
    dbFolder_ = std::filesystem::path(path).parent_path().string() + "/";
    SetUpWorkingCopy();
}

// The last step of each way of opening the database. dbPath_ must be set before, because the
// connection string is built from it and the table listing and the sync update below work on that
// database.
void GameDB::SetUpWorkingCopy() {
    {
        std::lock_guard lock(_dbAccessLock);
        _connectionString = WorkingConnectionString(dbPath_, options_.busyTimeoutMs);
    }
    Debug::Log("GameDB connection: " + _connectionString);
    for (const std::string& table : GetAllStateTableNames()) {
        std::lock_guard lock(_dbAccessLock);
        // The start-up may run more than once on the same object, so a table already listed is not
        // added a second time.
        if (std::find(_listStateTables.begin(), _listStateTables.end(), table) == _listStateTables.end()) {
            _listStateTables.push_back(table);
        }
    }
    // Rows whose sending was interrupted are sent again.
    SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
}

// Builds the new database in a scratch file: the shipped file is copied there, UpgradeInto adds
// the player's rows, and only the finished result replaces the working copy. A failure before that
// leaves the old database in use. The lock is held throughout and CheckDBVersion takes it again
// near the end, so the mutex must let its own thread re-enter.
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
    // ReplaceFile copies and does not move, so the scratch file is still there after a success as
    // well as after a failure.
    DropWorkCopy(workPath);
    if (replaced) {
        Debug::Log(fmt::format("GameDB - DB UPDATE DONE to Version {}", CheckDBVersion(shippedPath)));
    }
    return replaced;
}

// Within the SQL, main is the scratch copy of the shipped file and test is the player's working
// copy, which is only read from. Returns true with nothing carried over when there is no working
// copy; the result is then simply the shipped content.
bool GameDB::UpgradeInto(const std::string& workPath, const std::string& workingPath) {
    try {
        SQLite::Database db(workPath, SQLite::OPEN_READWRITE);
        if (engine::File::Exists(workingPath)) {
            // The path is bound as a parameter, so a quote character in a folder name cannot break
            // the statement. SQLite refuses ATTACH and DETACH of this kind inside a transaction,
            // which is why they stand before and after it.
            SQLite::Statement attach(db, "ATTACH DATABASE ? AS test");
            attach.bind(1, workingPath);
            attach.exec();
            Debug::Log("GameDB - ATTACH DATABASE ? AS test");
            try {
                SQLite::Transaction transaction(db);
                // The player's rows win over shipped rows with the same id. With shipped ids a, b
                // and player ids b, c, the delete removes b and the insert adds b and c, which
                // leaves a from the shipped file and b, c from the player. Without the delete, b
                // would be there twice or fail on a unique key.
                Execute(db, "DELETE FROM main.state WHERE state_id IN (SELECT state_id FROM test.state)");
                Execute(db, "INSERT INTO main.state (state_id, state_data, state_sync) "
                            "SELECT state_id, state_data, state_sync FROM test.state");

                // Only tables present in both files are carried. One that is new in the shipped
                // file keeps its shipped rows, and one the shipped file no longer has is dropped.
                // The plain state table has no underscore before its name's ending, does not match
                // this listing, and is therefore handled separately above.
                const std::vector<std::string> oldTables = SharedTables(db, "test");
                for (const std::string& table : SharedTables(db, "main")) {
                    if (std::find(oldTables.begin(), oldTables.end(), table) == oldTables.end()) {
                        continue;
                    }
                    // Column names follow from the table name: hero_state has hero_state_id,
                    // hero_state_data and hero_state_sync. A shared table without these columns
                    // makes the statement throw and the whole upgrade fail.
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

                // Both statements must leave out the same keys. If only the insert did, the
                // shipped values would be deleted with nothing in their place; if only the delete
                // did, the player's old values would be added beside them.
                const std::string keep = ShippedSyncKeysList();
                Execute(db, "DELETE FROM main.sync_info WHERE sync_info_key IN (SELECT sync_info_key FROM "
                            "test.sync_info) AND sync_info_key NOT IN (" +
                                keep + ")");
                Execute(db,
                        "INSERT INTO main.sync_info (sync_info_key, sync_info_value) SELECT sync_info_key, "
                        "sync_info_value FROM test.sync_info WHERE sync_info_key NOT IN (" +
                            keep + ")");
                // Without the commit, the transaction's destructor would roll everything back at
                // the end of the block.
                transaction.commit();
            } catch (...) {
                // By now the transaction has been destroyed and rolled back, so detaching is
                // possible again. An error from the detach itself is swallowed so that the first
                // error, the real cause, is the one rethrown and logged.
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

// Raising the version is what makes InitDB replace older copies: once the shipped file goes from 7
// to 8, a working copy at 7 is upgraded at its next start. It changes the file at dbPath_, which
// is the shipped one after InitLocalDB.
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
