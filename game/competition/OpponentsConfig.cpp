/*
 * Turns the rider table into the saved field and keeps that field complete. DecodeData builds
 * everything anew for a new save, while RepairData only fills gaps, so earned trophies survive a
 * later start. RegisterSaveHooks ties both to the game save through Read and Write. Building and
 * repairing derive rider keys from the row number, so rows must not be reordered once saves exist.
 */
#include "game/competition/OpponentsConfig.h"

#include "game/core/GameGLDDefine.h"
#include "game/core/GameSaveData.h"
#include "runtime/base/Number.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

namespace game {

namespace {

// A row that is too short reads as a blank cell. The view points into the row, so the row must
// outlive it.
std::string_view CellAt(const GLDRow& row, std::size_t column) {
    return column < row.size() ? base::TrimBlanks(row[column]) : std::string_view();
}

} // namespace

// Level 1 is read from column 3 and level 30 from column 32. Row 10 gives key 1 and row 12 gives
// key 3, in table order.
std::vector<int> OpponentsConfig::LevelKeys(const GLDRows& rows, int level) {
    std::vector<int> keys;
    for (std::size_t r = kFirstRiderRow; r < rows.size(); ++r) {
        if (!CellAt(rows[r], static_cast<std::size_t>(level) + 2).empty()) {
            keys.push_back(static_cast<int>(r) - (kFirstRiderRow - 1));
        }
    }
    return keys;
}

// Discards the current field, trophies included, so it suits a new save and not a repair.
void OpponentsConfig::DecodeData(const GLDRows& rows) {
    MaxLevelNum = MaxLevel;
    OpponentsDic.clear();
    OpponentConfigPerLevel.clear();
    for (int level = 1; level <= MaxLevelNum; ++level) {
        // Each level gets an entry even if no rider is marked for it.
        OpponentConfigPerLevel[std::to_string(level)] = OpponentConfig{};
    }
    for (std::size_t r = kFirstRiderRow; r < rows.size(); ++r) {
        const GLDRow& row = rows[r];
        const int key = static_cast<int>(r) - (kFirstRiderRow - 1);
        OpponentData rider;
        rider.Name = std::string(CellAt(row, 1));
        if (!base::TryParseInt(CellAt(row, 2), rider.TrophiesNum)) {
            engine::Debug::LogError("OpponentsConfig->DecodeData: rider " + std::to_string(key) + " (" +
                                    rider.Name + ") has no integer trophy count; it starts with 0");
            rider.TrophiesNum = 0;
        }
        // The dictionaries use text keys, so they iterate as text: 10 comes before 2.
        OpponentsDic[std::to_string(key)] = rider;
        for (int level = 1; level <= MaxLevelNum; ++level) {
            if (!CellAt(row, static_cast<std::size_t>(level) + 2).empty()) {
                OpponentConfigPerLevel[std::to_string(level)].OpponentsKey.push_back(key);
            }
        }
    }
}

// Returns true only if levels or riders were added, which tells the save hook whether the record
// must be written back.
bool OpponentsConfig::RepairData(const GLDRows& rows) {
    MaxLevelNum = MaxLevel;
    bool added = false;
    for (int level = 1; level <= MaxLevelNum; ++level) {
        const std::string key = std::to_string(level);
        if (OpponentConfigPerLevel.count(key) == 0) {
            OpponentConfig config;
            config.OpponentsKey = LevelKeys(rows, level);
            OpponentConfigPerLevel[key] = std::move(config);
            added = true;
        } else if (OpponentConfigPerLevel[key].OpponentsKey.empty()) {
            // A level without riders cannot be ridden: it takes the table's riders again.
            std::vector<int> keys = LevelKeys(rows, level);
            // If the table has no riders for the level either, nothing changes and no addition is
            // reported.
            if (!keys.empty()) {
                OpponentConfigPerLevel[key].OpponentsKey = std::move(keys);
                added = true;
            }
        }
    }
    // A field that lost riders (a record saved without them) gets the table's riders back; the
    // riders it holds keep their trophies.
    for (std::size_t r = kFirstRiderRow; r < rows.size(); ++r) {
        const std::string key = std::to_string(static_cast<int>(r) - (kFirstRiderRow - 1));
        // A rider already present is left untouched, even when the table now holds another name or
        // trophy count.
        if (OpponentsDic.count(key) != 0) {
            continue;
        }
        OpponentData rider;
        rider.Name = std::string(CellAt(rows[r], 1));
        if (!base::TryParseInt(CellAt(rows[r], 2), rider.TrophiesNum)) {
            rider.TrophiesNum = 0;
        }
        OpponentsDic[key] = rider;
        added = true;
    }
    return added;
}

// The pointer leads into the map, so changes through it alter the field itself. It stays valid
// while other riders are added, but not after DecodeData clears the map.
OpponentData* OpponentsConfig::Find(int key) {
    auto it = OpponentsDic.find(std::to_string(key));
    return it == OpponentsDic.end() ? nullptr : &it->second;
}

OpponentsConfig OpponentsConfig::Read(const json::Tree& record) {
    OpponentsConfig config;
    // Missing or empty records give a default field with no levels or riders, which RepairData can
    // then fill.
    if (!record.is_object() || record.empty()) {
        return config;
    }
    if (!json::FromTreeOverwrite(record, config)) {
        engine::Debug::LogError(
            "OpponentsConfig->Read: the saved field is unreadable in part; the readable part is kept");
    }
    return config;
}

// Only the top-level members this type knows are replaced, each one as a whole; other members of
// the record stay. A record that is not an object is replaced by an empty one first.
void OpponentsConfig::Write(json::Tree& record) const {
    if (!record.is_object()) {
        record = json::Tree::object();
    }
    json::Tree tree = json::ToTree(*this);
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        record[it.key()] = it.value();
    }
}

void OpponentsConfig::RegisterSaveHooks() {
    auto& hooks = GameSaveData::Hooks();
    // A new field starts from an empty object, while the repair hook works on the saved record and
    // leaves it as it was when nothing was added.
    hooks.newOpponentsConfig = [] {
        OpponentsConfig config;
        config.Init(ShippedRows());
        json::Tree tree = json::Tree::object();
        config.Write(tree);
        return tree;
    };
    hooks.repairOpponents = [](json::Tree& record) {
        OpponentsConfig config = Read(record);
        if (!config.RepairData(ShippedRows())) {
            return false;
        }
        config.Write(record);
        return true;
    };
}

// Without the table a new field has 30 levels and no riders. Once the table loads at a later
// start, RepairData fills both.
GLDRows OpponentsConfig::ShippedRows() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(
        GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_OpponentsData));
    if (asset == nullptr) {
        engine::Debug::LogError("OpponentsConfig: no design table OpponentsData; the field stays empty");
        return {};
    }
    return CsvParser2::Parse(asset->text());
}

} // namespace game
