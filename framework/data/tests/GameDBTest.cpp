/*
 * Runs GameDB against a real SQLite file and checks both what its calls answer and what they leave
 * in the file and the log. A save marks a row Outdated, GetOutdatedData hands such rows out as
 * InProgress, and a confirmation turns them Updated, while text taken from the server goes
 * straight to Updated. Most checks go round the instance under test, through Exec, QueryInt and
 * QueryText on dbFile, so that a value merely remembered by db could not pass. Further tests cover
 * locked and damaged files, changes made by other connections, table name checks, masked logging
 * and tools limited to the editor.
 */
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/tests/GameDbTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace fw::testdata {
namespace {

// The empty subclass gives these tests their own suite name, while GameDbTest brings db, dbFile
// and the helpers for queries and logs.
class GameDBTest : public GameDbTest {};

TEST_F(GameDBTest, StateRoundTripAndStatus) {
    auto fresh = db->LoadState<RewardRecord>();
    ASSERT_TRUE(fresh.has_value()) << "an empty seeded row reads as a new player's record";
    EXPECT_EQ(fresh->coins, 10);

    // This walks one row through both directions: a local save of 42 leaves it Outdated, because
    // the server lacks it, and the server's 7 then replaces the text and leaves it Updated.
    RewardRecord changed;
    changed.coins = 42;
    changed.claimed = {"day1", "day2"};
    ASSERT_TRUE(db->UpdateState(changed.GetStateName(), json::ToJson(changed)));
    EXPECT_EQ(StateSync("rewardState"), static_cast<int>(SyncStatus::Outdated));
    auto loaded = db->LoadState<RewardRecord>();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->coins, 42);
    EXPECT_EQ(loaded->claimed, changed.claimed);

    ASSERT_TRUE(db->SyncState("rewardState", R"({"coins":7})"));
    EXPECT_EQ(StateSync("rewardState"), static_cast<int>(SyncStatus::Updated));
    EXPECT_EQ(db->LoadState<RewardRecord>()->coins, 7);
}

// A save of what the row already holds commits nothing (a commit costs the file four syncs); a save
// that changes the text or only the sync status writes.
TEST_F(GameDBTest, ASaveOfWhatTheRowHoldsCommitsNothing) {
    ASSERT_TRUE(db->UpdateState("rewardState", R"({"coins":42})"));
    // The count is taken after the first save, so the later comparisons are relative and do not
    // depend on how many commits building the file took.
    const std::uint32_t written = FileCommits(dbFile);
    EXPECT_TRUE(db->UpdateState("rewardState", R"({"coins":42})"));
    EXPECT_EQ(FileCommits(dbFile), written);
    // The callback answers true although its update wrote nothing, so SaveTogether has to succeed
    // without adding a commit of its own.
    ASSERT_TRUE(db->SaveTogether([&] { return db->UpdateState("rewardState", R"({"coins":42})"); }));
    EXPECT_EQ(FileCommits(dbFile), written) << "nor does a commit that wrote nothing";

    ASSERT_TRUE(db->SyncState("rewardState", R"({"coins":42})")); // the server has it now
    EXPECT_EQ(StateSync("rewardState"), static_cast<int>(SyncStatus::Updated));
    // The text equals what is stored, but the row was Updated, so this save still has to write the
    // status. Skipping on equal text alone would leave the row unsent.
    EXPECT_TRUE(db->UpdateState("rewardState", R"({"coins":42})"));
    EXPECT_EQ(StateSync("rewardState"), static_cast<int>(SyncStatus::Outdated)) << "to be sent again";
    EXPECT_TRUE(db->UpdateState("rewardState", R"({"coins":43})"));
    EXPECT_EQ(QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'rewardState'"), R"({"coins":43})");
    // The three commits are the SyncState that changed only the status, the save that changed it
    // back, and the save of the new text 43.
    EXPECT_EQ(FileCommits(dbFile), written + 3);
}

TEST_F(GameDBTest, UnreadableOrMissingStateRowsGiveNone) {
    // The text is valid JSON with the wrong type for coins, so the row is found but cannot become
    // a record. That has to answer Failed, not Missing, and a caller passing no read pointer sees
    // just an empty optional for either.
    Exec(dbFile, "UPDATE state SET state_data = '{\"coins\":\"many\"}' WHERE state_id = 'rewardState'");
    StateRowRead read{};
    EXPECT_FALSE(db->LoadState<RewardRecord>(&read).has_value());
    EXPECT_EQ(read, StateRowRead::Failed);
    ExpectLogContains("GameDB failed loading state: rewardState");

    EXPECT_FALSE(db->LoadState<UnshippedRecord>(&read).has_value());
    EXPECT_EQ(read, StateRowRead::Missing);
}

TEST_F(GameDBTest, SavingAStateWhoseRowIsMissingInsertsIt) {
    // An update that matches no row falls back to an insert, and the new row starts Outdated like
    // any other local save.
    ASSERT_TRUE(db->UpdateState("unshippedState", R"({"value":3})"));
    EXPECT_EQ(StateSync("unshippedState"), static_cast<int>(SyncStatus::Outdated));
    EXPECT_EQ(db->LoadState<UnshippedRecord>()->value, 3);

    // Text from the server for a state the file lacks changes nothing.
    EXPECT_FALSE(db->SyncState("otherUnknownState", "{}"));
    EXPECT_EQ(QueryInt(dbFile, "SELECT count(*) FROM state WHERE state_id = 'otherUnknownState'"), 0);
}

TEST_F(GameDBTest, ALongRecordTextReachesItsRowByteForByteWhicheverWayItIsWritten) {
    // A long-playing player's text: over a hundred kilobytes, with escapes and multi-byte letters.
    std::string text = R"({"notes":[)";
    for (int i = 0; i < 4000; ++i) {
        text += (i == 0 ? "" : ",") + std::string(R"("step \")") + std::to_string(i) + R"(\u00e9 caf\u00e9 )" + "\xc3\xa9\"";
    }
    text += "]}";
    ASSERT_GT(text.size(), 100000u);
    struct Case {
        const char* way;
        const char* stateId;
        std::function<bool(const std::string&)> write;
    };
    // The three ways are an update, an insert and a server sync, each of which has to carry the
    // full text into the row.
    const Case cases[] = {
        {"a save over its row", "rewardState", [&](const std::string& t) { return db->UpdateState("rewardState", t); }},
        {"a save that inserts its row", "unshippedState",
         [&](const std::string& t) { return db->UpdateState("unshippedState", t); }},
        {"the server's text", "rewardState", [&](const std::string& t) { return db->SyncState("rewardState", t); }},
    };
    for (const Case& c : cases) {
        // The suffix makes each case's text different. The first and third cases share
        // rewardState, so without it the third could pass on what the first had left there. It
        // also ends the valid JSON, which is why the row is read back raw and not through
        // LoadState.
        const std::string written = text + c.way;
        {
            // The caller's text goes away as soon as the write answers.
            const std::string caller = written;
            ASSERT_TRUE(c.write(caller)) << c.way;
        }
        std::string stored;
        ASSERT_EQ(db->ReadStateRow(c.stateId, stored), StateRowRead::Found) << c.way;
        EXPECT_EQ(stored, written) << c.way;
    }
}

TEST_F(GameDBTest, ALockedFileIsTriedThreeTimesAndNeverTouched) {
    SQLite::Database holder(dbFile.string(), SQLite::OPEN_READWRITE);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the save below meets a busy file on
    // each of its tries, and the holder's own update stays uncommitted until its COMMIT.
    holder.exec("BEGIN IMMEDIATE");
    holder.exec("UPDATE sync_info SET sync_info_value = 'held' WHERE sync_info_key = 'configVersion'");

    EXPECT_FALSE(db->UpdateState("rewardState", R"({"coins":1})"));
    // Three failures are logged for three tries, and then one message says that the query is
    // cancelled.
    EXPECT_EQ(CountLog("GameDB Query failed due locked database"), 3);
    ExpectLogContains("GameDB Failed to perform query 3 times. Canceling query.");
    EXPECT_FALSE(std::filesystem::exists(dbFile.string() + "2")) << "no side copy of the file is made";

    holder.exec("COMMIT");
    EXPECT_EQ(
        QueryText(dbFile, "SELECT sync_info_value FROM sync_info WHERE sync_info_key = 'configVersion'"),
        "held")
        << "the other connection's write survives";
    // Once the lock is gone the same instance saves normally, so a cancelled query leaves it
    // usable.
    EXPECT_TRUE(db->UpdateState("rewardState", R"({"coins":1})"));
}

// Releases the other connection's lock when the first retry is logged.
class ReleaseOnRetry : public engine::ILogHandler {
public:
    // The database is held by reference, so the holder has to outlive this handler, while the next
    // handler is shared and keeps receiving the messages.
    ReleaseOnRetry(std::shared_ptr<engine::ILogHandler> next, SQLite::Database& holder)
        : next_(std::move(next)), holder_(holder) {}
    void LogFormat(engine::LogType type, const engine::Object* context, const std::string& message) override {
        // Matching the number of the first retry keeps COMMIT to a single run, as a second one
        // with no open transaction would throw. The lock is released while GameDB is still
        // logging, so it is free by the next try.
        if (message.find("locked database, retrying #1") != std::string::npos) {
            holder_.exec("COMMIT");
        }
        // Passing the message on after the COMMIT keeps it in the log that CountLog reads later.
        next_->LogFormat(type, context, message);
    }
    void LogException(const std::exception& e, const engine::Object* context) override {
        next_->LogException(e, context);
    }

private:
    std::shared_ptr<engine::ILogHandler> next_;
    SQLite::Database& holder_;
};

TEST_F(GameDBTest, ALockReleasedBetweenTriesLetsTheSaveThrough) {
    SQLite::Database holder(dbFile.string(), SQLite::OPEN_READWRITE);
    holder.exec("BEGIN IMMEDIATE");
    holder.exec("UPDATE sync_info SET sync_info_value = 'x' WHERE sync_info_key = 'configVersion'");
    auto previous = engine::Debug::logHandler();
    engine::Debug::set_logHandler(std::make_shared<ReleaseOnRetry>(previous, holder));

    const bool saved = db->UpdateState("rewardState", R"({"coins":5})");
    // The earlier handler goes back before the checks and before holder leaves scope, since the
    // installed one keeps a reference to holder.
    engine::Debug::set_logHandler(previous);
    EXPECT_TRUE(saved);
    // One failure is the first try. Its log message released the lock, so the second try got
    // through.
    EXPECT_EQ(CountLog("GameDB Query failed due locked database"), 1);
    EXPECT_EQ(db->LoadState<RewardRecord>()->coins, 5);
}

TEST_F(GameDBTest, AnErrorThatCannotGoAwayIsReportedOnceWithoutRetrying) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const std::vector<Case> cases{
        {"a refusing trigger",
         [this] {
             // RAISE(ABORT) makes each update of the table fail with an error that waiting cannot
             // clear, unlike a lock.
             Exec(dbFile, "CREATE TRIGGER refuse BEFORE UPDATE ON state BEGIN SELECT RAISE(ABORT, 'refused'); END");
         }},
        {"a malformed page",
         [this] {
             const int pageSize = QueryInt(dbFile, "PRAGMA page_size");
             const int root = QueryInt(dbFile, "SELECT rootpage FROM sqlite_master WHERE name = 'state'");
             // Opening for both reading and writing keeps the file's content, whereas writing
             // alone would truncate it. The stream closes when the lambda ends, so the damage is
             // on disk before the save starts.
             std::fstream file(dbFile, std::ios::in | std::ios::out | std::ios::binary);
             // SQLite numbers pages from 1, so a root page of 3 with 4096-byte pages starts at
             // byte 8192. Filling that page with 0x7f leaves no valid b-tree page type, which
             // SQLite reports as a malformed file.
             file.seekp(static_cast<std::streamoff>(root - 1) * pageSize);
             const std::string garbage(static_cast<std::size_t>(pageSize), '\x7f');
             file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a rebuilt file, so that the trigger of the first cannot be what
        // fails the second, and the log is cleared after the damage so that the counts cover the
        // save alone.
        BuildDatabase(dbFile);
        c.spoil();
        ClearLog();
        EXPECT_FALSE(db->UpdateState("rewardState", R"({"coins":1})"));
        EXPECT_EQ(CountLog("GameDB Query failed due error (not fixed)"), 1);
        EXPECT_EQ(CountLog("locked database, retrying"), 0);
        EXPECT_FALSE(LogContains("GameDB Failed to perform query 3 times"));
    }
}

TEST_F(GameDBTest, OutdatedRowsAreCollectedOnceAndConfirmed) {
    // False means that the table was already registered, not that registering failed.
    EXPECT_FALSE(db->RegisterAndInitSharedState("level_state")) << "the set-up listed every *_state table";
    EXPECT_TRUE(db->GetOutdatedData().Empty());

    db->UpdateState("rewardState", R"({"coins":1})");
    db->UpdateState("energyState", R"({})");
    LevelRecord level;
    level.id = "level-1";
    level.stars = 3;
    ASSERT_TRUE(db->UpdateSharedState(level));

    SyncUpdates sent = db->GetOutdatedData();
    // Only the two records saved above are in the batch; other rows of the state table, such as
    // currencyState, were not changed and stay out.
    EXPECT_EQ(sent.playerData.size(), 2u);
    ASSERT_NE(sent.listStateData.get("level_state"), nullptr);
    EXPECT_EQ(*sent.listStateIds.get("level_state"), std::vector<std::string>{"level-1"});
    EXPECT_EQ(StateSync("rewardState"), static_cast<int>(SyncStatus::InProgress));
    EXPECT_TRUE(db->GetOutdatedData().Empty()) << "rows handed out are not handed out again";

    // This form takes no batch and moves whatever rows hold the first status, in the state table
    // and in the shared tables alike.
    db->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Updated);
    EXPECT_EQ(StateSync("rewardState"), static_cast<int>(SyncStatus::Updated));
    EXPECT_EQ(QueryInt(dbFile, "SELECT level_state_sync FROM level_state"),
              static_cast<int>(SyncStatus::Updated));

    EXPECT_TRUE(db->SetStateDataAsOutdated());
    EXPECT_EQ(StateSync("currencyState"), static_cast<int>(SyncStatus::Outdated));
    EXPECT_EQ(QueryInt(dbFile, "SELECT level_state_sync FROM level_state"),
              static_cast<int>(SyncStatus::Updated))
        << "a full resend touches the state table only";
}

TEST_F(GameDBTest, ConfirmingAPushMarksExactlyTheRowsItSent) {
    db->RegisterAndInitSharedState("level_state");
    db->UpdateState("rewardState", R"({"coins":1})");
    db->UpdateState("energyState", R"({})");
    // Both rows, rewardState and energyState, are now InProgress and stay so, because nothing
    // confirms this batch.
    const SyncUpdates failedPush = db->GetOutdatedData(); // never answered

    db->UpdateState("rewardState", R"({"coins":2})"); // saved again meanwhile
    db->UpdateState("progressState", R"({})");
    LevelRecord level;
    level.id = "level-9";
    db->UpdateSharedState(level);
    // The second batch holds rewardState, which its new save made Outdated again, progressState
    // and the shared row level-9. The row energyState is still InProgress from the first batch and
    // is not collected.
    const SyncUpdates push = db->GetOutdatedData();
    ASSERT_EQ(push.playerData.size(), 2u);

    db->UpdateState("progressState", R"({"changed":true})"); // changed after it was sent
    // A row changes only if it is in the batch and still has the first status. Of the three sent,
    // progressState went back to Outdated through its later save, so the count is 2: rewardState
    // and level-9. Confirming it too would lose that newer text for the server.
    EXPECT_EQ(db->SetSyncStatus(push, SyncStatus::InProgress, SyncStatus::Updated), 2);
    EXPECT_EQ(StateSync("rewardState"), static_cast<int>(SyncStatus::Updated));
    EXPECT_EQ(StateSync("progressState"), static_cast<int>(SyncStatus::Outdated))
        << "its newer text is unsent";
    EXPECT_EQ(StateSync("energyState"), static_cast<int>(SyncStatus::InProgress)) << "not part of that push";
    EXPECT_EQ(QueryInt(dbFile, "SELECT level_state_sync FROM level_state WHERE level_state_id = 'level-9'"),
              static_cast<int>(SyncStatus::Updated));

    // The failed push's rows can be put back to be sent again.
    EXPECT_EQ(db->SetSyncStatus(failedPush, SyncStatus::InProgress, SyncStatus::Outdated), 1);
    EXPECT_EQ(StateSync("energyState"), static_cast<int>(SyncStatus::Outdated));
}

TEST_F(GameDBTest, AMalformedConfigurationRowIsSkippedAndTheRestKept) {
    // Row bad is cut off in the middle of its JSON and row c has a word where a number belongs, so
    // both kinds of failure are covered. Row d comes after them to show that loading goes on.
    Exec(dbFile,
         R"(INSERT INTO item_config VALUES ('a', '{"id":"a","price":1}'), ('bad', '{"id":"bad","price":'),
                    ('c', '{"id":"c","price":"three"}'), ('d', '{"id":"d","price":4}'))");
    const std::vector<ItemRecord> items = db->LoadConfig<ItemRecord>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "a");
    EXPECT_EQ(items[1].id, "d");
    EXPECT_EQ(CountLog("ItemRecord:GameDB Loading config item failed by model exception"), 2);
    ExpectLogContains("Skipped row: item_config/bad");
}

TEST_F(GameDBTest, SaveConfigUpdatesOrInsertsAndSkipsUnknownTables) {
    EXPECT_TRUE(db->SaveConfig("item_config", "x", R"({"id":"x","price":1})"));
    EXPECT_TRUE(db->SaveConfig("item_config", "x", R"({"id":"x","price":2})"));
    // A count of 1 shows that the second save replaced the row with the same id and did not add
    // another.
    EXPECT_EQ(QueryInt(dbFile, "SELECT count(*) FROM item_config"), 1);
    EXPECT_EQ(db->LoadConfig<ItemRecord>().at(0).price, 2);
    EXPECT_FALSE(db->SaveConfig("nothing_config", "x", "{}"));
    ExpectLogContains("GameDB - Skipping save of non existing config table: nothing_config");
}

TEST_F(GameDBTest, SharedStateFromOutsideOnlyReachesSharedStateTables) {
    // Compared again after the cases, this count shows that none of the refused names reached the
    // player records.
    const int shippedStates = QueryInt(dbFile, "SELECT count(*) FROM state");
    db->RegisterAndInitSharedState("level_state");
    struct Case {
        std::string table;
        bool accepted;
    } cases[] = {
        {"level_state", true},  // registered
        {"event_state", true},  // an existing shared-state table, not yet registered
        {"state", false},       // the player records
        {"sync_info", false},   // the token
        {"item_config", false}, // a configuration table
        {"missing_state", false},
        {"level_state\" (level_state_id) VALUES ('x'); DROP TABLE state; --", false},
        {"Level_State", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db->SaveSharedState(c.table, "id1", R"({"id":"id1"})"), c.accepted) << c.table;
    }
    EXPECT_EQ(QueryInt(dbFile, "SELECT count(*) FROM state"), shippedStates);
    EXPECT_EQ(QueryInt(dbFile, "SELECT level_state_sync FROM level_state"), 0) << "the column's default";

    // Saving the same id again replaces the row, so the first record loaded has the 2 stars.
    ASSERT_TRUE(db->SaveSharedState("level_state", "id1", R"({"id":"id1","stars":2})"));
    EXPECT_EQ(db->LoadSharedState<LevelRecord>().at(0).stars, 2);
}

TEST_F(GameDBTest, TableSuffixesAreMatchedLiterally) {
    // In an SQL LIKE pattern an underscore stands for any one character, so %_state would also
    // match gamestate and %_config would match itemsxconfig. Both names lack the real underscore
    // and have to stay out.
    Exec(dbFile, "CREATE TABLE gamestate (x TEXT); CREATE TABLE itemsxconfig (x TEXT)");
    const auto states = db->GetAllStateTableNames();
    EXPECT_EQ(std::count(states.begin(), states.end(), "gamestate"), 0);
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_state"), 1);
    const auto configs = db->GetAllConfigTableNames();
    EXPECT_EQ(std::count(configs.begin(), configs.end(), "itemsxconfig"), 0);
    // The total is fixed by the test schema, so adding or removing a configuration table there
    // means changing this number.
    EXPECT_EQ(configs.size(), 14u);
}

TEST_F(GameDBTest, RegisteringASharedTableResendsInterruptedRows) {
    // The table is created after db was set up, so db has not listed it yet and the first
    // registration below answers true.
    Exec(dbFile,
         "CREATE TABLE extra_state (extra_state_id TEXT, extra_state_data TEXT, extra_state_sync INTEGER);"
         "INSERT INTO extra_state VALUES ('x1', '{}', 2)");
    EXPECT_TRUE(db->RegisterAndInitSharedState("extra_state"));
    EXPECT_FALSE(db->RegisterAndInitSharedState("extra_state"));
    const auto tables = db->listStateTables();
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "extra_state"), 1);
    // The first registration turned the stored 2 into Outdated, so a row left in the middle of a
    // send is collected again. Registering twice lists the table once.
    EXPECT_EQ(QueryInt(dbFile, "SELECT extra_state_sync FROM extra_state"),
              static_cast<int>(SyncStatus::Outdated));

    Exec(dbFile, "INSERT INTO event_state VALUES ('e1', '{}', 2)");
    // Here nobody registers event_state by hand; a new instance has to find and reset it while
    // opening the file.
    auto fresh = MakeDb();

    fresh->UseDatabaseFile(dbFile.string()); // the set-up lists and resets every *_state table
    EXPECT_EQ(QueryInt(dbFile, "SELECT event_state_sync FROM event_state"),
              static_cast<int>(SyncStatus::Outdated));
}

TEST_F(GameDBTest, SyncInfoUpdatesOnlyExistingKeysAndMasksSecrets) {
    EXPECT_TRUE(db->SaveSyncInfo("token", "tok-1234567890-secret"));
    // An unknown key is refused and not inserted, so the set of keys stays as the file was built,
    // and loading one gives an empty string and a log entry.
    EXPECT_FALSE(db->SaveSyncInfo("noSuchKey", "v"));
    EXPECT_EQ(QueryInt(dbFile, "SELECT count(*) FROM sync_info WHERE sync_info_key = 'noSuchKey'"), 0);
    EXPECT_EQ(db->LoadSyncInfo("noSuchKey"), "");
    ExpectLogContains("Missing key in sync_info table :noSuchKey");

    // With query debugging on, each load logs its key and value, which is what the masking checks
    // below look at.
    db->set_debugQueries(true);
    EXPECT_EQ(db->LoadSyncInfo("token"), "tok-1234567890-secret");
    EXPECT_EQ(db->LoadSyncInfo("maxProgress"), "0");
    ExpectLogContains("GameDB Loaded sync info: \"maxProgress\"=\"0\"");
    EXPECT_FALSE(LogContains("1234567890")) << "the token reaches the log masked";
    // The mask keeps the first four and last four characters, so tok-1234567890-secret becomes
    // tok-...cret, while the value returned to the caller stays whole.
    ExpectLogContains("\"token\"=\"tok-...cret\"");
    // Every key the one list calls secret, not only the token.
    ASSERT_TRUE(db->SaveSyncInfo("playerId", "pl-0987654321-id"));
    EXPECT_EQ(db->LoadSyncInfo("playerId"), "pl-0987654321-id");
    EXPECT_FALSE(LogContains("0987654321"));
    ExpectLogContains("\"playerId\"=\"pl-0...1-id\"");
}

TEST_F(GameDBTest, CollectedRowContentsStayOutOfTheLog) {
    db->RegisterAndInitSharedState("level_state");
    // The row is written as Outdated so that the next collection picks it up and logs it. Its log
    // line has the table and a masked id, play...6789, but none of the row's data.
    db->WriteSharedStateRow("level_state", "player-123456789", R"({"secretNote":"hidden"})",
                            SyncStatus::Outdated);
    db->GetOutdatedData();
    ExpectLogContains("GameDB Syncing shared to server: table=level_state id=play...6789");
    EXPECT_FALSE(LogContains("secretNote"));
    EXPECT_FALSE(LogContains("player-123456789"));
}

TEST_F(GameDBTest, OperationsBeforeSetUpFailQuietly) {
    // This instance has been given no file, so each operation has to answer with its failed or
    // empty result and not throw.
    GameDB unset;
    std::string data;
    EXPECT_EQ(unset.ReadStateRow("rewardState", data), StateRowRead::Failed);
    EXPECT_FALSE(unset.UpdateState("rewardState", "{}"));
    EXPECT_EQ(unset.LoadSyncInfo("token"), "");
    EXPECT_TRUE(unset.GetOutdatedData().Empty());
}

// Between two operations the file is changed from outside, put back in place of itself from a copy,
// or used by a second instance; the next operation reads the file as it is then, and every save is
// in the file when it answers.
TEST_F(GameDBTest, EachOperationReadsTheFileAsItIsNowAndLeavesItsSaveInIt) {
    const auto copy = tempRoot() / "work" / "copy.db";
    struct Case {
        const char* what;
        std::function<void(GameDB&)> between;
        int expected;
    };
    const std::vector<Case> cases = {
        {"another connection writes the row",
         [&](GameDB&) { Exec(dbFile, R"(UPDATE state SET state_data = '{"coins":21}' WHERE state_id = 'rewardState')"); },
         21},
        {"the file is replaced by another file",
         [&](GameDB&) {
             std::filesystem::copy_file(dbFile, copy, std::filesystem::copy_options::overwrite_existing);
             Exec(copy, R"(UPDATE state SET state_data = '{"coins":22}' WHERE state_id = 'rewardState')");
             // On Linux the rename puts another file under the same path, while a connection kept
             // open would go on reading the old one and see 1, not 22. It also uses up the copy,
             // so the last case has to make its own.
             std::filesystem::rename(copy, dbFile);
         },
         22},
        {"a second instance on the file saves",
         [&](GameDB&) {
             auto other = MakeDb();
             other->UseDatabaseFile(dbFile.string());
             // A fatal assertion inside a lambda leaves just the lambda, so the check of the
             // expected value after the call still runs.
             ASSERT_TRUE(other->UpdateState("rewardState", R"({"coins":23})"));
         },
         23},
        {"the instance works on another file and comes back",
         [&](GameDB& self) {
             std::filesystem::copy_file(dbFile, copy, std::filesystem::copy_options::overwrite_existing);
             self.UseDatabaseFile(copy.string());
             ASSERT_TRUE(self.UpdateState("rewardState", R"({"coins":99})"));
             // The original file gets 24 while the instance works on the copy, which holds 99.
             // Coming back has to read 24, so nothing may be carried over from the other file.
             Exec(dbFile, R"(UPDATE state SET state_data = '{"coins":24}' WHERE state_id = 'rewardState')");
             self.UseDatabaseFile(dbFile.string());
         },
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(db->UpdateState("rewardState", R"({"coins":1})"));
        ASSERT_EQ(db->LoadState<RewardRecord>()->coins, 1);
        c.between(*db);
        EXPECT_EQ(db->LoadState<RewardRecord>()->coins, c.expected);
        // Saving after the outside change and reading through a separate query shows that the
        // write went to the file now at that path, not to one replaced earlier.
        ASSERT_TRUE(db->UpdateState("rewardState", R"({"coins":30})"));
        EXPECT_EQ(QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'rewardState'"),
                  R"({"coins":30})");
    }
}

// A second instance on the file, by the same path or another spelling of it, reads the last commit
// while the first one's save together is still open, as two connections of their own would.
TEST_F(GameDBTest, ASecondInstanceReadsTheLastCommitWhileASaveTogetherIsOpen) {
    ASSERT_TRUE(db->UpdateState("rewardState", R"({"coins":1})"));
    // The second path has an extra "." in it, so the two spellings differ as text but name the
    // same file.
    for (const auto& path : {dbFile, dbFile.parent_path() / "." / dbFile.filename()}) {
        SCOPED_TRACE(path.string());
        auto other = MakeDb();
        other->UseDatabaseFile(path.string());
        std::string seen;
        // Starting from Failed means that a callback which returned before the read could not pass
        // the Found check.
        StateRowRead read = StateRowRead::Failed;
        ASSERT_TRUE(db->SaveTogether([&] {
            if (!db->UpdateState("rewardState", R"({"coins":2})")) {
                return false;
            }
            // The save of 2 is not committed yet, so the other instance has to see 1. If both
            // shared one SQLite connection it would see 2, since a connection reads its own open
            // changes.
            read = other->ReadStateRow("rewardState", seen);
            return true;
        }));
        EXPECT_EQ(read, StateRowRead::Found);
        EXPECT_EQ(seen, R"({"coins":1})");
        EXPECT_EQ(other->LoadState<RewardRecord>()->coins, 2);
        // The row goes back to 1 so that the second spelling starts from the same state as the
        // first.
        ASSERT_TRUE(db->UpdateState("rewardState", R"({"coins":1})"));
    }
}

TEST_F(GameDBTest, SharedRowsAreDeletedAndCleared) {
    db->RegisterAndInitSharedState("level_state");
    LevelRecord a;
    a.id = "a";
    LevelRecord b;
    b.id = "b";
    db->SyncSharedState(a);
    db->SyncSharedState(b);
    EXPECT_EQ(QueryInt(dbFile, "SELECT level_state_sync FROM level_state WHERE level_state_id = 'a'"), 0);
    EXPECT_TRUE(db->DeleteSharedState(a));
    EXPECT_EQ(db->LoadSharedState<LevelRecord>().size(), 1u);
    EXPECT_TRUE(db->ClearSharedStateData<LevelRecord>());
    // Deleting a leaves b alone, so the clear reports 1 row.
    ExpectLogContains("Clear shared table \"level_state\" - 1 rows");
    EXPECT_TRUE(db->LoadSharedState<LevelRecord>().empty());
}

TEST_F(GameDBTest, RawStateRowsFollowTheirOriginalId) {
    const int shippedStates = QueryInt(dbFile, "SELECT count(*) FROM state");
    auto rows = db->LoadStateRawData();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(shippedStates));
    StateRawData renamed = rows.front();
    // Only ID changes here; OriginalId still has the name the row was loaded under, and the save
    // finds the row by it. The unchanged row count below shows a rename in place, not an insert.
    renamed.ID = "renamedState";
    renamed.RawData = R"({"a":1})";
    EXPECT_TRUE(db->SaveStateRawData("state", renamed));
    EXPECT_EQ(QueryInt(dbFile, "SELECT count(*) FROM state"), shippedStates);
    EXPECT_EQ(QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'renamedState'"),
              R"({"a":1})");
    EXPECT_FALSE(db->SaveStateRawData("nothing", renamed));
    // A clone takes the current ID as its OriginalId, so it refers to the row under its new name.
    EXPECT_EQ(renamed.Clone().OriginalId, "renamedState");
}

TEST_F(GameDBTest, EditorToolsRefuseToRunOutsideTheEditor) {
    Exec(dbFile, "INSERT INTO item_config VALUES ('a', '{}')");
    // Outside the editor the tools throw before they touch data, which the row count of 1 below
    // confirms.
    EXPECT_THROW(db->DeleteConfig("item_config", "a"), AssertionException);
    ExpectLogContains("DeleteConfig can only be used in Vexa Editor");
    EXPECT_THROW(db->DeleteAllConfigs("item_config"), AssertionException);
    EXPECT_THROW(db->IncrementLocalDBVersion(), AssertionException);
    EXPECT_EQ(QueryInt(dbFile, "SELECT count(*) FROM item_config"), 1);

    // From here on the same calls are allowed, and they answer false when there is nothing to
    // delete.
    engine::Application::set_platform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_FALSE(db->DeleteConfig("item_config", "missing"));
    ExpectLogContains("GameDB Delete failed (missing), config already deleted or did not exist");
    EXPECT_TRUE(db->DeleteConfig("item_config", "a"));
    // The call above removed the table's one row, so this meets an empty table and answers false.
    EXPECT_FALSE(db->DeleteAllConfigs("item_config"));
    ExpectLogContains("GameDB Delete failed, table already empty");
    EXPECT_FALSE(db->DeleteConfig("nothing_config", "a"));
    // The version is read from the file by path before and after, so the increase by one is seen
    // on disk.
    const int before = db->CheckDBVersion(dbFile.string());
    db->IncrementLocalDBVersion();
    EXPECT_EQ(db->CheckDBVersion(dbFile.string()), before + 1);
}

} // namespace
} // namespace fw::testdata
