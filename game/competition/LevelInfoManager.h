#pragma once
// LevelInfoManager: what the competition knows of its levels: the design table "LevelRequirement"
// (rows from 3 on) as the level map, level number to LevelData, read when the component wakes; the
// score table "CompetitionScore"; and the draws of a level's opponents from the saved field. Created once on the level-info module's object and bound in the game context;
// owned by the engine.

#include "game/competition/CompetitionScoreConfig.h"
#include "game/competition/LevelData.h"
#include "game/competition/OpponentsConfig.h"
#include "game/core/CsvParser2.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <map>
#include <vector>

namespace base {
class Random;
}

namespace game {

class LevelInfoManager : public engine::MonoBehaviour {
    HF_COMPONENT(LevelInfoManager, "game::LevelInfoManager")
public:
    LevelInfoManager() = default;
    LevelInfoManager(const LevelInfoManager& other) = default;

    const std::map<int, LevelData>& levelDataMap() const { return _levelDataMap; }
    // Replaces the level map by the levels of the table's rows (from row 3 on). A level number that
    // is not an integer is logged and reads 0; a repeated number keeps its first row (logged).
    void LoadLevelDatas(const GLDRows& rows);

    // Rows 8, 9, 10 of column 2: base score, stamina bonus, style bonus; from row 15 one rank order
    // per row (row 15 the tutorial's, row 15 + L level L's): columns 1..8 the reference scores of
    // places 1..8, column 9 the jitter. A cell that is not an integer reads 0.
    void DecodeCompetitionScore(const GLDRows& rows);
    CompetitionScoreConfig competitionScoreConfig;

    // Count distinct keys drawn from the field, skipping the excluded ones. The n-th draw (n from 1)
    // accepts a rider whose trophies differ from the player's by at most 10 + 10 x floor(n / 20).
    // A field with no more eligible riders than asked gives all of them (logged when fewer).
    static std::vector<int> GetRandomOpponents(const OpponentsConfig& field, int count,
                                               const std::vector<int>* exclude, int playerTrophies,
                                               base::Random& random);
    // The level's riders in key order; a level marked for renewal first gets as many new keys
    // (renewed set true: the caller saves the field). Empty when the level has no entry.
    static std::vector<OpponentData*> GetLevelOpponent(OpponentsConfig& field, int level, std::vector<int>& keys,
                                                       int playerTrophies, base::Random& random, bool& renewed);
    // Marks the level's riders for renewal at its next run.
    static void UpdateOpponentConfig(OpponentsConfig& field, int level);

    // The energy a run of the level costs: the replay cost for a passed level (below the saved
    // CurSceneLevel), else the first-run cost; 0 for a level the table lacks.
    int GetLevelCostEnergy(int level) const;
    static int GetLevelCostEnergy(const LevelData& data, int level, int curSceneLevel);

    // Whether the player's skill points meet the level's requirements: every girl pair and every
    // horse pair other than style; a level the table lacks has none. The skill points come from
    // the game's global data unless a source is given.
    bool MatchRequirement(int levelNum) const;
    static bool MatchRequirement(const LevelData& data, const std::function<int(RoleSkillType)>& skillPoints);
    // Where MatchRequirement reads the player's points (tests); unset: the global data.
    std::function<int(RoleSkillType)> skillPointSource;

    void Awake() override;

private:
    std::map<int, LevelData> _levelDataMap;
};

} // namespace game
