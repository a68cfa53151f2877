/*
 * Moves the competition progress between the save's JSON sub-record and a typed struct, and checks
 * the photo names on the way in. Read starts from defaults and overlays what the record holds;
 * callers change the struct and Write merges it back. Photo values pass through ReducePhotoName
 * both when read and when turned into a path, so only a bare level photo name is joined to the
 * folder.
 */
#include "game/core/LevelSaveData.h"

#include "game/core/GameSaveData.h"
#include "runtime/engine/core/Debug.h"

namespace game {

LevelSaveData LevelSaveData::Read(const json::Tree& record) {
    LevelSaveData data;
    // A missing or empty record is normal for a fresh save, so it returns the defaults without
    // logging.
    if (!record.is_object() || record.empty()) {
        return data;
    }
    auto read = json::FromTreeOverwrite(record, data);
    if (!read) {
        engine::Debug::LogError("LevelSaveData->Read: the competition progress is unreadable; the readable part is kept");
    }
    for (auto& [level, info] : data.CompleteComRecordData) {
        if (info.ImagePath.empty()) {
            continue;
        }
        auto name = ReducePhotoName(info.ImagePath);
        if (!name) {
            engine::Debug::LogError("LevelSaveData->Read: level " + level +
                                    " names a photo that is not a level photo; it is dropped");
        }
        // Only the photo is lost on a refused name; the level's score and ranking stay.
        info.ImagePath = name.value_or(std::string());
    }
    return data;
}

void LevelSaveData::Write(json::Tree& record) const {
    if (!record.is_object()) {
        record = json::Tree::object();
    }
    json::Tree tree = json::ToTree(*this);
    // Assigns member by member so unknown top-level members survive. Each known member is replaced
    // whole, including the map of level results.
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        record[it.key()] = it.value();
    }
}

void LevelSaveData::Init() {
    CompleteComRecordData.clear();
    CurSceneLevel = 1;
    CompetitionCount = 0;
    CompleteCount = 0;
    GainTrophiesCount = 0;
}

void LevelSaveData::RegisterSaveHooks() {
    GameSaveData::Hooks().newLevelSaveData = [] {
        LevelSaveData data;
        data.Init();
        json::Tree tree = json::Tree::object();
        data.Write(tree);
        return tree;
    };
}

CompetitionInfo LevelSaveData::GetCompetitionInfo(const std::string& level) const {
    auto it = CompleteComRecordData.find(level);
    return it == CompleteComRecordData.end() ? CompetitionInfo{} : it->second;
}

void LevelSaveData::UpdataData(const std::string& level, const CompetitionInfo& info) {
    CompleteComRecordData[level] = info;
}

std::string LevelSaveData::PhotoFileName(int level) {
    return "Level_" + std::to_string(level) + ".png";
}

std::optional<std::string> LevelSaveData::ReducePhotoName(const std::string& stored) {
    // Accepts both separators, so a full path in either style reduces to its last part.
    const std::size_t slash = stored.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? stored : stored.substr(slash + 1);
    constexpr std::string_view prefix = "Level_";
    constexpr std::string_view suffix = ".png";
    // Requires at least one character between prefix and suffix: "Level_.png" has 10 and is
    // refused. The length test also keeps the suffix offset from wrapping below zero.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Four digits at most: "Level_9999.png" passes, "Level_10000.png" does not.
    if (digits.size() > 4) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (!(c >= '0' && c <= '9')) {
            return std::nullopt;
        }
    }
    return name;
}

std::optional<std::string> LevelSaveData::PhotoPath(const std::string& persistentFolder, const std::string& stored) {
    auto name = ReducePhotoName(stored);
    if (!name) {
        return std::nullopt;
    }
    return persistentFolder + "/" + *name;
}

} // namespace game
