#include "game/core/GameLevelTable.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGeneralGLD.h"
#include "runtime/base/FormatException.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <string>

namespace game {

namespace {
struct LevelTableWorld {
    inject::Signal<int> levelUp;
    std::map<int, int> levels;
    int configMaxLevel = 0;
};
LevelTableWorld& LevelTableOfWorld() {
    return studio::detail::World<LevelTableWorld>();
}

// Reads the rows after "Level" up to the section's end; a broken or repeated row is logged and
// left out, so one bad cell cannot take the whole curve with it.
void ReadLevelRows(LevelTableWorld& world) {
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (general == nullptr) {
        return;
    }
    const int start = general->GetStartIndexByName("Level");
    if (start < 0) {
        return;
    }
    const int end = general->GetEndIndex(start + 1, 0);
    // Repeated rows are counted and logged once for the table: a large table of repeats would
    // otherwise write a line for each.
    int repeated = 0;
    int firstRepeated = 0;
    for (int row = start + 1; row <= end && row < general->RowCount(); ++row) {
        const std::string levelCell = general->CellOrEmpty(row, 0);
        if (levelCell.empty()) {
            break;
        }
        int level = 0;
        try {
            level = GameAssetsControl::ParseToMinInt2(levelCell);
        } catch (const base::FormatException& e) {
            engine::Debug::LogError("UiXpControl: level row " + std::to_string(row) +
                                    " is unreadable: " + e.what());
            continue;
        }
        if (!world.levels.emplace(level, GameGLDDefine::TextToInt(general->CellOrEmpty(row, 1))).second &&
            repeated++ == 0) {
            firstRepeated = level;
        }
    }
    if (repeated > 0) {
        engine::Debug::LogError("UiXpControl: " + std::to_string(repeated) +
                                " rows of the level table list a level listed before (the first: level " +
                                std::to_string(firstRepeated) + "); the first row of each level is kept");
    }
    world.configMaxLevel = world.levels.empty() ? 0 : world.levels.rbegin()->first;
}

LevelTableWorld& LoadedLevelTable() {
    LevelTableWorld& world = LevelTableOfWorld();
    if (world.levels.empty()) {
        ReadLevelRows(world);
    }
    return world;
}
} // namespace

inject::Signal<int>& GameLevelTable::LevelUpSignal() {
    return LevelTableOfWorld().levelUp;
}

const std::map<int, int>& GameLevelTable::lvDic() {
    return LoadedLevelTable().levels;
}

int GameLevelTable::m_configMaxLevel() {
    return LoadedLevelTable().configMaxLevel;
}

int GameLevelTable::GetMaxXp(int pLv) {
    const std::map<int, int>& levels = lvDic();
    if (levels.empty()) {
        return 0;
    }
    auto it = levels.find(pLv);
    return it != levels.end() ? it->second : levels.rbegin()->second;
}

} // namespace game
