#pragma once
// GameSaveModule: the state model of the game save (GameSaveData). One per process, bound as a
// context singleton; the start module calls InitData once per start. Sub-records are changed in
// place by their features, which then call SaveState.

#include "framework/data/StateModel.h"
#include "game/core/GameSaveData.h"
#include "runtime/inject/Signal.h"

#include <string>

namespace game {

class GameSaveModule : public fw::StateModel<GameSaveData> {
public:
    // Creates or repairs the sub-records; saves when something changed.
    void InitData();
    bool SaveState() { return Save(); }

    json::Tree& LevelSaveData() { return Data().LevelSaveData; }
    json::Tree& OpponentsConfig() { return Data().OpponentsConfig; }
    json::Tree& LandSaveData() { return Data().LandSaveData; }
    json::Tree& DressageSaveData() { return Data().DressageSaveData; }
    json::Tree& FashionContestSaveData() { return Data().FashionContestSaveData; }
    void set_FashionContestSaveData(json::Tree value) { Data().FashionContestSaveData = std::move(value); }
    int PackLevel() { return Data().PackLevel; }
    void set_PackLevel(int value) { Data().PackLevel = value; }
    // New dressage data, saved.
    void InitDressageSaveData();

    std::string cdpJson();
    // Replaces the record with the one in the text; the device's fashion-contest data is kept
    // when the text has none. Refuses (logged, record kept) a text that is not a game save, and
    // brings PackLevel to at least 0. Does not save; the next SaveState writes the imported record,
    // also over a stored row that could not be read.
    bool ResumeDataByJson(const std::string& text);
    // Raised (per engine world) after ResumeDataByJson replaced the record, so features that keep
    // state derived from it (the dressage tournament) load it again. The cloud-save flow may raise
    // it again once every model is restored.
    static inject::Signal<>& DataResumedSignal();

    GameSaveData& Record() { return Data(); }
};

} // namespace game
