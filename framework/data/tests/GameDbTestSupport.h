#pragma once
// Test support of the data layer: a database file built from the shipped schema and seed SQL
// (assets/db/*.sql, in name order, as the build makes game.db), small record types over seeded
// rows and tables, and a fixture with an engine, temporary folders and a GameDB on a fresh file.

#include "framework/data/GameDB.h"
#include "runtime/engine/app/Application.h"
#include "runtime/json/JsonFields.h"
#include "testing/engine/EngineFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fw::testdata {

inline void BuildDatabase(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(HF_SOURCE_DIR) / "assets/db")) {
        if (entry.path().extension() == ".sql") {
            scripts.push_back(entry.path());
        }
    }
    std::sort(scripts.begin(), scripts.end());
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction transaction(db);
    for (const auto& script : scripts) {
        std::ifstream in(script);
        std::stringstream text;
        text << in.rdbuf();
        db.exec(text.str());
    }
    transaction.commit();
}

// Runs statements on the file through a connection of its own.
inline void Exec(const std::filesystem::path& path, const std::string& sql) {
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

inline std::string QueryText(const std::filesystem::path& path, const std::string& sql) {
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    SQLite::Statement st(db, sql);
    return st.executeStep() && !st.getColumn(0).isNull() ? st.getColumn(0).getString()
                                                         : std::string("<none>");
}

inline int QueryInt(const std::filesystem::path& path, const std::string& sql) {
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    SQLite::Statement st(db, sql);
    return st.executeStep() ? st.getColumn(0).getInt() : -1;
}

// How many write transactions the file has committed: SQLite's change counter in its header.
inline std::uint32_t FileCommits(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[28] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return (std::uint32_t{header[24]} << 24) | (std::uint32_t{header[25]} << 16) |
           (std::uint32_t{header[26]} << 8) | std::uint32_t{header[27]};
}

// From now on every write of the state row `stateId` (an update of its data or its insert) is
// counted in the file itself; RowWrites reads the count.
inline void CountRowWrites(const std::filesystem::path& path, const std::string& stateId) {
    Exec(path, "CREATE TABLE row_writes (n INTEGER);"
               "CREATE TRIGGER row_updated AFTER UPDATE OF state_data ON state WHEN new.state_id = '" +
                   stateId +
                   "' BEGIN INSERT INTO row_writes VALUES (1); END;"
                   "CREATE TRIGGER row_inserted AFTER INSERT ON state WHEN new.state_id = '" +
                   stateId + "' BEGIN INSERT INTO row_writes VALUES (1); END;");
}
inline int RowWrites(const std::filesystem::path& path) {
    return QueryInt(path, "SELECT COUNT(*) FROM row_writes");
}

// A player record over the seeded row "rewardState".
struct RewardRecord : IStateData {
    int coins = 10;
    std::vector<std::string> claimed;
    std::string GetStateName() const override { return "rewardState"; }
    std::string ToLogString() const override { return "RewardRecord coins=" + std::to_string(coins); }
    RewardRecord Clone() const { return *this; }
    HF_JSON_FIELDS(RewardRecord, coins, claimed)
};

// A record whose row the shipped file does not have.
struct UnshippedRecord : IStateData {
    int value = 0;
    std::string GetStateName() const override { return "unshippedState"; }
    std::string ToLogString() const override { return "UnshippedRecord"; }
    UnshippedRecord Clone() const { return *this; }
    HF_JSON_FIELDS(UnshippedRecord, value)
};

struct LevelRecord : ISharedData {
    std::string id;
    int stars = 0;
    std::string GetTableName() const override { return "level_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override {
        return "LevelRecord " + id + " stars=" + std::to_string(stars);
    }
    LevelRecord Clone() const { return *this; }
    HF_JSON_FIELDS(LevelRecord, id, stars)
};

struct ItemRecord : IConfigData {
    std::string id;
    int price = 0;
    std::string GetTableName() const override { return "item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return "ItemRecord " + id; }
    ItemRecord Clone() const { return *this; }
    HF_JSON_FIELDS(ItemRecord, id, price)
};

class GameDbTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = (tempRoot() / "StreamingAssets").string();
        engine::Application::Configure(paths);
        dbFile = tempRoot() / "work" / "game.db";
        BuildDatabase(dbFile);
        // The shipped catalogue is left out: each test writes the configuration rows it reads.
        Exec(dbFile, "DELETE FROM item_config; DELETE FROM item_group_config; DELETE FROM iap_config; "
                     "DELETE FROM lgx_config;");
        db = MakeDb();
        db->UseDatabaseFile(dbFile.string());
        ClearLog();
    }
    void TearDown() override {
        db.reset();
        engine::Application::ResetForTests();
        EngineFixture::TearDown();
    }

    std::unique_ptr<GameDB> MakeDb(GameDB::ConfigurationReader configuration = {}) {
        GameDB::Options options;
        options.busyTimeoutMs = 20; // keeps the locked-file cases short
        options.configuration = std::move(configuration);
        return std::make_unique<GameDB>(std::move(options));
    }

    int StateSync(const std::string& id) {
        return QueryInt(dbFile, "SELECT state_sync FROM state WHERE state_id = '" + id + "'");
    }
    int CountLog(std::string_view text) {
        int n = 0;
        for (const auto& line : log().Lines()) {
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    std::filesystem::path dbFile;
    std::unique_ptr<GameDB> db;
};

} // namespace fw::testdata
