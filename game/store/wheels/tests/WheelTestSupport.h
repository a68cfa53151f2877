#pragma once
// The wheels' world for tests: the goods world (record, goods inventory, game database) with a small
// "SpinDatas" table. Slot 0 of every wheel carries the whole chance, so each roll lands on it.

#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/store/wheels/GameSpinDatasGLD.h"
#include "game/store/wheels/SpinWheelItem.h"

#include <string>
#include <vector>

namespace wheeltest {

// A slot row: the given leading cells, then "Coin,i,0%" up to slot 11.
inline std::string WheelRow(const std::vector<std::string>& leading) {
    std::string row;
    for (const std::string& cell : leading) {
        row += ",\"" + cell + "\"";
    }
    for (int i = static_cast<int>(leading.size()); i < 12; ++i) {
        row += ",\"Coin," + std::to_string(i) + ",0%\"";
    }
    return row + "\n";
}

inline std::string SpinTable(const std::vector<std::string>& dailyFirst = {"Coin,150,100%"},
                             const std::vector<std::string>& premiumFirst = {"Coin,40,100%"}) {
    std::string t = "SpinDatas\n\nDaily Wheel,Slot 1\nSlot\n" + WheelRow(dailyFirst) +
                    "\nFirst Time Daily Wheel,Slot 1\nSlot\n" + WheelRow(dailyFirst) + "\nPremium Wheel,Slot 1\n";
    for (int i = 0; i < 6; ++i) {
        t += "Wheel " + std::to_string(i) + WheelRow(premiumFirst);
    }
    t += "\nNext Daily Wheel Time\nHours,24\n\nMax Premium wheel available\nSpins,3\n\n"
         "Game Material\nWheat,1\nCarrot,3\nApple,5\n\nGame Resource\nPlain Wheat Bag,1\nGrain Mix,4\n\n"
         "Level\n1,\"Coin,50,100\"\n5,\"Coin,250,100\"\n";
    return t;
}

class WheelWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        LoadSpinTable(SpinTable());
        StartGoods();
    }
    static void LoadSpinTable(const std::string& content) {
        game::GameAssetsControl::InitGLD(game::GameSpinDatasGLD::kTableName, content, "");
    }
    static game::GameSpinDatasGLD& Table() {
        game::GameSpinDatasGLD* table = game::GameSpinDatasGLD::Instance();
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // Every write of the game record's row, oldest first, as the next start would read each.
    void RecordWrites() {
        fw::testdata::Exec(dbFile, "CREATE TABLE wheel_writes (data TEXT);"
                                   "CREATE TRIGGER wheel_writes_u AFTER UPDATE ON state WHEN NEW.state_id = "
                                   "'GameRecordState' BEGIN INSERT INTO wheel_writes VALUES (NEW.state_data); END;"
                                   "CREATE TRIGGER wheel_writes_i AFTER INSERT ON state WHEN NEW.state_id = "
                                   "'GameRecordState' BEGIN INSERT INTO wheel_writes VALUES (NEW.state_data); END;");
    }
    std::vector<game::GameRecordData> Writes() {
        std::vector<game::GameRecordData> writes;
        SQLite::Database db(dbFile.string(), SQLite::OPEN_READONLY);
        SQLite::Statement st(db, "SELECT data FROM wheel_writes ORDER BY rowid");
        while (st.executeStep()) {
            auto read = json::FromJson<game::GameRecordData>(st.getColumn(0).getString());
            EXPECT_TRUE(read.ok());
            if (read.ok()) {
                writes.push_back(read.value());
            }
        }
        return writes;
    }
};

} // namespace wheeltest
