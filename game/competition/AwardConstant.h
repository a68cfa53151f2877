#pragma once
// AwardConstant: the per-level score coefficients and the experience of each place of the obstacle
// competition, from the section "Competition level" of the design table "activities". One per
// engine world (Instance), filled on first use; tests fill their own from rows.

#include "game/core/CsvParser2.h"

#include <array>
#include <map>

namespace game {

struct ScoreCoefficient {
    int BaseScore = 0;
    int StaminaBonus = 0;
    int StyleBonus = 0;
};

class AwardConstant {
public:
    // The world's table, read from the shipped "activities" table the first time.
    static AwardConstant& Instance();

    // Replaces the levels by the section's rows of the table (the section from the row after its
    // name to the row holding "+" or the last row before an empty first cell). Rows whose level is
    // not a number (the header) are skipped; other cells that are not integers read 0.
    void Load(const GLDRows& rows);

    // Experience of the place 1..8 (4 standing for every worse place) on the level (clamped to
    // 1..MaxLevel); 0, logged, for a place outside 1..8; 0 without levels.
    int GetCompetitionXp(int level, int rank) const;
    // The level's coefficients, the level clamped to 1..MaxLevel.
    ScoreCoefficient GetScoreCoefficient(int level) const;

    // Level number of the section's last row; 0 before loading.
    int MaxLevel = 0;
    bool loaded = false;

private:
    int ClampLevel(int level) const;

    std::map<int, std::array<int, 4>> _competitionLevelScore;
    std::map<int, ScoreCoefficient> _scoreCoefficients;
};

} // namespace game
