#pragma once
// CompetitionData: the data object of one obstacle-competition visit. The competition scene creates
// one per visit, fills in the run's inputs (level, tutorial flag, stamina left, photo) and asks it
// for the rider's effective jump, speed and stamina, the level's opponents in display order and, at
// the end of a run, the score, the ranking against seven opponents, the opponents' trophies, the
// gift and the level's saved record. The leaderboard and the result popups read the results. The
// scene binds the object in the game context; whoever binds it owns it.
//
// Every draw takes the random source it is given, so a run's ranking replays from a seed.

#include "game/competition/HorseConfig.h"
#include "game/core/LevelSaveData.h"
#include "game/competition/OpponentData.h"
#include "game/competition/RankOrder.h"
#include "game/core/GameRewardData.h"
#include "game/core/RoleSkillType.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace base {
class Random;
}

namespace engine {
class Texture2D;
}

namespace game {

class AwardConstant;
class GameRoleControl;

class CompetitionData {
public:
    // The number of competition levels; levels run from 1 to MaxLevel.
    static constexpr int MaxLevel = 28;
    static constexpr int PerOpponentCount = 7;
    static constexpr const char* RivalName = "Marisol";

    // The localised text of "txt_competion_name_{0:D2}" with the level number.
    static std::string GetNameByLanguage(int level);
    // The localised text of "txt_label_{0}": an opponent's display name.
    static std::string GetRoleName(const std::string& name);

    // Loads the tuning assets "HorseBaseConfig" and "HorseFtueConfig" (a missing one is logged and
    // keeps the current tuning).
    void Init();

    // --- Effective stats ---
    // Where the player's skills come from; empty hooks read the global data (bonus percent for
    // reward and skill points).
    std::function<float(RoleSkillType)> skillPercent;
    std::function<int(RoleSkillType)> skillPoints;

    HorseConfig BaseConfig;
    HorseConfig FTUEConfig;
    const HorseConfig& Config() const { return InFTUE ? FTUEConfig : BaseConfig; }

    // 0 in the tutorial run; style: rider's plus horse's bonus percent / 100; others the rider's.
    float GetRatio(RoleSkillType type) const;
    // 0 in the tutorial run; else the skill points of that type.
    int GetSkillNum(RoleSkillType type) const;
    // max(0.1, tuned jump x (1 + jump ratio) - 0.44): the horse stands 0.44 above the ground.
    float JumpHeight() const;
    float JumpHeightConfig() const;
    float MoveSpeed() const;
    // Tuned stamina x (1 + stamina ratio), truncated, plus 1.
    int Stamina() const;

    // --- Run inputs ---
    // The player's horse and rider in the scene, set by the rider's control.
    engine::Ref<GameRoleControl> Horse;
    engine::Ref<GameRoleControl> Girl;
    // The role whose skills the level selection shows (200: the horse).
    int RecordRoleType = 200;
    // Debug display switch: mark the landing-safe zones behind the obstacles.
    bool ShowSafeArea = false;
    // Debug display switch: show the skill info of a run.
    bool ShowSkillInfo = false;
    // Debug: the skill values the skill debug panel forces, by skill.
    std::map<RoleSkillType, int> DebugSkillDataMap;
    // Debug switch: the level selection starts levels whose requirements are not met (development
    // builds only).
    bool DebugSkill = false;
    // The keys of the level's opponents, as the level manager handed them out.
    std::vector<int> OpponentKeys;
    int StaminaRemain = 0;
    bool InFTUE = false;
    bool NoStamina = false;
    int SelectedLevelIndex = -1;
    // A forced place for the next result (development builds only); used once.
    int SpecialRank = -1;
    bool RetryTrigger = false;

    // --- Results ---
    bool CompetitionScene = false; // the last result was a podium place
    int CompetitionScore = 0;
    int StaminaInteger = 0;
    int StyleScore = 0;
    int TotalScore = 0;
    float StaminaToScoreRatio = 0.0f;
    float StyleBonus = 0.0f;
    // The player's place, 1 to 8.
    int CurLevelRanking = 0;
    // The scores of places 1 to 8, highest first; the player's TotalScore is one of them.
    std::vector<int> RankScoreList;
    // The seven opponents in display order, and in the order they take the places left to them.
    // They point into the field of the level manager, which saves them.
    std::vector<OpponentData*> CurLevelOppent;
    std::vector<OpponentData*> OpponentRandomList;
    // 1-based position in CurLevelOppent -> description badge 1 (most trophies), 2 (fewest), 3.
    std::map<int, int> DescribeDic;
    bool HaveInitOpponent = false;
    bool CurLevelHaveMarisol = false;
    // The run's award: experience, coins, gems.
    std::vector<int> AwardList = {0, 0, 0};
    GameRewardData BoxGift;
    // The photo the scene took during the run, as PNG data; saved with a new best record.
    std::optional<std::vector<std::uint8_t>> SceneSavePhoto;

    // --- Head pictures (made by the scene, owned by this data until Release) ---
    engine::Ref<engine::Texture2D> MainRoleTexture;
    engine::Ref<engine::Texture2D> MarisolAvatar;
    // The opponents' pictures in the order they were taken, handed to the level's opponents.
    std::deque<engine::Ref<engine::Texture2D>> OpponentsTextureQueue;
    std::map<std::string, engine::Ref<engine::Texture2D>> OpponentsHeadPicMap;
    engine::Texture2D* GetOpponentHeadPic(const std::string& name) const;
    // Destroys every head picture held here and forgets the photo.
    void Release();
    // Remembers the visit's level for the next visit.
    void OnClean();
    // The level of the last visit; -1 before the first (per engine world).
    static int LastSelectLevelIndex();

    // --- Steps of a result ---
    void CalculateScore(const AwardConstant& awards);
    // Jittered ranking against the level's reference scores: the player never ties.
    void CalculateRanking(const RankOrder& order, base::Random& random);
    // The player takes the place; the others spread 10..59 points per place around TotalScore.
    void SetSpecialRanking(int rank, base::Random& random);
    // The level's opponents (at least seven) shuffled into display order; the rival (when the
    // scene has its picture) moved to one of the first four; the description badges drawn.
    void OrderLevelOpponents(const std::vector<OpponentData*>& levelOpponents, bool rivalPictureExists,
                             base::Random& random);
    // OpponentRandomList drawn from CurLevelOppent (the rival first on level 3); the podium
    // opponents and the further riders of the field each gain a trophy.
    void SetOpponentData(base::Random& random, const std::vector<OpponentData*>& furtherRiders);
    // Ranking: the tutorial's third place, a forced place once, or the jittered ranking.
    void RankPlayer(const RankOrder& order, base::Random& random);
    // The gift of (level, place) from the gift table (none: empty), rebuilt with "XP" first.
    void BuildBoxGift(const std::optional<GameRewardData>& tableGift, int xp);
    // For a podium place: trophies, the next level, the counters and the level's best record; a
    // changed record with a photo writes "Level_{n}.png" in the folder and stores that name only.
    // True when the place was a podium place.
    bool ApplyPodium(LevelSaveData& save, const std::string& persistentFolder);

    // The end of a run (finish or failure): score, place (when the opponents were prepared),
    // opponent order and trophies, the gift with the place's experience, and for a podium place
    // the level's record. The caller grants BoxGift and saves the game save.
    // The gift-box table's gift of (level, place); none when it has none.
    using GiftLookup = std::function<std::optional<GameRewardData>(int level, int place)>;
    void CalculateResult(const AwardConstant& awards, const RankOrder& order, LevelSaveData& save,
                         const GiftLookup& tableGift, const std::vector<OpponentData*>& furtherRiders,
                         const std::string& persistentFolder, base::Random& random);

    // Scores are held within this bound, far enough below the largest int that the ranking's
    // scores around them cannot overflow.
    static constexpr int kScoreBound = 1'000'000'000;
    // The score rounded down to an int within +-kScoreBound (0 for NaN).
    static int BoundedScore(double score);

    // Weighted pick: r from 1 to the sum; the first index whose running sum reaches r, 0 if none.
    static int GetWeightIndex(const std::vector<int>& weights, base::Random& random);
};

} // namespace game
