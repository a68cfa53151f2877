/*
 * Fills and bounds one set of settings for the memory game. LoadLevel looks up a level's table row
 * through SetData, ApplyRow copies its cells through ReadCell, and ClampToBounds then corrects the
 * result. In test mode LoadLevel returns before the table is read, so neither copying nor clamping
 * happens there.
 */
#include "game/care/StableData.h"

#include "game/care/MiniGameTable.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <exception>

namespace game {

namespace {

// A short row or an unparsable cell leaves the setting as it was, so one bad cell does not stop
// the others from being read. T comes from the setting and decides whether the cell is parsed as
// int or float.
template <class T> void ReadCell(const GLDRow& row, std::size_t column, T& setting) {
    if (column >= row.size()) {
        return;
    }
    try {
        setting = base::Parse<T>(row[column]);
    } catch (const std::exception&) {
        engine::Debug::LogError(base::Format("StableData: column {0} of the MGPoopData row is not a number "
                                             "(\"{1}\"); the setting stays {2}",
                                             static_cast<int>(column), row[column], setting));
    }
}

} // namespace

StableData& StableData::Current() { return studio::detail::World<StableData>(); }

std::optional<GLDRow> StableData::SetData(int level) { return MiniGameTable::FindLevelRow(kTablePath, level); }

void StableData::ApplyRow(const GLDRow& row) {
    ReadCell(row, 1, gridSize);
    ReadCell(row, 3, PooNumber);
    ReadCell(row, 4, timeBetweenExposures);
    ReadCell(row, 5, revelTime);
    ReadCell(row, 6, eachPooXP);
    ReadCell(row, 7, lives);
    ClampToBounds();
}

bool StableData::LoadLevel(int level) {
    if (isTestMode) {
        return false;
    }
    std::optional<GLDRow> row = SetData(level);
    if (!row) {
        return false;
    }
    ApplyRow(*row);
    return true;
}

// The grid is bounded first because the dung limit is derived from it: gridSize 9 with PooNumber
// 50 becomes 6 and 36. Times and experience have just a lower bound, 0.
void StableData::ClampToBounds() {
    const int grid = std::clamp(gridSize, kMinGrid, kMaxGrid);
    const int poo = std::clamp(PooNumber, 1, grid * grid);
    const int hearts = std::clamp(lives, 0, kMaxLives);
    if (grid != gridSize || poo != PooNumber || hearts != lives) {
        engine::Debug::LogError(base::Format("StableData: grid {0}, dung {1}, hearts {2} are out of bounds; "
                                             "the game plays grid {3}, dung {4}, hearts {5}",
                                             gridSize, PooNumber, lives, grid, poo, hearts));
    }
    gridSize = grid;
    PooNumber = poo;
    lives = hearts;
    timeBetweenExposures = std::max(0.0f, timeBetweenExposures);
    revelTime = std::max(0.0f, revelTime);
    eachPooXP = std::max(0, eachPooXP);
}

} // namespace game
