#include "framework/data/GameDbInitializer.h"
#include "framework/data/tests/GameDbTestSupport.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class GameDBStartupTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        shipped = tempRoot() / "StreamingAssets" / "DB" / "game.db";
        working = std::filesystem::path(engine::Application::persistentDataPath()) / "DB" / "game.db";
        BuildShipped(2);
    }

    void BuildShipped(int version) {
        BuildDatabase(shipped);
        Exec(shipped, fmt::format("UPDATE db_version SET db_version_version = {};"
                                  "INSERT INTO item_config VALUES ('new', '{{\"id\":\"new\",\"price\":2}}');"
                                  "UPDATE sync_info SET sync_info_value = 'shipped-config' "
                                  "WHERE sync_info_key = 'lastConfigUpdate'",
                                  version));
    }

    // A player's working copy of an older version with rows in every kind of table.
    void BuildWorking(int version) {
        BuildDatabase(working);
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

    std::unique_ptr<GameDB> Start(bool forceReset = false) {
        auto started = MakeDb([forceReset](const std::string& id) -> DataElementPtr {
            if (id != "database") {
                return DataElement::Null();
            }
            return DataElement::Parse(forceReset ? R"({"forceReset":true})" : "{}");
        });
        started->InitDB();
        return started;
    }

    std::filesystem::path shipped;
    std::filesystem::path working;
};

TEST_F(GameDBStartupTest, FirstStartCopiesTheShippedFile) {
    auto started = Start();
    ExpectLogContains("GameDB No local DB copy over the source db");
    EXPECT_FALSE(LogContains("GameDB DB temp copy")) << "no upgrade on a first start";
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
    EXPECT_EQ(started->connectionString(), "URI=file:" + working.string() + ";Timeout=20;DefaultTimeout=20");
    EXPECT_TRUE(started->UpdateState("rewardState", "{}"));
}

TEST_F(GameDBStartupTest, AnUpgradeKeepsThePlayersRowsAndTakesTheShippedConfiguration) {
    BuildWorking(1);
    auto started = Start();
    ExpectLogContains("GameDB - DB UPDATE DONE to Version 2");
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
    EXPECT_EQ(QueryText(working, "SELECT state_data FROM state WHERE state_id = 'rewardState'"),
              R"({"coins":55})");
    EXPECT_EQ(QueryInt(working, "SELECT state_sync FROM state WHERE state_id = 'rewardState'"), 1);
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM state WHERE state_id = 'oldOnlyState'"), 1);
    EXPECT_EQ(QueryText(working, "SELECT level_state_data FROM level_state WHERE level_state_id = 'l1'"),
              R"({"id":"l1","stars":3})");
    EXPECT_EQ(QueryInt(working, "SELECT level_state_sync FROM level_state"),
              static_cast<int>(SyncStatus::Outdated))
        << "the interrupted send is sent again after start-up";
    EXPECT_EQ(started->LoadSyncInfo("token"), "player-token-123456");
    EXPECT_EQ(started->LoadSyncInfo("playerId"), "4711");
    EXPECT_EQ(started->LoadSyncInfo("lastConfigUpdate"), "shipped-config")
        << "the stamp of the configuration tables comes with them";
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM item_config WHERE item_config_id = 'new'"), 1);
    EXPECT_EQ(QueryInt(working, "SELECT count(*) FROM item_config WHERE item_config_id = 'old'"), 0);
    EXPECT_FALSE(std::filesystem::exists(working.parent_path() / "tempDBCopy.db"));
}

TEST_F(GameDBStartupTest, VersionsDecideWhetherToUpgrade) {
    struct Case {
        const char* name;
        int working;
        bool upgrade;
    } cases[] = {{"older", 1, true}, {"equal", 2, false}, {"newer", 5, false}};
    for (const auto& c : cases) {
        BuildWorking(c.working);
        ClearLog();
        auto started = Start();
        EXPECT_EQ(LogContains("GameDB DB temp copy"), c.upgrade) << c.name;
        EXPECT_EQ(started->CheckDBVersion(working.string()), c.upgrade ? 2 : c.working) << c.name;
    }
}

TEST_F(GameDBStartupTest, AWorkingCopyWithoutAVersionIsUpgraded) {
    BuildWorking(1);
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

    auto started = Start();
    ExpectLogContains("GameDB - init failed:");
    EXPECT_EQ(QueryText(working, "SELECT other FROM state WHERE state_id = 'rewardState'"), "x")
        << "the player's file is still the old one";
    EXPECT_EQ(QueryText(working, "SELECT state_data FROM state_old WHERE state_id = 'rewardState'"),
              R"({"coins":55})");
    EXPECT_EQ(QueryText(working, "SELECT sync_info_value FROM sync_info WHERE sync_info_key = 'token'"),
              "player-token-123456");
    EXPECT_EQ(started->CheckDBVersion(working.string()), 1);
    EXPECT_FALSE(std::filesystem::exists(working.parent_path() / "tempDBCopy.db"));
}

TEST_F(GameDBStartupTest, AnUnreadableWorkingCopyIsKeptAsideAndReplaced) {
    std::filesystem::create_directories(working.parent_path());
    std::ofstream(working) << "not a database";
    auto started = Start();
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
    EXPECT_TRUE(std::filesystem::exists(working.string() + ".broken"));
}

TEST_F(GameDBStartupTest, ForceResetRebuildsOncePerChangeOfTheSetting) {
    BuildWorking(2);
    Exec(working, "INSERT INTO item_config VALUES ('local', '{}')");
    const std::string localRows = "SELECT count(*) FROM item_config WHERE item_config_id = 'local'";

    Start(true);
    ExpectLogContains("GameDB Forcing database reset by local config setting");
    EXPECT_EQ(QueryInt(working, localRows), 0) << "rebuilt from the shipped file";
    EXPECT_EQ(QueryText(working, "SELECT state_data FROM state WHERE state_id = 'rewardState'"),
              R"({"coins":55})");

    Exec(working, "INSERT INTO item_config VALUES ('local', '{}')");
    Start(true);
    EXPECT_EQ(QueryInt(working, localRows), 1) << "the same setting does not rebuild again";

    Start(false);
    Start(true);
    EXPECT_EQ(QueryInt(working, localRows), 0) << "setting it again rebuilds again";
}

TEST_F(GameDBStartupTest, AStaleWorkFileIsReplaced) {
    BuildWorking(1);
    std::ofstream(working.parent_path() / "tempDBCopy.db") << "left over";
    Start();
    ExpectLogContains("GameDB - temp DB copy found - deleting");
    ExpectLogContains("GameDB - DB UPDATE DONE to Version 2");
}

TEST_F(GameDBStartupTest, WithoutAnyFileTheStartUpFails) {
    std::filesystem::remove(shipped);
    auto db2 = MakeDb();
    EXPECT_THROW(db2->InitDB(), std::runtime_error);

    GameDbInitializer initializer;
    initializer.Initialize("StartPage");
    ExpectLogContains("GameDB.DownloadDefaultDB() - not supported.");
    ASSERT_NE(initializer.GameDB(), nullptr);
    EXPECT_EQ(initializer.GameDB()->LoadSyncInfo("token"), "") << "operations fail quietly";
}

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
    engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    ExpectLogContains("GameDB Android: Copied DB from streaming assets to temp folder:");
    EXPECT_TRUE(std::filesystem::exists(working.parent_path() / "AndroidTemp" / "game.db"));
    EXPECT_EQ(started->dbStreamingAsset(), (working.parent_path() / "AndroidTemp" / "game.db").string());
    EXPECT_EQ(started->CheckDBVersion(working.string()), 2);
}

} // namespace
} // namespace fw::testdata
