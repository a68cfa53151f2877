#pragma once
// MiniGameTable: reads the per-level design rows of the care mini games ("GLD/MGFoodData",
// "MGFruitData"): the first row whose level column parses as the level, and its cells as numbers
// within the bounds the game can play. These tables can be downloaded ones, so a cell that does not
// parse keeps the value in force and a cell out of bounds is clamped, each logged with the table,
// level and column. A static class; main thread only.

#include <optional>
#include <string>
#include <vector>

namespace game {

class MiniGameTable {
public:
    // The cells of the level's row; none without the table or the row (logged).
    static std::optional<std::vector<std::string>> FindLevelRow(const std::string& tablePath, int level);

    // The cell as a number within [min, max]; `current` when the cell is missing or unreadable.
    static int ReadInt(const std::vector<std::string>& cells, size_t column, int current, int min, int max,
                       const std::string& table, int level);
    static float ReadFloat(const std::vector<std::string>& cells, size_t column, float current, float min,
                           float max, const std::string& table, int level);
};

} // namespace game
