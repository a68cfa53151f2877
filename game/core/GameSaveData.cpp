/*
 * Creates, repairs and copies the save record, leaving the content of the sub-records to functions
 * registered in Hooks. Init chooses between building a new record and repairing the opponents of
 * an existing one, and its result tells the caller whether there is something to save. Features
 * must register their hooks before Init runs, or their sub-records start as empty objects.
 */
#include "game/core/GameSaveData.h"

#include "runtime/engine/core/Debug.h"

namespace game {

GameSaveData::SubRecordHooks& GameSaveData::Hooks() {
    // Built on the first call, so registration works from any point of start-up; all records share
    // this one set.
    static SubRecordHooks hooks;
    return hooks;
}

json::Tree GameSaveData::NewSubRecord(const std::function<json::Tree()>& make) {
    // Calling an empty std::function would throw, hence the test. A hook that returns something
    // other than an object also ends in the empty object.
    if (make) {
        json::Tree made = make();
        if (made.is_object()) {
            return made;
        }
    }
    return json::Tree::object();
}

bool GameSaveData::Init() {
    if (!inited) {
        inited = true;
        InitData();
        engine::Debug::LogError(
            "\nAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA GameRoleData Init\n");
        return true;
    }
    if (!OpponentsConfig.is_object()) {
        engine::Debug::LogError("GameSaveData->Init: the record has no opponents; new ones are created");
        OpponentsConfig = NewSubRecord(Hooks().newOpponentsConfig);
        if (Hooks().repairOpponents) {
            Hooks().repairOpponents(OpponentsConfig);
        }
        // Creating the opponents is itself a change, so the repair's own result does not matter
        // here.
        return true;
    }
    return Hooks().repairOpponents ? Hooks().repairOpponents(OpponentsConfig) : false;
}

// PackLevel and FashionContestSaveData are not touched; the latter stays null until someone sets
// it.
void GameSaveData::InitData() {
    LevelSaveData = NewSubRecord(Hooks().newLevelSaveData);
    OpponentsConfig = NewSubRecord(Hooks().newOpponentsConfig);
    LandSaveData = NewSubRecord(Hooks().newLandSaveData);
    DressageSaveData = NewSubRecord(Hooks().newDressageSaveData);
}

GameSaveData GameSaveData::Clone() const {
    GameSaveData copy;
    json::FromTreeOverwrite(json::ToTree(*this), copy);
    return copy;
}

} // namespace game
