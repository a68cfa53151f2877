/*
 * Reads wheels, goods names and single settings out of named sections of the design table.
 * BuildWheel turns one row into slots and asks DrawName for a real name where a slot says
 * "Material" or "Resource". The two name pools are shared by all wheel builds, so the order of
 * builds affects which names come next. Broken cells are logged and replaced by a harmless value,
 * so one bad cell does not stop a wheel. The pools and the level bonus map are kept between calls
 * until OnTableReplaced drops them.
 */
#include "game/store/wheels/GameSpinDatasGLD.h"

#include "game/core/GameAssetsControl.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"

#include <climits>

HF_REGISTER_GLD_TABLE(game::GameSpinDatasGLD, game::GameSpinDatasGLD::kTableName)

namespace game {

namespace {

// Returns at least one field, even for empty text, so a caller may read the first without a check.
// "Gem, 50,0.1" gives "Gem", "50" and "0.1"; a trailing comma adds an empty last field.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        fields.push_back(base::Trimmed(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

} // namespace

GameSpinDatasGLD* GameSpinDatasGLD::Instance() {
    return GameAssetsControl::GetTable<GameSpinDatasGLD>(kTableName);
}

std::vector<std::string> GameSpinDatasGLD::RequiredSections() const {
    return {"Daily Wheel",   "First Time Daily Wheel", "Premium Wheel", "Next Daily Wheel Time",
            "Max Premium wheel available", "Game Material", "Game Resource"};
}

// Everything cleared here was derived from the previous table. Keeping it would go on drawing
// names the new table may no longer have.
void GameSpinDatasGLD::OnTableReplaced() {
    Materials.clear();
    Resource.clear();
    levelBonusData.clear();
    levelBonusRead = false;
}

SpinWheelData GameSpinDatasGLD::GetDailySpinWheelData(int level) {
    Materials.clear();
    Resource.clear();
    return BuildWheel("Daily Wheel", 2, level);
}

SpinWheelData GameSpinDatasGLD::GetFirstDailySpinWheelData(int level) {
    return BuildWheel("First Time Daily Wheel", 2, level);
}

// The added 1 makes index count from the row after the section's start: with the start at row 40,
// index 4 reads row 45.
SpinWheelData GameSpinDatasGLD::GetPremiumWheelData(int level, int index) {
    return BuildWheel("Premium Wheel", 1 + index, level);
}

// A missing section gives an empty wheel; otherwise the result has kSlotCount entries, broken
// cells included.
SpinWheelData GameSpinDatasGLD::BuildWheel(const char* section, int rowOffset, int level) {
    SpinWheelData wheel;
    const int start = GetStartIndexByName(section);
    if (start < 0) {
        return wheel;
    }
    const int row = start + rowOffset;
    for (int column = 1; column <= kSlotCount; ++column) {
        const std::vector<std::string> fields = SplitComma(CellOrEmpty(row, column));
        SpinWheelItem item;
        item.name = fields[0];
        // The field count is tested first, so fields[1] here and fields[2] below exist whenever
        // they are read.
        bool read = fields.size() >= 3 && !item.name.empty() && base::TryParseInt(fields[1], item.Value);
        if (read) {
            try {
                item.chance = GameAssetsControl::ParseToFloat(fields[2]);
            } catch (const std::exception&) {
                read = false;
            }
        }
        if (!read) {
            // A broken slot wins nothing rather than shifting the slots after it.
            engine::Debug::LogError(base::Format(
                "GameSpinDatasGLD: the slot {0} of [{1}] (row {2}) is not \"name,value,chance\"; it gives nothing",
                column, section, row));
            // Resets the whole item, since the name or value may have been filled before the cell
            // proved broken.
            item = SpinWheelItem{};
        } else if (item.name == "Material") {
            item.name = GetMaterial(level);
        } else if (item.name == "Resource") {
            item.name = GetResource(level);
        }
        // Slots fill the columns from 1, while their keys count from 0: column 1 becomes "0".
        wheel.insert({std::to_string(column - 1), item});
    }
    return wheel;
}

std::string GameSpinDatasGLD::GetMaterial(int level) {
    return DrawName(Materials, "Game Material", 9, level);
}

std::string GameSpinDatasGLD::GetResource(int level) {
    return DrawName(Resource, "Game Resource", 8, level);
}

// Draws without repeats until the pool is empty. With names unlocked at 1, 3 and 8 and a player at
// level 5, the pool gets two names; the third draw refills it. The level matters only at a refill,
// so a name unlocked since then waits for the next one.
std::string GameSpinDatasGLD::DrawName(std::vector<std::string>& pool, const char* section, int rows, int level) {
    if (pool.empty()) {
        const int start = GetStartIndexByName(section);
        std::string lowestName;
        int lowestLevel = INT_MAX;
        // A missing section has a negative start, so the loop reads nothing and the empty-pool
        // branch below returns "".
        for (int r = start + 1; start >= 0 && r <= start + rows; ++r) {
            const std::string name = base::Trimmed(CellOrEmpty(r, 0));
            // The first blank name ends the list, even when fewer than the given number of rows
            // were read.
            if (name.empty()) {
                break;
            }
            int unlock = 0;
            if (!base::TryParseInt(base::Trimmed(CellOrEmpty(r, 1)), unlock)) {
                engine::Debug::LogError(base::Format("GameSpinDatasGLD: [{0}] row {1} has no level; [{2}] is left out",
                                                     section, r, name));
                continue;
            }
            // Tracked for locked names too, since it serves as the fallback when none is unlocked.
            // On equal levels the earlier row is kept.
            if (unlock < lowestLevel) {
                lowestLevel = unlock;
                lowestName = name;
            }
            if (unlock <= level) {
                pool.push_back(name);
            }
        }
        if (pool.empty()) {
            // Nothing is unlocked yet at this level: the earliest name keeps the wheel whole.
            engine::Debug::LogError(base::Format(
                "GameSpinDatasGLD: no name of [{0}] is unlocked at level {1}; [{2}] is used", section, level,
                lowestName));
            // The fallback does not enter the pool, so the next draw reads the section again and
            // picks up names unlocked by then.
            return lowestName;
        }
    }
    const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
    std::string name = pool[index];
    pool.erase(pool.begin() + index);
    return name;
}

// The setting stands in column 1 of the row below the section's start; a missing section and an
// unreadable number both give the fallback.
int GameSpinDatasGLD::SingleValue(const char* section, int fallback) {
    const int start = GetStartIndexByName(section);
    int value = 0;
    if (start < 0 || !base::TryParseInt(base::Trimmed(CellOrEmpty(start + 1, 1)), value)) {
        engine::Debug::LogError(
            base::Format("GameSpinDatasGLD: [{0}] has no value; {1} is used", section, fallback));
        return fallback;
    }
    return value;
}

int GameSpinDatasGLD::GetNextDailyWheelTime() {
    return SingleValue("Next Daily Wheel Time", 24);
}

int GameSpinDatasGLD::GetPremiumSPinCount() {
    return SingleValue("Max Premium wheel available", 0);
}

std::array<float, GameSpinDatasGLD::kSlotCount> GameSpinDatasGLD::GetAngleArray(const std::string& festivalName) {
    (void)festivalName;
    std::array<float, kSlotCount> angles{};
    for (int i = 0; i < kSlotCount; ++i) {
        // Slot 3 stands at 90 degrees and slot 11 at 330.
        angles[i] = 30.0f * static_cast<float>(i);
    }
    return angles;
}

void GameSpinDatasGLD::InitLevelBonusData() {
    // Set even if the section turns out to be missing, so GetLevelBonusData does not search for it
    // on every call.
    levelBonusRead = true;
    const int start = GetStartIndexByName("Level");
    for (int r = start + 1; start >= 0 && r <= start + 6; ++r) {
        const std::string level = base::Trimmed(CellOrEmpty(r, 0));
        if (!level.empty()) {
            levelBonusData[level] = CellOrEmpty(r, 1);
        }
    }
}

const std::map<std::string, std::string>& GameSpinDatasGLD::GetLevelBonusData() {
    if (!levelBonusRead) {
        InitLevelBonusData();
    }
    return levelBonusData;
}

// With rows for 10, 20 and 30, level 15 gives index 1. Level 99 gives 0, the same answer as a
// match on the first row. A row without a readable level is passed over but still counts in the
// index.
int GameSpinDatasGLD::GetBounsLevelIndex(int level) {
    const int start = GetStartIndexByName("Level");
    for (int r = start + 1; start >= 0 && r <= start + 6; ++r) {
        int rowLevel = 0;
        if (base::TryParseInt(base::Trimmed(CellOrEmpty(r, 0)), rowLevel) && rowLevel >= level) {
            return r - start - 1;
        }
    }
    return 0;
}

} // namespace game
