/*
 * Runs the start-up of the game database against real SQLite files and checks what is on disk, in
 * the log and in the loaded records afterwards. A typical test builds a shipped file and a working
 * copy, damages or locks one of them, calls Start and compares rows and side files such as
 * game.db.broken. Further down, helpers go below SQL: they locate b-tree pages and overwrite their
 * raw bytes. The steps share state through the two paths, the files behind them and the captured
 * log, so the log is cleared where an earlier step could have left the line being looked for.
 */
#include "framework/data/GameDbInitializer.h"
#include "framework/data/tests/GameDbTestSupport.h"

#include "runtime/engine/io/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

namespace fw::testdata {
namespace {

// Fixture with one shipped file and the path of one working copy. SetUp creates only the shipped
// file, so a test that calls neither BuildWorking nor another writer sees a first start.
class GameDBStartupTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        shipped = tempRoot() / "StreamingAssets" / "DB" / "game.db";
        working = std::filesystem::path(engine::Application::persistentDataPath()) / "DB" / "game.db";
        // Version 2 is the yardstick for the tests below: a working copy with 1 is older, 2 is
        // equal and 5 is newer.
        BuildShipped(2);
    }

    // The row 'new' and the stamp 'shipped-config' are written here and not in BuildWorking, so
    // finding them in the working copy shows that the configuration came from the shipped file.
    // Two tests call this again to replace the shipped file after SetUp.
    void BuildShipped(int version) {
        BuildDatabase(shipped);
        // fmt turns the doubled braces into single ones, so the stored price row is
        // {"id":"new","price":2}; the one single pair takes the version. Text passed to Exec
        // without fmt::format uses single braces instead.
        Exec(shipped, fmt::format("UPDATE db_version SET db_version_version = {};"
                                  "INSERT INTO item_config VALUES ('new', '{{\"id\":\"new\",\"price\":2}}');"
                                  "UPDATE sync_info SET sync_info_value = 'shipped-config' "
                                  "WHERE sync_info_key = 'lastConfigUpdate'",
                                  version));
    }

    // A player's working copy of an older version with rows in every kind of table.
    void BuildWorking(int version) {
        BuildDatabase(working);
        // The values are picked to be recognisable later: 55 coins differ from the 10 of a new
        // player's record, 'oldOnlyState' and 'old' have no counterpart added in BuildShipped, and
        // the sync value 2 of 'l1' is the one that an upgrade is expected to turn into Outdated.
        Exec(
            working,
            fmt::format(
                "UPDATE db_version SET db_version_version = {};"
                R"(UPDATE state SET state_data = '{{"coins":55}}', state_sync = 1 WHERE state_id = 'rewardState';)"
                R"(INSERT INTO state VALUES ('oldOnlyState', '{{}}', 0);)"
                R"(INSERT INTO level_state VALUES ('l1', '{{"id":"l1","stars":3}}', 2);)"
                "INSERT INTO item_config VALUES ('old', '{{}}');"
                "UPDATE sync_info SET sync_info_value = 'player-token-123456' WHERE sync_info_key = 'token';"
                "UPDATE sync_info SET sync_info_value = '4711' WHERE sync_info_key = 'playerId';"
                "UPDATE sync_info SET sync_info_value = 'old-config' WHERE sync_info_key = "
                "'lastConfigUpdate'",
                version));
    }

    // Opens a GameDB the way the game would and hands it to the caller, who owns it. A caller that
    // drops the result, as in a bare Start(), destroys the object before its next statement, so
    // the file is then looked at without that instance.
    std::unique_ptr<GameDB> Start(bool forceReset = false) {
        // The callback stands in for the configuration source: the id "database" gets an object
        // with or without forceReset, and other ids get Null. It captures the flag by value
        // because the database may call it after Start has returned.
        auto started = MakeDb([forceReset](const std::string& id) -> DataElementPtr {
            if (id != "database") {
                return DataElement::Null();
            }
            return DataElement::Parse(forceReset ? R"({"forceReset":true})" : "{}");
        });
        // InitDB may throw; the exception then passes through Start and no object is returned.
        // Tests that expect a throw therefore call MakeDb and InitDB themselves.
        started->InitDB();
        return started;
    }

    std::filesystem::path shipped;
    std::filesystem::path working;
};

TEST_F(GameDBStartupTest, FirstStartCopiesTheShippedFile) {
    auto started = Start();
    ExpectLogContains("GameDB No local DB copy over the source db");
    // The temp copy line marks the upgrade path. Its absence shows that the shipped file was
    // copied straight into place.
    EXPECT_FALSE(LogContains("GameDB DB temp copy")) << "no upgrade on a first start";
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
    EXPECT_EQ(started->connectionString(), "URI=file:" + working.string() + ";Timeout=20;DefaultTimeout=20");
    // A write after start-up shows that the copied file can be changed, not just read.
    EXPECT_TRUE(started->UpdateState("rewardState", "{}"));
}

TEST_F(GameDBStartupTest, AnUpgradeKeepsThePlayersRowsAndTakesTheShippedConfiguration) {
    BuildWorking(1);
    auto started = Start();
    ExpectLogContains("GameDB - DB UPDATE DONE to Version 2");
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
    EXPECT_EQ(QueryText(working, "SELECT state_data FROM state WHERE state_id = 'rewardState'"),
              R"({"coins":55})");
    // Sync value 1 comes through unchanged, while the value 2 of the level row below does not; the
    // two checks together pin down which status start-up resets.
    EXPECT_EQ(QueryInt(working, "SELECT state_sync FROM state WHERE state_id = 'rewardState'"), 1);
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM state WHERE state_id = 'oldOnlyState'"), 1);
    EXPECT_EQ(QueryText(working, "SELECT level_state_data FROM level_state WHERE level_state_id = 'l1'"),
              R"({"id":"l1","stars":3})");
    EXPECT_EQ(QueryInt(working, "SELECT level_state_sync FROM level_state"),
              static_cast<int>(SyncStatus::Outdated))
        << "the interrupted send is sent again after start-up";
    EXPECT_EQ(started->LoadSyncInfo("token"), "player-token-123456");
    EXPECT_EQ(started->LoadSyncInfo("playerId"), "4711");
    // If the old stamp survived beside the new tables, it would describe configuration that is no
    // longer in the file.
    EXPECT_EQ(started->LoadSyncInfo("lastConfigUpdate"), "shipped-config")
        << "the stamp of the configuration tables comes with them";
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM item_config WHERE item_config_id = 'new'"), 1);
    // Configuration tables are replaced and not merged: 'new' is there and the working copy's own
    // 'old' is gone.
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM item_config WHERE item_config_id = 'old'"), 0);
    // The upgrade is built in this work file, so it must not be left over once the result has
    // taken the place of the working copy.
    EXPECT_FALSE(std::filesystem::exists(working.parent_path() / "tempDBCopy.db"));
}

TEST_F(GameDBStartupTest, VersionsDecideWhetherToUpgrade) {
    enum class Rows { Kept, Fresh, AsFarAsReadable };
    struct Case {
        const char* name;
        int working;
        bool upgrade;
    } cases[] = {{"older", 1, true}, {"equal", 2, false}, {"newer", 5, false}};
    for (const auto& c : cases) {
        BuildWorking(c.working);
        // Without this, the temp copy line logged for the "older" case would still be found in the
        // "equal" and "newer" cases.
        ClearLog();
        auto started = Start();
        EXPECT_EQ(LogContains("GameDB DB temp copy"), c.upgrade) << c.name;
        // Only version 1 is lifted to 2. Version 5 stays 5, so a working copy newer than the
        // shipped file is not taken back to the older one.
        EXPECT_EQ(started->CheckDBVersion(working.string()), c.upgrade ? 2 : c.working) << c.name;
    }
}

TEST_F(GameDBStartupTest, AWorkingCopyWithoutAVersionIsUpgraded) {
    BuildWorking(1);
    // With the table gone the version cannot be read at all, which is a different case from a low
    // number. The file is otherwise sound, so the player's rows must still come over.
    Exec(working, "DROP TABLE db_version");
    auto started = Start();
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
    EXPECT_EQ(QueryText(working, "SELECT state_data FROM state WHERE state_id = 'rewardState'"),
              R"({"coins":55})");
}

TEST_F(GameDBStartupTest, AFailedUpgradeLeavesTheWorkingCopyAsItWas) {
    BuildWorking(1);
    // An old file whose state table has another shape: copying its rows fails.
    Exec(working, "ALTER TABLE state RENAME TO state_old; CREATE TABLE state (state_id TEXT, other TEXT);"
                  "INSERT INTO state VALUES ('rewardState', 'x')");

    // Start returns normally here: this failure is logged by InitDB and does not reach the caller
    // as an exception, unlike a missing shipped file.
    auto started = Start();
    ExpectLogContains("GameDB - init failed:");
    EXPECT_EQ(QueryText(working, "SELECT other FROM state WHERE state_id = 'rewardState'"), "x")
        << "the player's file is still the old one";
    EXPECT_EQ(QueryText(working, "SELECT state_data FROM state_old WHERE state_id = 'rewardState'"),
              R"({"coins":55})");
    EXPECT_EQ(QueryText(working, "SELECT sync_info_value FROM sync_info WHERE sync_info_key = 'token'"),
              "player-token-123456");
    // Version 1 shows that the failed attempt did not even touch the version row, so the next
    // start will see an old file and can try the upgrade again.
    EXPECT_EQ(started->CheckDBVersion(working.string()), 1);
    EXPECT_FALSE(std::filesystem::exists(working.parent_path() / "tempDBCopy.db"));
}

TEST_F(GameDBStartupTest, AnUnreadableWorkingCopyIsKeptAsideAndReplaced) {
    std::filesystem::create_directories(working.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // Start opens it.
    std::ofstream(working) << "not a database";
    auto started = Start();
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
    EXPECT_TRUE(std::filesystem::exists(working.string() + ".broken"));
}

TEST_F(GameDBStartupTest, ForceResetRebuildsOncePerChangeOfTheSetting) {
    // Version 2 equals the shipped version, so no upgrade is due and a rebuild can come only from
    // the setting.
    BuildWorking(2);
    Exec(working, "INSERT INTO item_config VALUES ('local', '{}')");
    const std::string localRows = "SELECT count(*) FROM item_config WHERE item_config_id = 'local'";

    // Start makes a new GameDB on each call, so whatever remembers that the setting was already
    // applied has to outlive the object.
    Start(true);
    ExpectLogContains("GameDB Forcing database reset by local config setting");
    EXPECT_EQ(QueryInt(working, localRows), 0) << "rebuilt from the shipped file";
    EXPECT_EQ(QueryText(working, "SELECT state_data FROM state WHERE state_id = 'rewardState'"),
              R"({"coins":55})");

    // The row is put back so that its survival tells the two outcomes apart: 1 means no rebuild, 0
    // means a rebuild.
    Exec(working, "INSERT INTO item_config VALUES ('local', '{}')");
    Start(true);
    EXPECT_EQ(QueryInt(working, localRows), 1) << "the same setting does not rebuild again";

    // A start with the setting off ends the earlier request. The sequence on, on, off, on
    // therefore rebuilds at the first and the last start only.
    Start(false);
    Start(true);
    EXPECT_EQ(QueryInt(working, localRows), 0) << "setting it again rebuilds again";
}

TEST_F(GameDBStartupTest, AStaleWorkFileIsReplaced) {
    BuildWorking(1);
    // A run that was stopped during an upgrade can leave such a file. Start-up has to delete it
    // first and still finish the upgrade from version 1 to 2.
    std::ofstream(working.parent_path() / "tempDBCopy.db") << "left over";
    Start();
    ExpectLogContains("GameDB - temp DB copy found - deleting");
    ExpectLogContains("GameDB - DB UPDATE DONE to Version 2");
}

TEST_F(GameDBStartupTest, WithoutAnyFileTheStartUpFails) {
    std::filesystem::remove(shipped);
    auto db2 = MakeDb();
    // InitDB itself throws when there is neither a working copy nor a shipped file. The
    // initializer below turns the same condition into a log line and an object that can still be
    // called.
    EXPECT_THROW(db2->InitDB(), std::runtime_error);

    GameDbInitializer initializer;
    initializer.Initialize("StartPage");
    ExpectLogContains("GameDB.DownloadDefaultDB() - not supported.");
    ASSERT_NE(initializer.GameDB(), nullptr);
    EXPECT_EQ(initializer.GameDB()->LoadSyncInfo("token"), "") << "operations fail quietly";
}

// The inner block ends the initializer's life before the last check, because the Terminate line is
// written when it is destroyed.
TEST_F(GameDBStartupTest, TheInitializerStartsTheDatabase) {
    {
        GameDbInitializer initializer;
        initializer.Initialize("StartPage");
        ExpectLogContains("GameDbInitializer - ModuleInitializer end");
        EXPECT_EQ(initializer.GameDB()->LoadSyncInfo("maxProgress"), "0");
    }
    ExpectLogContains("GameDB.Terminate()");
}

TEST_F(GameDBStartupTest, OnAndroidTheShippedFileIsCopiedOutFirst) {
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    auto started = Start();
    // The platform is switched back right after the start, so the checks run under LinuxPlayer
    // again.
    engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    ExpectLogContains("GameDB Android: Copied DB from streaming assets to temp folder:");
    EXPECT_TRUE(std::filesystem::exists(working.parent_path() / "AndroidTemp" / "game.db"));
    // On Android the shipped file is first copied to a folder beside the working copy, and the
    // database then uses that copy as its source instead of the path in StreamingAssets.
    EXPECT_EQ(started->dbStreamingAsset(), (working.parent_path() / "AndroidTemp" / "game.db").string());
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
}

// --- Damaged working copies

std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode and stream buffer iterators keep each byte, including line ends and blanks. A
    // file that cannot be opened gives an empty string and no error, so comparing two missing
    // files would succeed.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file and creates its folder when needed. The temporary stream closes at the
// end of the statement, so a following open sees the full content.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Adds rows filler001 ... filler300 to the state table, so that it spans many pages.
void FillState(const std::filesystem::path& path) {
    // The value is 210 characters per row: 200 digits, zero-padded, inside {"pad":"..."}. Over 300
    // rows that makes 63,000 characters, far more than one page holds. Row ids rise with i, so
    // filler001 sits in an early leaf and filler300 in the last.
    Exec(path,
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
         "INSERT INTO state SELECT printf('filler%03d', i), printf('{\"pad\":\"%0200d\"}', i), 0 FROM n");
}

// Fills the state table over many pages and overwrites its last leaf page (the rows with the
// highest row ids) with garbage; the version row, the seeded rows and sync_info stay readable.
void DamageLastStatePage(const std::filesystem::path& path) {
    FillState(path);
    const int pageSize = QueryInt(path, "PRAGMA page_size");
    // The root page number is needed because the raw file can only be entered at a page, not at a
    // table.
    const int root = QueryInt(path, "SELECT rootpage FROM sqlite_master WHERE name = 'state'");
    std::string bytes = ReadBytes(path);
    // SQLite counts pages from 1, so page N begins at (N - 1) * pageSize. With 4096-byte pages,
    // root 5 begins at byte 16384.
    const std::size_t at = static_cast<std::size_t>(root - 1) * static_cast<std::size_t>(pageSize);
    // The type byte 0x05 marks an interior table page; a table that fits on one page has a leaf as
    // its root, and the pointer read below would not exist there. A failed ASSERT leaves this
    // helper only, and the calling test goes on.
    ASSERT_EQ(static_cast<unsigned char>(bytes.at(at)), 0x05) << "the state table spans several pages";
    const auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    // An interior page stores its right-most child at offset 8 as four bytes, highest first: 00 00
    // 01 02 is page 258. That child holds the highest row ids. The widening to uint32 in b keeps
    // the shift by 24 out of the sign bit of an int.
    const std::uint32_t last = (b(8) << 24) | (b(9) << 16) | (b(10) << 8) | b(11);
    const std::size_t leaf = static_cast<std::size_t>(last - 1) * static_cast<std::size_t>(pageSize);
    // The garbage covers the page header too, and 0x7f is no valid page type, so SQLite reports
    // the page as malformed when it reaches it.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(leaf),
              bytes.begin() + static_cast<std::ptrdiff_t>(leaf + static_cast<std::size_t>(pageSize)), '\x7f');
    WriteBytes(path, bytes);
}

// Makes the table list span several pages (tables of no use to the game, created after the
// game's own) and overwrites its last leaf page with garbage: the game's tables stay named.
void DamageLastSchemaPage(const std::filesystem::path& path) {
    // Each name has 64 characters and appears in the row three times, as name, table name and
    // inside the SQL text. That is over 230 bytes a row and more than 18,000 for 80 rows, enough
    // to split the list. Being created last, these rows go to its end.
    for (int i = 0; i < 80; ++i) {
        Exec(path,
             "CREATE TABLE " + std::string(60, 'z') + std::to_string(1000 + i) + " (a TEXT, b TEXT, c TEXT)");
    }
    const int pageSize = QueryInt(path, "PRAGMA page_size");
    // The list grows at its end, so the leaf with the highest page number is taken as the last
    // one. The query needs an SQLite built with the dbstat table.
    const int leaf =
        QueryInt(path, "SELECT max(pageno) FROM dbstat WHERE name = 'sqlite_schema' AND pagetype = 'leaf'");
    // Page 1 is the root of the table list and also carries the file header. If the list still
    // fitted there, the overwrite would destroy the whole file and not just some table names.
    ASSERT_GT(leaf, 1) << "the table list spans several pages";
    std::string bytes = ReadBytes(path);
    const std::size_t at = static_cast<std::size_t>(leaf - 1) * static_cast<std::size_t>(pageSize);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at),
              bytes.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(pageSize)), '\x7f');
    WriteBytes(path, bytes);
}

// Leaves the file as a writer killed in the middle of a transaction would: part of the change
// written into the file and the journal that undoes it beside it.
void LeaveHotJournal(const std::filesystem::path& path) {
    // The torn pair is collected in a side folder, because the writer still has the real file open
    // and will remove its own journal when it rolls back.
    const auto crashed = path.parent_path() / "crashed";
    std::filesystem::create_directories(crashed);
    {
        SQLite::Database writer(path.string(), SQLite::OPEN_READWRITE);
        writer.exec("PRAGMA cache_size = 1"); // spill changed pages into the file before the commit
        writer.exec("BEGIN");
        // 999 is the torn value. A start that ignored the journal could read it in place of the
        // committed 55.
        writer.exec(R"(UPDATE state SET state_data = '{"coins":999}' WHERE state_id = 'rewardState')");
        // The 2000 rows are far more than the tiny cache holds, so changed pages must go into the
        // file before any commit, and the journal must hold the old ones.
        writer.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                    "INSERT INTO state SELECT printf('uncommitted%04d', i), printf('%0200d', i), 0 FROM n");
        // This also requires rollback-journal mode, since a database in WAL mode has no such file.
        ASSERT_TRUE(std::filesystem::exists(path.string() + "-journal"));
        // Both copies have to be taken while the transaction is open. After the rollback the file
        // would be whole again and the journal gone.
        std::filesystem::copy_file(path, crashed / "game.db");
        std::filesystem::copy_file(path.string() + "-journal", crashed / "game.db-journal");
        writer.exec("ROLLBACK");
    }
    // The writer has been closed by the end of the block, so no connection is open while the file
    // is replaced. The journal must get the name of the database plus "-journal", otherwise SQLite
    // would not connect the two.
    std::filesystem::rename(crashed / "game.db", path);
    std::filesystem::rename(crashed / "game.db-journal", path.string() + "-journal");
    // Succeeds because both files were moved out; remove does not delete a folder that still has
    // content.
    std::filesystem::remove(crashed);
}

// Each case goes through two starts: the first has to repair or replace the file, the second must
// find nothing left to do.
TEST_F(GameDBStartupTest, DamagedWorkingCopiesAreRebuiltKeepingWhatCanBeRead) {
    enum class Rows { Kept, Fresh, AsFarAsReadable };
    struct Case {
        const char* name;
        std::function<void()> damage;
        Rows rows;       // what the player's record and token read afterwards
        bool movedAside; // the damaged file is kept as game.db.broken
    };
    // The five cases differ in how far SQLite gets. Noise has no valid header, the cut and the
    // overwritten page show up only when pages are read, and the hot journal is healed by SQLite
    // itself. A zero-length file opens as an empty database without an error, so it has to be
    // recognised by what it lacks.
    const std::vector<Case> cases{
        {"random bytes",
         [this] {
             std::string noise(8192, '\0');
             // A fixed formula makes the noise the same on each run. It starts with the bytes 13
             // and 151, so it cannot pass for the SQLite header.
             for (std::size_t i = 0; i < noise.size(); ++i) {
                 noise[i] = static_cast<char>((i * 7919u + 13u) % 251u);
             }
             WriteBytes(working, noise);
         },
         Rows::Fresh, true},
        {"truncated",
         [this] {
             BuildWorking(2);
             FillState(working); // makes the file long enough to cut
             std::filesystem::resize_file(working, std::filesystem::file_size(working) / 2);
         },
         Rows::AsFarAsReadable, true},
        {"one damaged page with a readable version row",
         [this] {
             BuildWorking(2);
             DamageLastStatePage(working);
         },
         Rows::Kept, true},
        {"hot journal left by a killed writer",
         [this] {
             BuildWorking(2);
             LeaveHotJournal(working);
         },
         Rows::Kept, false},
        {"empty file", [this] { WriteBytes(working, ""); }, Rows::Fresh, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the .broken copies and journals of the previous case, on which the exists checks
        // below would otherwise stumble.
        std::filesystem::remove_all(working.parent_path());
        c.damage();
        // Taken before the start, because afterwards the path holds the rebuilt file.
        const std::string damagedBytes = ReadBytes(working);
        ClearLog();
        {
            auto started = Start();
            EXPECT_EQ(started->CheckDBIntegrity(working.string()), "");
            EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
            EXPECT_TRUE(started->UpdateState("settingsState", "{}")) << "saves work again";
            if (c.rows == Rows::Kept) {
                EXPECT_EQ(started->LoadState<RewardRecord>()->coins, 55);
                EXPECT_EQ(started->LoadSyncInfo("token"), "player-token-123456");
            } else if (c.rows == Rows::Fresh) {
                EXPECT_EQ(started->LoadState<RewardRecord>()->coins, 10) << "a new player's record";
            } else {
                // How much survives a cut at half the file depends on the page layout, so this
                // case asks only that some record loads, with no fixed number of coins.
                EXPECT_TRUE(started->LoadState<RewardRecord>().has_value());
            }
        }
        EXPECT_EQ(std::filesystem::exists(working.string() + ".broken"), c.movedAside);
        if (c.movedAside) {
            // Comparing bytes shows that the recovery did not write to the damaged file before
            // moving it aside.
            EXPECT_EQ(ReadBytes(working.string() + ".broken"), damagedBytes) << "kept as it was found";
        }
        // After the hot journal case this shows that the journal was played back and removed; left
        // in place, it could be applied to the file again.
        EXPECT_FALSE(std::filesystem::exists(working.string() + "-journal"));
        EXPECT_FALSE(std::filesystem::exists(working.parent_path() / "tempDBCopy.db"));

        // The next start is clean: no upgrade, nothing moved aside, no damage met.
        ClearLog();
        auto next = Start();
        EXPECT_FALSE(LogContains("damaged"));
        EXPECT_FALSE(LogContains("malformed"));
        EXPECT_FALSE(LogContains("GameDB DB temp copy"));
        // A second damaged start would have pushed the first copy to .broken.1, so this name stays
        // unused when the next start finds a sound file.
        EXPECT_FALSE(std::filesystem::exists(working.string() + ".broken.1"));
        if (c.rows == Rows::Kept) {
            EXPECT_EQ(next->LoadState<RewardRecord>()->coins, 55);
        }
    }
}

TEST_F(GameDBStartupTest, ADamagedPageLosesOnlyTheRowsOnIt) {
    BuildWorking(2);
    DamageLastStatePage(working);
    auto started = Start();
    ExpectLogContains("GameDB - the working copy is damaged");
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM state WHERE state_id = 'oldOnlyState'"), 1);
    // filler001 and filler300 were written by the same statement, so the difference between them
    // comes from the page they sit on.
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM state WHERE state_id = 'filler001'"), 1);
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM state WHERE state_id = 'filler300'"), 0)
        << "the last rows sat on the damaged page";
    EXPECT_EQ(QueryText(working, "SELECT level_state_data FROM level_state WHERE level_state_id = 'l1'"),
              R"({"id":"l1","stars":3})");
    // As in an upgrade, the configuration and its stamp come from the shipped file; BuildWorking
    // had written 'old-config'.
    EXPECT_EQ(started->LoadSyncInfo("lastConfigUpdate"), "shipped-config");
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM item_config WHERE item_config_id = 'new'"), 1);
}

TEST_F(GameDBStartupTest, ADamagedPageOfTheTableListKeepsTheRowsOfTheTablesItStillNames) {
    BuildWorking(2);
    DamageLastSchemaPage(working);
    auto started = Start();
    ExpectLogContains("GameDB - the working copy is damaged");
    EXPECT_EQ(started->LoadState<RewardRecord>()->coins, 55) << "the player's state came over";
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM state WHERE state_id = 'oldOnlyState'"), 1);
    EXPECT_EQ(QueryText(working, "SELECT level_state_data FROM level_state WHERE level_state_id = 'l1'"),
              R"({"id":"l1","stars":3})");
    EXPECT_EQ(QueryText(working, "PRAGMA quick_check"), "ok");
    EXPECT_TRUE(std::filesystem::exists(working.string() + ".broken"));
}

TEST_F(GameDBStartupTest, AHotJournalIsRolledBackNotTakenForAnUnreadableFile) {
    BuildWorking(2);
    LeaveHotJournal(working);
    auto started = Start();
    ExpectLogContains("vesion =2");
    // The versions are equal and the file is whole once its journal is played back, so opening it
    // is the entire repair.
    EXPECT_FALSE(LogContains("GameDB DB temp copy")) << "no upgrade of a sound file";
    EXPECT_EQ(started->LoadState<RewardRecord>()->coins, 55) << "the committed value, not the torn one";
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM state WHERE state_id LIKE 'uncommitted%'"), 0);
    EXPECT_FALSE(std::filesystem::exists(working.string() + ".broken"));
}

TEST_F(GameDBStartupTest, EachDamagedStartKeepsItsOwnCopy) {
    std::vector<std::string> damaged;
    for (int i = 0; i < 4; ++i) {
        // Only the working copy is removed; the .broken files of earlier rounds stay, since their
        // shifting is what is tested.
        std::filesystem::remove(working);
        std::filesystem::create_directories(working.parent_path());
        WriteBytes(working, "damaged copy " + std::to_string(i));
        damaged.push_back(ReadBytes(working));
        Start();
    }
    // The newest copy takes the plain name and older ones move up by one. After rounds 0 to 3 that
    // leaves 3, 2 and 1, and the copy of round 0 has dropped off the end.
    EXPECT_EQ(ReadBytes(working.string() + ".broken"), damaged[3]);
    EXPECT_EQ(ReadBytes(working.string() + ".broken.1"), damaged[2]);
    EXPECT_EQ(ReadBytes(working.string() + ".broken.2"), damaged[1]);
    EXPECT_FALSE(std::filesystem::exists(working.string() + ".broken.3")) << "a few at most";
}

TEST_F(GameDBStartupTest, AFileInPlaceOfTheDatabaseFolderFailsTheStartUpQuietly) {
    // Works as root too, where a read-only folder would still be written.
    std::filesystem::create_directories(working.parent_path().parent_path());
    // A plain file now has the name of the DB folder, so neither a folder nor a database can be
    // created there.
    WriteBytes(working.parent_path(), "not a folder");
    GameDbInitializer initializer;
    EXPECT_NO_THROW(initializer.Initialize("StartPage"));
    ExpectLogContains("GameDbInitializer - database start-up failed");
    // The object exists even after the failed start, so callers need no null check; its operations
    // report false instead.
    ASSERT_NE(initializer.GameDB(), nullptr);
    EXPECT_FALSE(initializer.GameDB()->UpdateState("rewardState", "{}"));
    EXPECT_EQ(ReadBytes(working.parent_path()), "not a folder");
}

TEST_F(GameDBStartupTest, StartUpCopiesAreSyncedBeforeTheyReplaceTheWorkingCopy) {
    // A static can be used in the lambda without a capture, and the observer may still be called
    // outside the scope that set it. It keeps its content if the test is repeated in one process,
    // hence the clear.
    static std::vector<std::string> steps;
    steps.clear();
    engine::File::SetSyncObserverForTests([](const std::string& step) { steps.push_back(step); });
    Start();
    // The observer is taken out before the checks, so later file work cannot add steps while the
    // iterators below point into the vector.
    engine::File::SetSyncObserverForTests(nullptr);
    const auto rename = std::find(steps.begin(), steps.end(), "rename " + working.string());
    ASSERT_NE(rename, steps.end());
    ASSERT_NE(rename, steps.begin());
    // The expected order is sync the new file, rename it over the working copy, sync the folder.
    // Without the first step a power cut could leave the final name on incomplete content; without
    // the last the rename itself could be lost. The prefix test accepts any file name in the
    // folder.
    EXPECT_EQ(std::prev(rename)->rfind("sync-file " + working.parent_path().string(), 0), 0u)
        << *std::prev(rename);
    // Guards the dereference in the next check, which would otherwise read past the end if the
    // rename were the last step.
    ASSERT_NE(std::next(rename), steps.end());
    EXPECT_EQ(*std::next(rename), "sync-folder " + working.parent_path().string());
}

TEST_F(GameDBStartupTest, AWorkingCopyHeldByAnotherProgramIsLeftAsItIs) {
    BuildWorking(2);
    // Read before the lock is taken, as the reference for the comparison of the whole file at the
    // end.
    const std::string before = ReadBytes(working);
    {
        // Another program holds the write lock for longer than the busy timeout.
        SQLite::Database holder(working.string(), SQLite::OPEN_READWRITE);
        // An exclusive lock keeps out readers as well as writers, so the start can neither check
        // the file nor read its version.
        holder.exec("BEGIN EXCLUSIVE");
        auto started = Start();
        ExpectLogContains("GameDB - the working copy is held by another program");
        EXPECT_FALSE(LogContains("damaged"));
        EXPECT_FALSE(started->UpdateState("rewardState", R"({"coins":1})"));
        holder.exec("ROLLBACK");
        // The lock is gone by now, yet the update is still refused. The decision is made at
        // start-up and lasts as long as that GameDB, so the run cannot write over what the other
        // program saved; reading does work again.
        EXPECT_FALSE(started->UpdateState("rewardState", R"({"coins":1})"))
            << "the run goes on without writing the file it found held";
        EXPECT_EQ(started->LoadState<RewardRecord>()->coins, 55);
        ExpectLogContains("GameDB - this run does not write the database");
    }
    EXPECT_EQ(ReadBytes(working), before) << "the file on disk is unchanged";
    EXPECT_FALSE(std::filesystem::exists(working.string() + ".broken"));

    ClearLog();
    // A new start makes the decision afresh and may write.
    auto next = Start();
    EXPECT_FALSE(LogContains("held by another program"));
    EXPECT_EQ(next->LoadState<RewardRecord>()->coins, 55);
    EXPECT_TRUE(next->UpdateState("rewardState", R"({"coins":56})"));
}

TEST_F(GameDBStartupTest, TwoStartsOnOneFolderLeaveTheFileToTheFirst) {
    BuildWorking(2);
    auto first = Start();
    std::unique_ptr<GameDB> second;
    ASSERT_TRUE(first->SaveTogether([&] {
        const bool saved = first->UpdateState("rewardState", R"({"coins":77})");
        // The second start has to happen inside the callback, since that is when the first
        // database holds the lock. The result is stored outside so that it outlives the callback.
        second = Start(); // while the first holds the file for its commit
        return saved;
    }));
    ASSERT_NE(second, nullptr);
    ExpectLogContains("GameDB - the working copy is held by another program");
    // The second database reads the value the first committed after it had started, so not writing
    // does not mean working from an old state.
    EXPECT_EQ(second->LoadState<RewardRecord>()->coins, 77);
    EXPECT_FALSE(second->UpdateState("rewardState", R"({"coins":1})"));
    EXPECT_TRUE(first->UpdateState("rewardState", R"({"coins":78})"));
    EXPECT_EQ(QueryText(working, "SELECT state_data FROM state WHERE state_id = 'rewardState'"),
              R"({"coins":78})");
    EXPECT_FALSE(std::filesystem::exists(working.string() + ".broken"));
}

// --- A returning player's save, damaged page by page

// The save a returning player's runs of the program left: the shipped file with the rows of
// tests/data/returning_player.sql, taken from the data folder of the program's scripted newcomer's
// and returning player's runs.
void BuildReturningPlayer(const std::filesystem::path& shippedFile, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    // The result has the table layout and version of the shipped file at the time of the call. A
    // test that needs different versions must rebuild the shipped file afterwards.
    std::filesystem::copy_file(shippedFile, path, std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(std::filesystem::path(HF_TEST_DATA_DIR) / "returning_player.sql");
    std::stringstream rows;
    rows << in.rdbuf();
    // A missing or unreadable file gives an empty string, which would otherwise pass unnoticed as
    // a save with no player rows.
    ASSERT_FALSE(rows.str().empty()) << "the returning player's rows";
    // One transaction makes the rows go in together or not at all, and spares a commit per
    // statement.
    Exec(path, "BEGIN;" + rows.str() + "COMMIT;");
}

// One row of the player's: its table, key and value.
struct PlayerRow {
    std::string table;
    std::string key;
    std::string value;
};

// The tables that hold the player's rows, with their key and value columns.
std::vector<std::pair<std::string, std::pair<std::string, std::string>>>
PlayerTables(const std::filesystem::path& path) {
    // These two do not fit the pattern used below: sync_info has its own column names, and plain
    // "state" has no underscore before the word.
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> tables{
        {"state", {"state_id", "state_data"}}, {"sync_info", {"sync_info_key", "sync_info_value"}}};
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    // An underscore is a wildcard in LIKE, so it is escaped to stand for itself. level_state
    // matches and gives level_state_id and level_state_data; state does not match and is not
    // listed twice.
    SQLite::Statement st(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%\\_state' "
                             "ESCAPE '\\' ORDER BY name");
    while (st.executeStep()) {
        const std::string t = st.getColumn(0).getString();
        tables.push_back({t, {t + "_id", t + "_data"}});
    }
    return tables;
}

std::vector<PlayerRow> PlayerRows(const std::filesystem::path& path) {
    std::vector<PlayerRow> rows;
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    for (const auto& [table, columns] : PlayerTables(path)) {
        // coalesce turns NULL into an empty string, as in LookUp, so the two can be compared
        // directly.
        SQLite::Statement st(db, "SELECT " + columns.first + ", coalesce(" + columns.second + ", '') FROM " +
                                     table);
        while (st.executeStep()) {
            const std::string key = st.getColumn(0).getString();
            // These two sync_info rows belong to the configuration and not to the player, so they
            // are not expected to survive a rebuild.
            if (table != "sync_info" || (key != "lastConfigUpdate" && key != "configVersion")) {
                rows.push_back({table, key, st.getColumn(1).getString()});
            }
        }
    }
    return rows;
}

// The row's value as a lookup by its key reads it in the file; empty when it does not read.
std::optional<std::string> LookUp(const std::filesystem::path& path, const std::string& table,
                                  const std::string& keyColumn, const std::string& valueColumn,
                                  const std::string& key) {
    // Opens a new connection per call, so nothing cached from an earlier read hides a damaged
    // page. A row that is absent and a row that cannot be read both give nullopt, while a stored
    // NULL gives an empty string.
    try {
        SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
        SQLite::Statement st(db, "SELECT coalesce(" + valueColumn + ", '') FROM " + table + " WHERE " +
                                     keyColumn + " = ?");
        st.bind(1, key);
        if (st.executeStep()) {
            return st.getColumn(0).getString();
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<std::string> LookUp(const std::filesystem::path& path, const PlayerRow& row) {
    // Follows the same naming rule as PlayerTables; a table with other column names has to be
    // added in both places.
    const std::string keyColumn = row.table == "sync_info" ? "sync_info_key" : row.table + "_id";
    const std::string valueColumn = row.table == "sync_info" ? "sync_info_value" : row.table + "_data";
    return LookUp(path, row.table, keyColumn, valueColumn, row.key);
}

// The pages dbstat gives for the query's rows (pageno first), in the order of their path.
std::vector<int> Pages(const std::filesystem::path& path, const std::string& where) {
    std::vector<int> pages;
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    // The condition is pasted into the SQL text, so it must be a valid expression on dbstat's
    // columns. Sorting by path puts the leaves of a table in key order, which front, back and the
    // middle index rely on.
    SQLite::Statement st(db, "SELECT pageno FROM dbstat WHERE " + where + " ORDER BY path");
    while (st.executeStep()) {
        pages.push_back(st.getColumn(0).getInt());
    }
    return pages;
}

// With 4096-byte pages, page 3 covers bytes 8192 to 12287. The -1 that the page finders return for
// "none" wraps to a huge offset and fails the ASSERT instead of writing.
void DamagePage(const std::filesystem::path& path, int page) {
    const int pageSize = QueryInt(path, "PRAGMA page_size");
    std::string bytes = ReadBytes(path);
    const std::size_t at = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    ASSERT_LE(at + static_cast<std::size_t>(pageSize), bytes.size());
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at),
              bytes.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(pageSize)), '\x7f');
    WriteBytes(path, bytes);
}

// The leaf of the table list that names the state table.
int SchemaLeafNamingState(const std::filesystem::path& path) {
    const int pageSize = QueryInt(path, "PRAGMA page_size");
    const std::string bytes = ReadBytes(path);
    for (const int page : Pages(path, "name = 'sqlite_schema' AND pagetype = 'leaf'")) {
        const std::string content =
            bytes.substr(static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize),
                         static_cast<std::size_t>(pageSize));
        // SQLite stores the CREATE statement as plain text, so a byte search finds it. "CREATE
        // TABLE level_state" does not match, because the table name must follow directly.
        if (content.find("CREATE TABLE state") != std::string::npos) {
            return page;
        }
    }
    return -1;
}

// The first page of the first overflow chain of the state table that spans several pages (its
// damage breaks the chain, so the check finds it).
int EarlyOverflowPage(const std::filesystem::path& path) {
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    SQLite::Statement st(db, "SELECT pageno, path FROM dbstat WHERE name = 'state' AND pagetype = 'overflow' "
                             "ORDER BY path");
    std::vector<std::pair<int, std::string>> pages;
    while (st.executeStep()) {
        pages.emplace_back(st.getColumn(0).getInt(), st.getColumn(1).getString());
    }
    // Writing the bound as i + 1 < size keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        // An overflow path is the path of the cell, a plus sign and the position in the chain.
        // Given /001/003+000000 followed by /001/003+000001, both share /001/003, so the first
        // page is returned. A chain of one page has no such follower and is passed over.
        const std::string chain = pages[i].second.substr(0, pages[i].second.find('+'));
        if (pages[i + 1].second.rfind(chain + "+", 0) == 0) {
            return pages[i].first;
        }
    }
    return -1;
}

// For each damaged page, the test first records what a lookup by key can still read in the damaged
// file, then requires the rebuilt file to hold at least those rows with the same values.
TEST_F(GameDBStartupTest, ADamagedPageOfAReturningPlayersSaveLosesNoRowThatStillReads) {
    struct Case {
        const char* name;
        // Returns the page to overwrite, or -1 when the save has no page of that kind; the
        // ASSERT_GT below then stops the test rather than letting a case pass without damage.
        std::function<int(const std::filesystem::path&)> page;
    };
    const std::vector<Case> cases{
        {"the table list's leaf that names state", SchemaLeafNamingState},
        {"a middle leaf of the state table",
         [](const std::filesystem::path& p) {
             const auto leaves = Pages(p, "name = 'state' AND pagetype = 'leaf'");
             return leaves.size() > 2 ? leaves[leaves.size() / 2] : -1;
         }},
        {"the first leaf of the state table",
         [](const std::filesystem::path& p) {
             const auto leaves = Pages(p, "name = 'state' AND pagetype = 'leaf'");
             return leaves.size() > 1 ? leaves.front() : -1;
         }},
        {"an overflow page of an early row", EarlyOverflowPage},
        {"a page of the state table's key index",
         [](const std::filesystem::path& p) {
             const auto pages = Pages(p, "name = 'sqlite_autoindex_state_1'");
             return pages.empty() ? -1 : pages.back();
         }},
    };
    // Kept outside the DB folder, which is wiped for each case.
    const auto intact = tempRoot() / "intact.db";
    BuildReturningPlayer(shipped, intact);
    const std::vector<PlayerRow> rows = PlayerRows(intact);
    const auto coins = LookUp(intact, "state", "state_id", "state_data", "GameRecordState");
    const auto purchases = LookUp(intact, "state", "state_id", "state_data", "iapLedgerState");
    // Without this check a missing record would be nullopt both before and after the rebuild, and
    // the comparisons below would agree on nothing.
    ASSERT_TRUE(coins && purchases) << "the returning player has a game record and bought something";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(working.parent_path());
        std::filesystem::create_directories(working.parent_path());
        std::filesystem::copy_file(intact, working);
        const int page = c.page(working);
        ASSERT_GT(page, 0) << "the save has such a page";
        DamagePage(working, page);
        // What a lookup by key still reads in the damaged file, from a copy of it.
        const auto probe = tempRoot() / "probe.db";
        // The lookups run on a copy, so that the file given to Start has not been opened since it
        // was damaged.
        std::filesystem::copy_file(working, probe, std::filesystem::copy_options::overwrite_existing);
        std::vector<PlayerRow> readable;
        for (const PlayerRow& row : rows) {
            if (const auto value = LookUp(probe, row)) {
                // Stores the value as the damaged file gives it. Rows reachable only through a
                // broken index page are left out here, though the rebuild may still recover them.
                readable.push_back({row.table, row.key, *value});
            }
        }
        ClearLog();
        auto started = Start();
        ExpectLogContains("GameDB - the working copy is damaged");
        // integrity_check also compares the indexes with their tables, which quick_check does not,
        // and one of the cases damages an index.
        EXPECT_EQ(QueryText(working, "PRAGMA integrity_check"), "ok");
        std::size_t kept = 0;
        for (const PlayerRow& row : rows) {
            // Just counted for the report below; the binding demands are the checks that follow.
            kept += LookUp(working, row) == row.value ? 1 : 0;
        }
        for (const PlayerRow& row : readable) {
            EXPECT_EQ(LookUp(working, row), row.value) << row.table << " " << row.key;
        }
        // The game record holds the coins; it is lost only when the damaged page is its own.
        if (LookUp(probe, "state", "state_id", "state_data", "GameRecordState")) {
            EXPECT_EQ(LookUp(working, "state", "state_id", "state_data", "GameRecordState"), coins)
                << "the player's coins";
        }
        // Unlike the coins, the purchases are checked without a condition: none of the five
        // damaged pages may cost them.
        EXPECT_EQ(LookUp(working, "state", "state_id", "state_data", "iapLedgerState"), purchases)
            << "the player's purchases";
        RecordProperty(c.name, std::to_string(kept) + " of " + std::to_string(rows.size()) + " rows kept, " +
                                   std::to_string(readable.size()) + " read by key in the damaged file");
    }
}

TEST_F(GameDBStartupTest, ATableListOfAnotherVersionIsNotReadThroughTheShippedList) {
    BuildReturningPlayer(shipped, working);
    DamagePage(working, SchemaLeafNamingState(working));
    // This comes after the save was built from the version 2 file, so the working copy and the
    // shipped file now differ in version.
    BuildShipped(3);
    auto started = Start();
    ExpectLogContains("the damaged copy's table list cannot be rebuilt");
    ExpectLogContains("GameDB - the table state cannot be read from the damaged copy; its rows are lost");
    // A table list names the root page of each table. The list of another version may point to
    // different pages, so rows read through it could come from the wrong table; losing them is the
    // expected result.
    EXPECT_FALSE(LogContains(" state rows out of the damaged copy"))
        << "nothing was read through the shipped file's list";
    EXPECT_EQ(QueryText(working, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(started->CheckDBVersion(working.string()), 3);
    EXPECT_EQ(started->LoadState<RewardRecord>()->coins, 10) << "a new player's record";
}

// --- A damaged shipped file

TEST_F(GameDBStartupTest, ADamagedShippedFileIsNeverCopiedFrom) {
    struct Case {
        const char* name;
        std::function<void()> working; // the working copy the start finds
        bool started;                  // the start-up goes on
    };
    // BuildWorking(0) writes a version row of 0, lower than the shipped 2. Version 5 is newer than
    // the shipped file, so that start has no need of it.
    const std::vector<Case> cases{
        {"a first start", [] {}, false},
        {"an upgrade of a working copy without a version", [this] { BuildWorking(0); }, true},
        {"a rebuild of a damaged working copy",
         [this] {
             BuildWorking(2);
             DamageLastStatePage(working);
         },
         true},
        {"a start that does not use the shipped file", [this] { BuildWorking(5); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(working.parent_path());
        BuildShipped(2);
        FillState(shipped); // long enough to be cut
        std::filesystem::resize_file(shipped, std::filesystem::file_size(shipped) / 2);
        c.working();
        // Read after the damage and before the start; the overwritten page belongs to the state
        // table, so the version row can still be read. The 0 for a missing file serves only the
        // first start, which leaves the loop before the comparison.
        const int version = std::filesystem::exists(working)
                                ? QueryInt(working, "SELECT db_version_version FROM db_version")
                                : 0;
        ClearLog();
        auto db2 = MakeDb();
        if (!c.started) {
            try {
                db2->InitDB();
                ADD_FAILURE() << "the first start went on";
            } catch (const std::runtime_error& e) {
                // Both parts of the message are required, so that a runtime_error with another
                // cause does not pass for this one.
                EXPECT_NE(std::string(e.what()).find("the shipped database"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("is damaged"), std::string::npos) << e.what();
            }
            // A copy made from the damaged file would be found by the next start and taken for the
            // player's own.
            EXPECT_FALSE(std::filesystem::exists(working)) << "no working copy made from it";
            continue;
        }
        EXPECT_NO_THROW(db2->InitDB());
        EXPECT_EQ(QueryInt(working, "SELECT db_version_version FROM db_version"), version)
            << "the working copy neither upgraded nor rebuilt";
        EXPECT_FALSE(LogContains("GameDB DB temp copy"));
        // The damaged working copy stays in place too: moving it aside without a sound source to
        // rebuild from would leave the player with no save.
        EXPECT_FALSE(std::filesystem::exists(working.string() + ".broken"));
        // The expectation depends on the name of the case, so renaming that case means changing
        // this text as well.
        const bool uses = std::string(c.name) != "a start that does not use the shipped file";
        EXPECT_EQ(LogContains("GameDB - the shipped database"), uses);
        // 55 shows that the player's record is still served from the old working copy. value_or
        // makes a missing record a failed comparison and not a read of an empty optional.
        EXPECT_EQ(db2->LoadState<RewardRecord>().value_or(RewardRecord{}).coins, 55);
    }
}

} // namespace
} // namespace fw::testdata
