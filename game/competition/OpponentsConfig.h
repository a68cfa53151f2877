#pragma once
// OpponentsConfig: the simulated field of the obstacle competitions: every rider with its trophies
// and, per level, the keys of the riders who ride there. Built once from the design table
// "OpponentsData" and repaired when a newer table adds levels; kept in the game save as its
// "OpponentsConfig" sub-record (Read / Write keep members this type does not know). The level
// manager holds the loaded field while the competition runs.
//
// Table: data rows from row 10 on, one rider per row: column 1 the name key, column 2 the starting
// trophies, column L + 2 non-empty when the rider rides on level L. Row r's rider has the key r - 9.

#include "game/competition/OpponentData.h"
#include "game/core/CsvParser2.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct OpponentConfig {
    bool NeedUpdateData = false;
    std::vector<int> OpponentsKey;

    HF_JSON_FIELDS(OpponentConfig, NeedUpdateData, OpponentsKey)
};

struct OpponentsConfig {
    static constexpr int kFirstRiderRow = 10;

    std::map<std::string, OpponentData> OpponentsDic;
    std::map<std::string, OpponentConfig> OpponentConfigPerLevel;
    int MaxLevelNum = 0;
    int MaxLevel = 30;

    HF_JSON_FIELDS(OpponentsConfig, OpponentsDic, OpponentConfigPerLevel, MaxLevelNum, MaxLevel)

    void Init(const GLDRows& rows) { DecodeData(rows); }
    // The whole field from the table; a trophy cell that is not an integer is logged and reads 0.
    void DecodeData(const GLDRows& rows);
    // Adds the levels 1..MaxLevel that have no entry; riders keep their trophies. True when added.
    bool RepairData(const GLDRows& rows);

    // The rider under the key, or none.
    OpponentData* Find(int key);

    static OpponentsConfig Read(const json::Tree& record);
    void Write(json::Tree& record) const;

    // Lets the game save create the field from the shipped table and repair it at every later
    // start (GameSaveData::Hooks); the game's start-up calls it once.
    static void RegisterSaveHooks();

    // The shipped table "OpponentsData" (empty rows, logged, when it is missing).
    static GLDRows ShippedRows();

private:
    static std::vector<int> LevelKeys(const GLDRows& rows, int level);
};

} // namespace game
