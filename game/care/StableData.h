#pragma once
// StableData: the settings of the stable's find-the-dung memory game (grid size, dung cells per
// turn, timings, experience per dung cell, hearts). One set per engine world, read by
// CleanStableControl when a game starts. While isTestMode is on the settings are edited by hand;
// otherwise the row of the player's level in the table "MGPoopData" is copied in. Whatever the
// source, the settings are kept within the bounds the game can play: 3 to 6 cells per side, 1 to
// all cells with dung, 0 to 3 hearts.

#include "game/core/CsvParser2.h"

#include <optional>

namespace game {

class StableData {
public:
    static constexpr const char* kTablePath = "MGPoopData";
    static constexpr int kMinGrid = 3;
    static constexpr int kMaxGrid = 6;
    static constexpr int kMaxLives = 3;

    int gridSize = 3;
    int PooNumber = 2;
    float revelTime = 2.0f;
    int eachPooXP = 5;
    float timeBetweenExposures = 1.0f;
    int lives = 2;
    int levels = 0;
    bool isTestMode = true;
    int XPReward = 5;

    // The settings of the current engine world.
    static StableData& Current();

    // The first row of "MGPoopData" whose column 0 is the integer level; none when there is no
    // such row or no table (logged).
    static std::optional<GLDRow> SetData(int level);
    // Copies a table row in (columns 1 grid size, 3 dung cells, 4 seconds between cells, 5 reveal
    // seconds, 6 experience per cell, 7 hearts), then keeps the settings within bounds. Cells that
    // are not numbers keep their setting (logged).
    void ApplyRow(const GLDRow& row);
    // With isTestMode off, the level's row when there is one; answers whether a row was copied.
    bool LoadLevel(int level);
    // Keeps every setting within the bounds the game can play (logged when one moved).
    void ClampToBounds();
};

} // namespace game
