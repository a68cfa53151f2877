/*
 * Finds a level's row in a CSV design table and turns single cells of it into bounded numbers. A
 * caller first gets the row from FindLevelRow, then passes its cells to ReadInt or ReadFloat
 * column by column, with the value now in force as the fallback. No state is kept here between
 * calls, so each lookup parses the table's text again.
 */
#include "game/care/MiniGameTable.h"

#include "game/core/CsvParser2.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <algorithm>
#include <cmath>

namespace game {

std::optional<std::vector<std::string>> MiniGameTable::FindLevelRow(const std::string& tablePath, int level) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(tablePath);
    if (asset == nullptr) {
        engine::Debug::LogError(base::Format("MiniGameTable: no design table {0}; the values in force stay",
                                             tablePath));
        return std::nullopt;
    }
    for (const GLDRow& row : CsvParser2::Parse(asset->text())) {
        int rowLevel = 0;
        // A row whose first cell is not a number, such as a heading, is passed over. The first
        // match wins, so a later row with the same level is never reached.
        if (!row.empty() && base::TryParseInt(row[0], rowLevel) && rowLevel == level) {
            return row;
        }
    }
    engine::Debug::LogError(base::Format("MiniGameTable: {0} has no row for level {1}; the values in force stay",
                                         tablePath, level));
    return std::nullopt;
}

int MiniGameTable::ReadInt(const std::vector<std::string>& cells, size_t column, int current, int min, int max,
                           const std::string& table, int level) {
    int value = 0;
    // Columns count from 0. The size test must come first, as it keeps a short row from being read
    // past its end.
    if (column >= cells.size() || !base::TryParseInt(cells[column], value)) {
        engine::Debug::LogError(base::Format("MiniGameTable: {0} level {1} column {2} is not a whole number; "
                                             "keeping {3}",
                                             table, level, static_cast<int>(column), current));
        return current;
    }
    // min must not exceed max, or std::clamp is undefined. With bounds 1 to 5 a cell of 9 gives 5
    // and a warning, while 3 passes silently.
    const int clamped = std::clamp(value, min, max);
    if (clamped != value) {
        engine::Debug::LogWarning(base::Format("MiniGameTable: {0} level {1} column {2} = {3} is outside {4} to "
                                               "{5}; using {6}",
                                               table, level, static_cast<int>(column), value, min, max, clamped));
    }
    return clamped;
}

float MiniGameTable::ReadFloat(const std::vector<std::string>& cells, size_t column, float current, float min,
                               float max, const std::string& table, int level) {
    float value = 0.0f;
    // NaN must be stopped here because std::clamp would hand it through; an infinity also counts
    // as unreadable instead of becoming min or max.
    if (column >= cells.size() || !base::TryParseFloat(cells[column], value) || !std::isfinite(value)) {
        engine::Debug::LogError(base::Format("MiniGameTable: {0} level {1} column {2} is not a number; keeping {3}",
                                             table, level, static_cast<int>(column), current));
        return current;
    }
    const float clamped = std::clamp(value, min, max);
    if (clamped != value) {
        engine::Debug::LogWarning(base::Format("MiniGameTable: {0} level {1} column {2} = {3} is outside {4} to "
                                               "{5}; using {6}",
                                               table, level, static_cast<int>(column), value, min, max, clamped));
    }
    return clamped;
}

} // namespace game
