/*
 * Connects the save record to storage and to cloud restore. InitData lets the record create or
 * repair itself and saves only if that changed something. ResumeDataByJson reads foreign text into
 * a separate record, adjusts it, swaps it in and then signals listeners.
 */
#include "game/core/GameSaveModule.h"

#include "framework/data/LooseCommit.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

// The game save holds what the player's actions change (the tournament, the field, the contest's
// entries): a save of it outside a player action is a loose commit (LooseCommit.h).
[[maybe_unused]] const bool kGameSaveCountsAsOwned = fw::CountAsOwned("GameSaveData");

struct GameSaveSignals {
    inject::Signal<> dataResumed;
};

} // namespace

// The signal lives in the engine world's storage, so a new world starts with no listeners from the
// previous one.
inject::Signal<>& GameSaveModule::DataResumedSignal() {
    return studio::detail::World<GameSaveSignals>().dataResumed;
}

void GameSaveModule::InitData() {
    if (Data().Init()) {
        SaveState();
    }
}

// Discards the current dressage data whatever its state, unlike InitData, which leaves it alone in
// an initialised record.
void GameSaveModule::InitDressageSaveData() {
    Data().DressageSaveData = GameSaveData::NewSubRecord(GameSaveData::Hooks().newDressageSaveData);
    SaveState();
}

std::string GameSaveModule::cdpJson() {
    return json::ToJson(Data());
}

bool GameSaveModule::ResumeDataByJson(const std::string& text) {
    auto tree = json::ParseTree(text);
    // The order matters: value() is read only after ok(), and the key is looked up only in an
    // object. The "inited" key serves as the mark of a game save; its value is not checked here.
    if (!tree.ok() || !tree.value().is_object() || tree.value().find("inited") == tree.value().end()) {
        engine::Debug::LogError("GameSaveModule->ResumeDataByJson: the cloud save is not a game save (" +
                                std::to_string(text.size()) + " bytes); the save is kept");
        return false;
    }
    // Reading into a separate record means a failure halfway leaves the current one whole.
    GameSaveData fresh;
    auto read = json::FromTreeOverwrite(tree.value(), fresh);
    if (!read.ok()) {
        engine::Debug::LogError("GameSaveModule->ResumeDataByJson: " + read.error().ToString() +
                                "; the save is kept");
        return false;
    }
    // Must happen before ReplaceRecord, while Data() still returns the device's record.
    if (fresh.FashionContestSaveData.is_null()) {
        fresh.FashionContestSaveData = Data().FashionContestSaveData;
    }
    if (fresh.PackLevel < 0) {
        fresh.PackLevel = 0;
    }
    ReplaceRecord(std::move(fresh));
    // Sent after the swap, so listeners that reload their state see the imported record.
    DataResumedSignal().Dispatch();
    return true;
}

} // namespace game
