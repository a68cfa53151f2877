#pragma once
// LevelInfoManager: what the competition knows of its levels: the level list "Config/LevelConfig"
// (track layouts, map positions, tips), the design table "LevelRequirement" (rows from 3 on) as the
// level map, level number to LevelData, and the score table "CompetitionScore", all read once when
// the component wakes; the draws of a level's opponents from the saved field; and the level the
// dress scene shows the requirements of. Created once on the level-info module's object and bound
// in the game context; owned by the engine.

#include "game/competition/CompetitionScoreConfig.h"
#include "game/competition/LevelData.h"
#include "game/competition/LevelInfoConfig.h"
#include "game/competition/OpponentsConfig.h"
#include "game/core/CsvParser2.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {
class Random;
}

namespace game {

class GameGlobalData;
class GameSaveModule;

class LevelInfoManager : public engine::MonoBehaviour {
    HF_COMPONENT(LevelInfoManager, "game::LevelInfoManager")
public:
    LevelInfoManager() = default;
    LevelInfoManager(const LevelInfoManager& other) = default;

    const std::map<int, LevelData>& levelDataMap() const { return _levelDataMap; }
    const std::map<int, LevelData>& LevelDataMap() const { return _levelDataMap; }
    // The loaded level list; empty when "Config/LevelConfig" is missing (logged).
    const LevelInfoConfig& TrackLevelConfig() const { return _trackLevelConfig; }
    const TrackConfig& FTUETrackConfig() const { return _trackLevelConfig.FTUEConfig; }
    // Level number (from 1) -> its entry of the level list.
    const std::map<int, LevelInfo>& TrackConfigMap() const { return _trackConfigMap; }
    // The track of a level: its entry of the level list, else the built-in layout of that level.
    TrackConfig TrackFor(int level) const;
    // Replaces the level list (numbered from 1) by the given one.
    void SetLevelConfig(LevelInfoConfig config);

    std::shared_ptr<GameSaveModule> SaveModule();
    std::shared_ptr<GameGlobalData> GlobalData();
    // The player's level from the game record (1 without one).
    int RoleLevel() const;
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
    // A field with no more eligible riders than asked gives all of them (logged when fewer). A pick
    // that finds no one within kMaxDrawsPerPick draws takes the eligible rider nearest in trophies.
    static std::vector<int> GetRandomOpponents(const game::OpponentsConfig& field, int count,
                                               const std::vector<int>* exclude, int playerTrophies,
                                               base::Random& random);
    // The level's riders in key order; a level marked for renewal first gets as many new keys
    // (renewed set true: the caller saves the field). Empty when the level has no entry.
    static std::vector<OpponentData*> GetLevelOpponent(game::OpponentsConfig& field, int level, std::vector<int>& keys,
                                                       int playerTrophies, base::Random& random, bool& renewed);
    // Marks the level's riders for renewal at its next run.
    static void UpdateOpponentConfig(game::OpponentsConfig& field, int level);
    static constexpr int kMaxDrawsPerPick = 400;

    // The same on the game save's field (the player's trophies from its competition record); a
    // renewal or a mark is written back and saved at once.
    std::vector<int> GetRandomOpponents(int count, const std::vector<int>* excludePool);
    std::vector<OpponentData> GetLevelOpponent(int levelIndex, std::vector<int>& opponentKeys);
    void UpdateOpponentConfig(int levelIndex);
    // The records of the given keys in their order; keys not in the field are skipped.
    std::vector<OpponentData> GetOpponentData(const std::vector<int>& opponentsKey);
    // One record; none for a key not in the field.
    std::optional<OpponentData> GetSignalOpponentData(int key);
    // The game save's field (a fresh one without a game save).
    game::OpponentsConfig OpponentsConfig();

    // The integer in the text, 0 when it is not one.
    static int ParseInt(const std::string& text);

    // The dress scene was entered from a level's better-gear popup to meet that level's needs.
    bool EnterDressScene = false;
    int SelectIndex = 0; // the level whose requirements the dress scene shows; 0: none
    void SetEnterDress(int index);
    void Reset();
    // The dress scene's start-cost label: always 0.
    int GetCostEnergy() const { return 0; }

    // Debug: lets the level select skip the requirement check with these skill values.
    bool DebugSkill = false;
    std::map<RoleSkillType, int> DebugSkillDataMap;
    void InitSkillDebug();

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
    base::Random& DrawRandom();
    int PlayerTrophies();

    LevelInfoConfig _trackLevelConfig;
    std::map<int, LevelInfo> _trackConfigMap;
    std::map<int, LevelData> _levelDataMap;
    std::shared_ptr<GameGlobalData> _globalData;
    std::shared_ptr<GameSaveModule> _saveModule;
    std::shared_ptr<base::Random> _random;
};

} // namespace game
