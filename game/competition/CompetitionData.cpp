/*
 * Works out a competition run from its inputs to its saved record. The stat getters scale the
 * tuning by skill ratios, and the tutorial run switches both the tuning and the ratios.
 * CalculateResult drives the end of a run: the score comes first, the place is drawn from it, and
 * trophies, gift and saved record then follow from the place. OrderLevelOpponents has to run
 * before that, because it fills CurLevelOppent and sets the flag that lets a place be drawn.
 * Opponents are handled through pointers, so trophy changes reach the caller's data.
 */
#include "game/competition/CompetitionData.h"

#include "game/competition/AwardConstant.h"
#include "game/core/GameGlobalData.h"
#include "runtime/base/Format.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace game {

namespace {

// Range leaves out its upper bound: with three riders already placed the result is 0, 1 or 2, so
// the new one goes in front of an existing rider.
int InsertPosition(std::size_t size, base::Random& random) {
    return random.Range(0, static_cast<int>(size));
}

} // namespace

// D2 pads the number to two digits: level 3 looks up "txt_competion_name_03". The key has to keep
// this spelling to match the text table.
std::string CompetitionData::GetNameByLanguage(int level) {
    return studio::GameLocalization::Get(base::Format("txt_competion_name_{0:D2}", level));
}

std::string CompetitionData::GetRoleName(const std::string& name) {
    return studio::GameLocalization::Get("txt_label_" + name);
}

// The tutorial test comes first, so it also overrides a skillPercent hook. A hook's value is taken
// as the whole percentage; the horse's share is added only on the global data path. There a
// rider's 12 and a horse's 8 for Style give 0.2.
float CompetitionData::GetRatio(RoleSkillType type) const {
    if (InFTUE) {
        return 0.0f;
    }
    if (skillPercent) {
        return skillPercent(type) / 100.0f;
    }
    // Without global data the ratio is 0, which leaves the stats at their tuned values.
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!global) {
        return 0.0f;
    }
    float percent = static_cast<float>(global->getSkillPointForReward(RoleType::Girl_0, type));
    if (type == RoleSkillType::Style) {
        percent += static_cast<float>(global->getSkillPointForReward(RoleType::Horse_0, type));
    }
    return percent / 100.0f;
}

// Returns points, not a percentage: CalculateScore multiplies them by the style bonus, so a
// tutorial run earns no style score.
int CompetitionData::GetSkillNum(RoleSkillType type) const {
    if (InFTUE) {
        return 0;
    }
    if (skillPoints) {
        return skillPoints(type);
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return global ? global->getSkillPoint(type) : 0;
}

float CompetitionData::JumpHeightConfig() const {
    return Config().JumpHeight * (1.0f + GetRatio(RoleSkillType::Jump));
}

// The asset type is registered before the two loads that ask for it. Each config is copied into
// this object, so the getters read their own copy and not the loaded asset.
void CompetitionData::Init() {
    HorseConfig::RegisterAssetType();
    if (const HorseConfig* base = engine::Resources::Load<HorseConfig>("HorseBaseConfig")) {
        BaseConfig = *base;
    } else {
        engine::Debug::LogError("CompetitionData->Init: no tuning asset \"HorseBaseConfig\"");
    }
    if (const HorseConfig* ftue = engine::Resources::Load<HorseConfig>("HorseFtueConfig")) {
        FTUEConfig = *ftue;
    } else {
        engine::Debug::LogError("CompetitionData->Init: no tuning asset \"HorseFtueConfig\"");
    }
}

float CompetitionData::JumpHeight() const {
    // A tuned jump of 2.0 with a ratio of 0.1 gives 2.2 - 0.44 = 1.76. A tuned 0.5 without a bonus
    // would leave 0.06 and is raised to 0.1, so the height stays positive.
    return std::max(0.1f, JumpHeightConfig() - 0.44f);
}

float CompetitionData::MoveSpeed() const {
    return Config().MoveSpeed * (1.0f + GetRatio(RoleSkillType::Speed));
}

int CompetitionData::Stamina() const {
    // A base of 10 with a ratio of 0.25 gives 12.5, cut to 12, then 13 with the extra point.
    return static_cast<int>(Config().BaseStamina * (1.0f + GetRatio(RoleSkillType::Stamina))) + 1;
}

// Reads SelectedLevelIndex and StaminaRemain, so both must be set before. With a base score of
// 1000, a stamina bonus of 10 with 7 left and a style bonus of 5 with 12 points, the total is 1000
// + 70 + 60 = 1130.
void CompetitionData::CalculateScore(const AwardConstant& awards) {
    const ScoreCoefficient coefficient = awards.GetScoreCoefficient(SelectedLevelIndex);
    CompetitionScore = coefficient.BaseScore;
    StaminaToScoreRatio = static_cast<float>(coefficient.StaminaBonus);
    // The product is taken in double, because a float cannot hold every large whole number
    // exactly.
    StaminaInteger = BoundedScore(std::floor(static_cast<double>(StaminaRemain) * StaminaToScoreRatio));
    StyleBonus = static_cast<float>(coefficient.StyleBonus);
    StyleScore =
        BoundedScore(std::floor(static_cast<double>(StyleBonus) * static_cast<double>(GetSkillNum(RoleSkillType::Style))));
    // Rows of any size: the sum stays inside the score bound, so the ranking's TotalScore + 1 and
    // the scores drawn around it stay inside int.
    TotalScore = BoundedScore(static_cast<double>(CompetitionScore) + StaminaInteger + StyleScore);
}

// The range is limited before the cast, since converting a double that does not fit an int is
// undefined. NaN needs its own test because it fails every comparison and would pass through
// clamp. The cast drops a fraction toward zero, so callers with fractions floor them first.
int CompetitionData::BoundedScore(double score) {
    if (std::isnan(score)) {
        return 0;
    }
    return static_cast<int>(std::clamp(score, static_cast<double>(-kScoreBound), static_cast<double>(kScoreBound)));
}

// The list is read from the highest reference down, and the first one that TotalScore reaches
// gives the place. The test uses the plain reference, so jitter changes the rivals' scores but not
// the player's place. With references 900, 700, 500 and a total of 750, the first row becomes at
// least 751, the second is the player's 750 at place 2, and the third is at most 749. An empty
// list gives place 0 and no scores.
void CompetitionData::CalculateRanking(const RankOrder& order, base::Random& random) {
    const int places = static_cast<int>(order.RankScoreList.size());
    CurLevelRanking = places;
    RankScoreList.clear();
    bool placed = false;
    // Held in 64 bits so that total + 1 and a reference plus its jitter cannot overflow before the
    // result is brought back to int.
    const std::int64_t total = TotalScore;
    for (int i = 0; i < places; ++i) {
        const int reference = order.RankScoreList[static_cast<std::size_t>(i)];
        // Drawn for every row, even the one the player then takes, so the number of draws depends
        // only on the length of the list.
        const std::int64_t jittered = static_cast<std::int64_t>(reference) + random.Range(-order.RandomRange, order.RandomRange);
        const std::int64_t score = placed ? std::clamp<std::int64_t>(jittered, 0, std::max<std::int64_t>(total - 1, 0))
                                          : std::max(jittered, total + 1);
        RankScoreList.push_back(static_cast<int>(
            std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
        if (!placed && TotalScore >= reference) {
            placed = true;
            CurLevelRanking = i + 1;
            RankScoreList.back() = TotalScore;
        }
    }
    // No reference was reached: the place is already the last one, and the player's score replaces
    // that row.
    if (!placed && !RankScoreList.empty()) {
        RankScoreList.back() = TotalScore;
    }
    // Jitter can swap neighbouring rows. Rows ahead of the player were kept above the total, so
    // sorting does not push the player up past them.
    std::sort(RankScoreList.begin(), RankScoreList.end(), std::greater<>());
}

// The factor rank - 1 - i is zero for the player's own row, so rank has to be 1 to 8 for
// TotalScore to appear. For rank 3 the factors run 2, 1, 0, -1 down to -5.
void CompetitionData::SetSpecialRanking(int rank, base::Random& random) {
    CurLevelRanking = rank;
    RankScoreList.clear();
    for (int i = 0; i <= PerOpponentCount; ++i) {
        // Each row draws its own k, so 2 x 10 may land below 1 x 59. That is why the list is
        // sorted afterwards; the sign of the factor still keeps each row on its side of the
        // player.
        const int k = random.Range(10, 60);
        RankScoreList.push_back(TotalScore + k * (rank - 1 - i));
    }
    std::sort(RankScoreList.begin(), RankScoreList.end(), std::greater<>());
}

// The tutorial wins over a forced place and does not use it up: SpecialRank then waits for the
// next result outside the tutorial.
void CompetitionData::RankPlayer(const RankOrder& order, base::Random& random) {
    if (InFTUE) {
        SetSpecialRanking(3, random);
    } else if (SpecialRank >= 1) {
        SetSpecialRanking(SpecialRank, random);
        SpecialRank = -1;
    } else {
        CalculateRanking(order, random);
    }
}

// The steps depend on each other: shuffle, hand out pictures, move the rival, then draw badges.
// Badges come last because they are keyed by position, and a later move would put them on the
// wrong rider. Opponents beyond the first seven are ignored, and a shorter list is logged and used
// as it is.
void CompetitionData::OrderLevelOpponents(const std::vector<OpponentData*>& levelOpponents, bool rivalPictureExists,
                                          base::Random& random) {
    HaveInitOpponent = true;
    CurLevelHaveMarisol = false;
    CurLevelOppent.clear();
    DescribeDic.clear();
    if (levelOpponents.size() < static_cast<std::size_t>(PerOpponentCount)) {
        engine::Debug::LogError("CompetitionData->OrderLevelOpponents: the level has " +
                                std::to_string(levelOpponents.size()) + " opponents, not " +
                                std::to_string(PerOpponentCount) + "; the run rides against those");
    }
    const std::size_t count = std::min(levelOpponents.size(), static_cast<std::size_t>(PerOpponentCount));
    for (std::size_t i = 0; i < count; ++i) {
        const int at = InsertPosition(CurLevelOppent.size(), random);
        CurLevelOppent.insert(CurLevelOppent.begin() + at, levelOpponents[i]);
    }
    // Head pictures by name: the rival's own, else the next one taken. A retry keeps the pictures
    // its riders already had, so a second run of the visit still shows every face.
    std::map<std::string, engine::Ref<engine::Texture2D>> pictures;
    // The rival is recognised by RivalName occurring anywhere in the name. A rider for whom no
    // picture is left gets no entry, and GetOpponentHeadPic then returns null.
    for (const OpponentData* opponent : CurLevelOppent) {
        if (opponent->Name.find(RivalName) != std::string::npos && MarisolAvatar) {
            pictures[opponent->Name] = MarisolAvatar;
        } else if (auto kept = OpponentsHeadPicMap.find(opponent->Name);
                   kept != OpponentsHeadPicMap.end() && kept->second) {
            pictures[opponent->Name] = kept->second;
        } else if (!OpponentsTextureQueue.empty()) {
            pictures[opponent->Name] = OpponentsTextureQueue.front();
            OpponentsTextureQueue.pop_front();
        }
    }
    // Pictures of riders no longer on the list are not lost: they go back to the queue.
    for (auto& [name, texture] : OpponentsHeadPicMap) {
        // The rival's picture has its own member and must stay out of the queue, or it could be
        // handed to another rider.
        if (texture && texture != MarisolAvatar && !pictures.contains(name)) {
            OpponentsTextureQueue.push_back(texture);
        }
    }
    OpponentsHeadPicMap = std::move(pictures);
    if (rivalPictureExists) {
        auto rival = std::find_if(CurLevelOppent.begin(), CurLevelOppent.end(), [](const OpponentData* o) {
            return o->Name.find(RivalName) != std::string::npos;
        });
        if (rival != CurLevelOppent.end()) {
            // The pointer is saved before erase, which invalidates the iterator.
            OpponentData* found = *rival;
            CurLevelHaveMarisol = true;
            CurLevelOppent.erase(rival);
            // The draw is 0 to 3, limited to the list's length: with two riders left, a 3 becomes
            // 2 and appends the rival.
            const int at = std::min(random.Range(0, 4), static_cast<int>(CurLevelOppent.size()));
            CurLevelOppent.insert(CurLevelOppent.begin() + at, found);
        }
    }
    if (CurLevelOppent.empty()) {
        return;
    }
    // The strict comparisons below leave a tie with the rider nearest the front.
    std::size_t most = 0;
    std::size_t fewest = 0;
    for (std::size_t i = 1; i < CurLevelOppent.size(); ++i) {
        if (CurLevelOppent[i]->TrophiesNum > CurLevelOppent[most]->TrophiesNum) {
            most = i;
        }
        if (CurLevelOppent[i]->TrophiesNum < CurLevelOppent[fewest]->TrophiesNum) {
            fewest = i;
        }
    }
    // With one trophy count for all, badge 1 holds the position and badge 2 is left out.
    DescribeDic[static_cast<int>(fewest) + 1] = 2;
    DescribeDic[static_cast<int>(most) + 1] = 1;
    // With fewer than three riders the redraw loop could find no free position and would never
    // end. With seven riders and badges on positions 2 and 5, it draws until it hits 1, 3, 4, 6 or
    // 7.
    if (CurLevelOppent.size() >= 3) {
        int third = 0;
        do {
            third = random.Range(1, static_cast<int>(CurLevelOppent.size()) + 1);
        } while (third == static_cast<int>(most) + 1 || third == static_cast<int>(fewest) + 1);
        DescribeDic[third] = 3;
    }
}

// Needs the place in CurLevelRanking, so it runs after RankPlayer. The trophies are added through
// the pointers, and each call adds them again.
void CompetitionData::SetOpponentData(base::Random& random, const std::vector<OpponentData*>& furtherRiders) {
    OpponentRandomList.clear();
    for (OpponentData* opponent : CurLevelOppent) {
        const int at = InsertPosition(OpponentRandomList.size(), random);
        OpponentRandomList.insert(OpponentRandomList.begin() + at, opponent);
    }
    // Being first in the list puts the rival among the riders who gain a trophy below.
    if (SelectedLevelIndex == 3) {
        auto rival = std::find_if(OpponentRandomList.begin(), OpponentRandomList.end(), [](const OpponentData* o) {
            return o->Name.find(RivalName) != std::string::npos;
        });
        if (rival != OpponentRandomList.end()) {
            std::iter_swap(OpponentRandomList.begin(), rival);
        }
    }
    // A player in the top three leaves two podium places to the opponents; from fourth place down
    // they take all three.
    const std::size_t podiumOpponents = CurLevelRanking > 3 ? 3 : 2;
    for (std::size_t i = 0; i < podiumOpponents && i < OpponentRandomList.size(); ++i) {
        OpponentRandomList[i]->TrophiesNum += 1;
    }
    for (OpponentData* rider : furtherRiders) {
        rider->TrophiesNum += 1;
    }
}

// The given xp replaces an "XP" entry of the table, and the other entries keep their order behind
// it. A table gift of Coin 50 and XP 5 with xp 20 becomes XP 20, Coin 50. Without a table gift
// only the experience is left.
void CompetitionData::BuildBoxGift(const std::optional<GameRewardData>& tableGift, int xp) {
    GameRewardData gift = tableGift.value_or(GameRewardData{});
    base::OrderedMap<std::string, int> entries;
    entries["XP"] = xp;
    for (const auto& [name, amount] : gift.rewardDic) {
        if (name != "XP") {
            entries[name] = amount;
        }
    }
    gift.rewardDic = std::move(entries);
    BoxGift = std::move(gift);
}

bool CompetitionData::ApplyPodium(LevelSaveData& save, const std::string& persistentFolder) {
    CompetitionScene = CurLevelRanking >= 1 && CurLevelRanking <= 3;
    if (!CompetitionScene) {
        return false;
    }
    const int level = SelectedLevelIndex;
    save.GainTrophiesCount += 1;
    // The maximum keeps a replay of an early level from lowering progress: a podium on level 2
    // leaves a saved 6 at 6.
    save.CurSceneLevel = std::max(save.CurSceneLevel, level + 1);
    save.CompleteCount += 1;

    const std::string key = std::to_string(level);
    CompetitionInfo info = save.GetCompetitionInfo(key);
    const int oldRanking = info.Ranking;
    const int oldScore = info.Score;
    // A stored ranking below 1 means there is no earlier place to compare with.
    const int bestRanking = oldRanking >= 1 ? std::min(oldRanking, CurLevelRanking) : CurLevelRanking;
    // Place counts before score. From a record of place 2 with 900, a first place with 800 stores
    // 1 and 800, while a third place with 1000 keeps place 2 and raises the score to 1000.
    info.Score = bestRanking == oldRanking ? std::max(oldScore, TotalScore) : TotalScore;
    info.Ranking = bestRanking;
    if (auto reduced = LevelSaveData::ReducePhotoName(info.ImagePath)) {
        info.ImagePath = *reduced;
    }
    if ((info.Score != oldScore || info.Ranking != oldRanking) && SceneSavePhoto && !SceneSavePhoto->empty()) {
        // The name depends on the level alone, so a better run replaces the level's earlier photo
        // file.
        const std::string name = LevelSaveData::PhotoFileName(level);
        // Through the engine's files, like every persistent write: atomic, and refused after a wipe.
        if (engine::File::WriteAllBytes(persistentFolder + "/" + name, *SceneSavePhoto)) {
            info.ImagePath = name;
        } else {
            engine::Debug::LogError("CompetitionData->ApplyPodium: the photo of level " + key +
                                    " could not be written; the record keeps its old photo");
        }
    }
    // info is a local copy, so the changes reach the save only through this call.
    save.UpdataData(key, info);
    return true;
}

// The order matters: ranking needs TotalScore, while trophies, gift and record need the place. If
// no opponents were prepared, CurLevelRanking is not drawn and keeps its value, 0 on a new object.
void CompetitionData::CalculateResult(const AwardConstant& awards, const RankOrder& order, LevelSaveData& save,
                                      const GiftLookup& tableGift, const std::vector<OpponentData*>& furtherRiders,
                                      const std::string& persistentFolder, base::Random& random) {
    CompetitionScene = false;
    CalculateScore(awards);
    if (HaveInitOpponent) {
        RankPlayer(order, random);
        SetOpponentData(random, furtherRiders);
    }
    // The lookup may be empty; the gift then holds just the experience.
    BuildBoxGift(tableGift ? tableGift(SelectedLevelIndex, CurLevelRanking) : std::nullopt,
                 awards.GetCompetitionXp(SelectedLevelIndex, CurLevelRanking));
    ApplyPodium(save, persistentFolder);
}

// Starting the draw at 1 keeps an entry of weight 0 from being picked. With weights 2, 0, 3 the
// draw is 1 to 5: 1 and 2 give index 0, and 3 to 5 give index 2. An empty list also returns 0, so
// callers must check for that before indexing with it.
int CompetitionData::GetWeightIndex(const std::vector<int>& weights, base::Random& random) {
    int sum = 0;
    for (int w : weights) {
        sum += w;
    }
    const int r = random.Range(1, sum + 1);
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The pointer is borrowed: Release destroys the texture behind it.
engine::Texture2D* CompetitionData::GetOpponentHeadPic(const std::string& name) const {
    auto it = OpponentsHeadPicMap.find(name);
    return it != OpponentsHeadPicMap.end() ? it->second.get() : nullptr;
}

// The set makes sure each texture is destroyed once, since the rival's picture can be both in
// MarisolAvatar and in the map. The references are cleared afterwards, so a second call finds
// nothing to destroy.
void CompetitionData::Release() {
    std::set<engine::Texture2D*> textures;
    auto add = [&textures](const engine::Ref<engine::Texture2D>& texture) {
        if (engine::Texture2D* t = texture.get()) {
            textures.insert(t);
        }
    };
    add(MainRoleTexture);
    add(MarisolAvatar);
    for (const auto& [name, texture] : OpponentsHeadPicMap) {
        add(texture);
    }
    for (const auto& texture : OpponentsTextureQueue) {
        add(texture);
    }
    for (engine::Texture2D* texture : textures) {
        engine::Object::Destroy(texture);
    }
    MainRoleTexture = nullptr;
    MarisolAvatar = nullptr;
    OpponentsHeadPicMap.clear();
    OpponentsTextureQueue.clear();
    SceneSavePhoto.reset();
}

namespace {
// Kept in the world's storage and not in CompetitionData, so the level outlives the object of a
// single visit.
struct LastCompetitionLevel {
    int level = -1;
};
} // namespace

void CompetitionData::OnClean() {
    studio::detail::World<LastCompetitionLevel>().level = SelectedLevelIndex;
}

int CompetitionData::LastSelectLevelIndex() {
    return studio::detail::World<LastCompetitionLevel>().level;
}

} // namespace game
