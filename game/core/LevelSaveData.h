#pragma once
// LevelSaveData: the player's obstacle-competition progress inside the game save: the best result
// of every level, the highest unlocked level and the run, podium and trophy counters. The game save
// holds it as its "LevelSaveData" sub-record; the competition reads it (Read), changes it and writes
// it back (Write), so members it does not know stay as they are.
//
// A level's photo is stored as its file name "Level_{n}.png" only and found under the persistent
// folder: the record travels with the cloud save to other devices, where an absolute path would be
// wrong (older records hold full paths; they reduce to their last part).

#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <map>
#include <optional>
#include <string>

namespace game {

struct CompetitionInfo {
    int Score = 0;
    std::string ImagePath;
    int Ranking = 0; // 0: never placed

    HF_JSON_FIELDS(CompetitionInfo, Score, ImagePath, Ranking)
};

struct LevelSaveData {
    std::map<std::string, CompetitionInfo> CompleteComRecordData;
    int CurSceneLevel = 1;
    int CompetitionCount = 0;
    int CompleteCount = 0;
    int GainTrophiesCount = 0;

    HF_JSON_FIELDS(LevelSaveData, CompleteComRecordData, CurSceneLevel, CompetitionCount, CompleteCount,
                   GainTrophiesCount)

    // The record in the sub-record; a broken or missing one reads as a fresh record (logged when broken).
    // Every photo comes back as its "Level_{n}.png" name; any other stored value is dropped (logged).
    static LevelSaveData Read(const json::Tree& record);
    // Writes the members into the sub-record, keeping members this type does not know.
    void Write(json::Tree& record) const;

    void Init();
    // Lets a new game save start with an initialised record (GameSaveData::Hooks); the game's
    // start-up calls it once.
    static void RegisterSaveHooks();
    // The level's record (keyed by the level as decimal text), a fresh one when absent.
    CompetitionInfo GetCompetitionInfo(const std::string& level) const;
    void UpdataData(const std::string& level, const CompetitionInfo& info);

    // "Level_{0}.png".
    static std::string PhotoFileName(int level);
    // The stored photo reduced to its last path part when that is a "Level_{n}.png" name; none
    // for an empty value or any other name (a cloud save is outside input).
    static std::optional<std::string> ReducePhotoName(const std::string& stored);
    // Where the stored photo lives on this device: the persistent folder plus its reduced name;
    // none when the stored value is not a level photo.
    static std::optional<std::string> PhotoPath(const std::string& persistentFolder, const std::string& stored);
};

} // namespace game
