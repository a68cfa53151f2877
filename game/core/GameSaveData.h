#pragma once
// GameSaveData: the player's second saved record (state "GameSaveData"): the larger per-feature
// save data the game record does not hold — competition-level progress, the opponents of every
// competition level, the land plots, the collection bag's level, the dressage seasons and the
// fashion-contest flags. Kept by GameSaveModule; saved whole as JSON in declaration order.
//
// The sub-records belong to their features. Here they are held as their JSON objects; the features
// create them (SubRecordHooks) and read and write them with their own types, so no member is lost
// whichever feature is present.

#include "framework/data/IStateData.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <functional>
#include <string>

namespace game {

struct GameSaveData : fw::IStateData {
    bool inited = false;
    json::Tree LevelSaveData;
    json::Tree OpponentsConfig;
    json::Tree LandSaveData;
    int PackLevel = 0;
    json::Tree DressageSaveData;
    json::Tree FashionContestSaveData;

    // How the features create their initialised sub-records and repair the opponents; each part
    // of the game registers its own. Without a registration a sub-record starts as an empty object
    // and the repair changes nothing.
    struct SubRecordHooks {
        std::function<json::Tree()> newLevelSaveData;
        std::function<json::Tree()> newOpponentsConfig;
        std::function<json::Tree()> newLandSaveData;
        std::function<json::Tree()> newDressageSaveData;
        // True when it added the opponents of a missing competition level.
        std::function<bool(json::Tree& opponents)> repairOpponents;
    };
    static SubRecordHooks& Hooks();

    // First time: creates the sub-records and returns true. Later: the opponents' repair (true
    // when it changed something); a record without its opponents gets new ones.
    bool Init();

    std::string GetStateName() const override { return "GameSaveData"; }
    std::string ToLogString() const override { return "GameSaveData"; }
    // A deep copy through the JSON form.
    GameSaveData Clone() const;

    HF_JSON_FIELDS(GameSaveData, inited, LevelSaveData, OpponentsConfig, LandSaveData, PackLevel,
                   DressageSaveData, FashionContestSaveData)

    static json::Tree NewSubRecord(const std::function<json::Tree()>& make);

private:
    void InitData();
};

} // namespace game
