/*
 * Loads the competition's level data when the component wakes and answers questions about costs,
 * requirements, tracks and opponents from it. Awake fills the level list, the level table and the
 * score table one after the other, and a missing one does not stop the rest. Drawing, fetching and
 * marking a level's opponents come in pairs: a static function works on a field passed in, and a
 * member of the same name reads the field from the game save and passes it on. The field is not
 * kept between calls, so a change lasts only when it is written back to the save.
 */
#include "game/competition/LevelInfoManager.h"

#include "game/core/LevelSaveData.h"
#include "game/competition/LevelTracks.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameSaveModule.h"
#include "game/core/PlayerAction.h"
#include "runtime/base/Number.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace game {

namespace {

// Rows count from 0, so rows 0, 1 and 2 are skipped and a table of three rows or fewer gives no
// levels.
constexpr std::size_t kFirstLevelRow = 3;

// A row shorter than the column reads as empty text instead of running past its end. The empty
// string is static because a reference to it is returned; otherwise the reference points into the
// row and is valid only as long as the row.
const std::string& LevelInfoManagerCell(const GLDRow& row, std::size_t column) {
    static const std::string kEmpty;
    return column < row.size() ? row[column] : kEmpty;
}

} // namespace

int LevelInfoManager::GetLevelCostEnergy(const LevelData& data, int level, int curSceneLevel) {
    // The current level itself still costs the first-run price. With curSceneLevel 5, level 4
    // costs the replay price, while levels 5 and 6 cost CostEnergyNum.
    return level < curSceneLevel ? data.ReplayCostEnergyNum : data.CostEnergyNum;
}

int LevelInfoManager::GetLevelCostEnergy(int level) const {
    auto found = _levelDataMap.find(level);
    if (found == _levelDataMap.end()) {
        return 0;
    }
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    // Without a game save the current level is taken as 1, so level 1 and above cost the first-run
    // price.
    const int cur = save ? LevelSaveData::Read(save->LevelSaveData()).CurSceneLevel : 1;
    return GetLevelCostEnergy(found->second, level, cur);
}

bool LevelInfoManager::MatchRequirement(const LevelData& data,
                                        const std::function<int(RoleSkillType)>& skillPoints) {
    // An empty source counts as 0 points for every skill. As the table loader stores only needs
    // above 0, one listed need is then enough to fail the match.
    const auto points = [&skillPoints](RoleSkillType type) { return skillPoints ? skillPoints(type) : 0; };
    for (const auto& [type, value] : data.GirlSkillRequirement) {
        if (points(type) < value) {
            return false;
        }
    }
    for (const auto& [type, value] : data.HorseSkillRequirement) {
        if (type != RoleSkillType::Style && points(type) < value) {
            return false;
        }
    }
    return true;
}

bool LevelInfoManager::MatchRequirement(int levelNum) const {
    auto found = _levelDataMap.find(levelNum);
    if (found == _levelDataMap.end()) {
        // An unknown level has nothing to meet, so it does not block the player.
        return true;
    }
    if (skillPointSource) {
        return MatchRequirement(found->second, skillPointSource);
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    return MatchRequirement(found->second, [&global](RoleSkillType type) {
        return global ? global->getSkillPoint(type) : 0;
    });
}

void LevelInfoManager::Awake() {
    // The loader must be known to the resources before the Load below asks for this type.
    LevelInfoConfig::RegisterAssetType();
    if (auto* config = engine::Resources::Load<LevelInfoConfig>(LevelInfoConfig::ResourcePath)) {
        // The asset is passed by value, so the manager works on its own copy and later changes to
        // it do not touch the loaded asset.
        SetLevelConfig(*config);
    } else {
        engine::Debug::LogError("LevelInfoManager->Awake: no level list Config/LevelConfig; the levels use their built-in tracks");
    }
    auto* asset = engine::Resources::Load<engine::TextAsset>(
        GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_LevelRequirement));
    if (asset == nullptr) {
        // The score table is read all the same: a missing level table must not also cost the ranking.
        engine::Debug::LogError("LevelInfoManager->Awake: no design table LevelRequirement; no level data");
    } else {
        LoadLevelDatas(CsvParser2::Parse(asset->text()));
    }
    auto* score = engine::Resources::Load<engine::TextAsset>(
        GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_CompetitionScore));
    if (score == nullptr) {
        engine::Debug::LogError(
            "LevelInfoManager->Awake: no design table CompetitionScore; every rank order is empty");
        // The score configuration keeps the value it had before, which is the default one on the
        // first wake.
        return;
    }
    DecodeCompetitionScore(CsvParser2::Parse(score->text()));
}

void LevelInfoManager::LoadLevelDatas(const GLDRows& rows) {
    _levelDataMap.clear();
    // Repeated levels are counted and logged once for the table, not a line for each.
    std::size_t repeated = 0;
    int firstRepeated = 0;
    for (std::size_t r = kFirstLevelRow; r < rows.size(); ++r) {
        const GLDRow& row = rows[r];
        LevelData data;
        // A row with an unreadable number is still stored, under level 0. A second such row then
        // counts as a repeat of level 0 and is dropped.
        if (!base::TryParseInt(LevelInfoManagerCell(row, 0), data.LevelIndex)) {
            engine::Debug::LogError(LevelInfoManagerCell(row, 0) + "----------");
            data.LevelIndex = 0;
        }
        data.CompetitionName = LevelInfoManagerCell(row, 1);
        data.LeveName = LevelInfoManagerCell(row, 2);
        // A negative cost would pay the player for the run.
        const std::string levelRow = "level " + LevelInfoManagerCell(row, 0);
        data.CostEnergyNum = CostFromCell(GameGLDDefine::TextToInt(LevelInfoManagerCell(row, 7)),
                                          GameGLDDefine::GLD_NAME_LevelRequirement, levelRow);
        data.ReplayCostEnergyNum = CostFromCell(GameGLDDefine::TextToInt(LevelInfoManagerCell(row, 8)),
                                                GameGLDDefine::GLD_NAME_LevelRequirement, levelRow + " (replay)");
        const auto addNeed = [&row](std::vector<std::pair<RoleSkillType, int>>& list, RoleSkillType type,
                                    std::size_t column) {
            const int value = GameGLDDefine::TextToInt(LevelInfoManagerCell(row, column));
            if (value > 0) {
                list.emplace_back(type, value);
            }
        };
        addNeed(data.HorseSkillRequirement, RoleSkillType::Stamina, 5);
        addNeed(data.HorseSkillRequirement, RoleSkillType::Jump, 4);
        addNeed(data.HorseSkillRequirement, RoleSkillType::Speed, 6);
        addNeed(data.GirlSkillRequirement, RoleSkillType::Style, 3);
        // emplace leaves an existing entry alone, which is what keeps the first row of a level.
        // The counter is reached only when the insertion is refused, so the number is remembered
        // at the first repeat alone: three rows for level 4 give repeated 2 and firstRepeated 4.
        if (!_levelDataMap.emplace(data.LevelIndex, data).second && repeated++ == 0) {
            firstRepeated = data.LevelIndex;
        }
    }
    if (repeated > 0) {
        engine::Debug::LogError("LevelInfoManager->LoadLevelDatas: " + std::to_string(repeated) +
                                " rows of LevelRequirement list a level listed before (the first: level " +
                                std::to_string(firstRepeated) + "); the first row of each level is kept");
    }
}

void LevelInfoManager::DecodeCompetitionScore(const GLDRows& rows) {
    constexpr std::size_t kFirstRankRow = 15;
    const auto intCell = [&rows](std::size_t r, std::size_t c) {
        // A table that ends early reads as 0 here, just like a cell that is not a number.
        return r < rows.size() ? GameGLDDefine::TextToInt(LevelInfoManagerCell(rows[r], c)) : 0;
    };
    // Built aside and moved in as a whole at the end, so no rank order of an earlier table
    // survives a second decoding.
    CompetitionScoreConfig config;
    config.BaseScore = intCell(8, 2);
    config.StaminaBonus = intCell(9, 2);
    config.StyleBonus = intCell(10, 2);
    for (std::size_t r = kFirstRankRow; r < rows.size(); ++r) {
        std::vector<int> scores;
        // Eight scores are stored even for a short row, with 0 for the missing cells, so a place's
        // index is its column minus 1.
        for (std::size_t c = 1; c <= 8; ++c) {
            scores.push_back(intCell(r, c));
        }
        RankOrder order(std::move(scores), intCell(r, 9));
        if (r == kFirstRankRow) {
            config.FTUERankOrder = std::move(order);
        } else {
            // The key is the distance from the tutorial's row: row 16 becomes level 1 and row 18
            // level 3.
            config.RankOrderDic[static_cast<int>(r - kFirstRankRow)] = std::move(order);
        }
    }
    competitionScoreConfig = std::move(config);
}

std::vector<int> LevelInfoManager::GetRandomOpponents(const game::OpponentsConfig& field, int count,
                                                      const std::vector<int>* exclude, int playerTrophies,
                                                      base::Random& random) {
    std::vector<int> all;
    std::vector<int> eligible;
    for (const auto& [key, rider] : field.OpponentsDic) {
        int number = 0;
        // Riders are addressed by number from here on, so an entry whose key is not an integer
        // cannot be drawn.
        if (!base::TryParseInt(key, number)) {
            continue;
        }
        all.push_back(number);
        if (exclude == nullptr || std::find(exclude->begin(), exclude->end(), number) == exclude->end()) {
            eligible.push_back(number);
        }
    }
    if (count <= 0) {
        return {};
    }
    // With no choice to make, the random source is not used at all. The result may be shorter than
    // count, and it is sorted by number whatever order the text keys came in.
    if (eligible.size() <= static_cast<std::size_t>(count)) {
        if (eligible.size() < static_cast<std::size_t>(count)) {
            engine::Debug::LogWarning("LevelInfoManager->GetRandomOpponents: " + std::to_string(count) +
                                      " riders asked, the field has " + std::to_string(eligible.size()) +
                                      " eligible; all of them ride");
        }
        std::sort(eligible.begin(), eligible.end());
        return eligible;
    }
    std::vector<int> chosen;
    std::set<int> taken;
    const auto distance = [&field, playerTrophies](int key) {
        // Widened before subtracting, so trophy counts at opposite ends of the int range cannot
        // overflow.
        return std::abs(static_cast<long long>(field.OpponentsDic.at(std::to_string(key)).TrophiesNum) -
                        static_cast<long long>(playerTrophies));
    };
    // More riders are eligible than asked for at this point, so an untaken one is left on each
    // pass. Every pass adds exactly one key, by draw or by the fallback, which guarantees that the
    // loop ends.
    while (chosen.size() < static_cast<std::size_t>(count)) {
        bool picked = false;
        for (int n = 1; n <= kMaxDrawsPerPick && !picked; ++n) {
            // Draws come from the whole field, excluded riders included. Hitting an excluded or
            // taken rider uses up a draw and so also brings the next widening of the tolerance
            // closer.
            const int key = all[static_cast<std::size_t>(random.Range(0, static_cast<int>(all.size())))];
            if (taken.count(key) != 0 ||
                (exclude != nullptr && std::find(exclude->begin(), exclude->end(), key) != exclude->end())) {
                continue;
            }
            // The integer division widens the tolerance in steps: 10 for draws 1 to 19, 20 from
            // draw 20, and 210 at draw 400. A rider 47 trophies away is first accepted at draw 80,
            // where the limit reaches 50. The count starts again for each pick.
            if (distance(key) <= 10 + 10 * (n / 20)) {
                chosen.push_back(key);
                taken.insert(key);
                picked = true;
            }
        }
        if (!picked) {
            // Trophies far from the whole field: the widening tolerance would need ever more draws.
            int nearest = 0;
            long long best = -1;
            for (int key : eligible) {
                // A negative best means that no candidate has been seen yet. The strict comparison
                // gives a tie to the rider who comes first in the field's order.
                if (taken.count(key) == 0 && (best < 0 || distance(key) < best)) {
                    best = distance(key);
                    nearest = key;
                }
            }
            chosen.push_back(nearest);
            taken.insert(nearest);
        }
    }
    return chosen;
}

// The riders returned are pointers obtained from the field passed in, so they must not be used
// after it is gone. The member overload copies the records for this reason.
std::vector<OpponentData*> LevelInfoManager::GetLevelOpponent(game::OpponentsConfig& field, int level,
                                                              std::vector<int>& keys, int playerTrophies,
                                                              base::Random& random, bool& renewed) {
    renewed = false;
    keys.clear();
    auto it = field.OpponentConfigPerLevel.find(std::to_string(level));
    if (it == field.OpponentConfigPerLevel.end()) {
        engine::Debug::LogError("LevelInfoManager->GetLevelOpponent: level " + std::to_string(level) +
                                " has no opponents");
        return {};
    }
    OpponentConfig& config = it->second;
    if (config.NeedUpdateData) {
        // The old list sets how many riders are drawn: four keys are replaced by up to four new
        // ones, and an empty list stays empty. Nobody is excluded, so a previous rider can come
        // back. Clearing the mark makes later calls return the same riders.
        config.OpponentsKey = GetRandomOpponents(field, static_cast<int>(config.OpponentsKey.size()), nullptr,
                                                 playerTrophies, random);
        config.NeedUpdateData = false;
        renewed = true;
    }
    std::vector<OpponentData*> riders;
    for (int key : config.OpponentsKey) {
        // A key without a rider is left out of both lists, so riders and keys keep matching
        // positions, though both may be shorter than the stored list.
        if (OpponentData* rider = field.Find(key)) {
            riders.push_back(rider);
            keys.push_back(key);
        } else {
            engine::Debug::LogError("LevelInfoManager->GetLevelOpponent: level " + std::to_string(level) +
                                    " names rider " + std::to_string(key) + ", who is not in the field");
        }
    }
    return riders;
}

// Nothing is drawn here; the old keys stay until GetLevelOpponent next handles the level. A level
// without an entry is ignored.
void LevelInfoManager::UpdateOpponentConfig(game::OpponentsConfig& field, int level) {
    auto it = field.OpponentConfigPerLevel.find(std::to_string(level));
    if (it != field.OpponentConfigPerLevel.end()) {
        it->second.NeedUpdateData = true;
    }
}

TrackConfig LevelInfoManager::TrackFor(int level) const {
    auto found = _trackConfigMap.find(level);
    // The map holds exactly the numbers from 1 to the length of the level list, so level 0 and
    // levels past the end get the built-in layout.
    return found != _trackConfigMap.end() ? found->second.TrackConfig : LevelTracks::ForLevel(level);
}

void LevelInfoManager::SetLevelConfig(LevelInfoConfig config) {
    _trackLevelConfig = std::move(config);
    // The map holds copies of the entries, so it has to be rebuilt together with the list.
    // Clearing it first removes the higher numbers when the new list is shorter than the old one.
    _trackConfigMap.clear();
    int number = 1;
    for (const LevelInfo& info : _trackLevelConfig.Config) {
        _trackConfigMap[number++] = info;
    }
}

std::shared_ptr<GameSaveModule> LevelInfoManager::SaveModule() {
    // A failed lookup is not remembered: the next call tries again, so the manager may wake before
    // the save module exists. Once found, the pointer is kept.
    if (!_saveModule) {
        _saveModule = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    }
    return _saveModule;
}

std::shared_ptr<GameGlobalData> LevelInfoManager::GlobalData() {
    if (!_globalData) {
        _globalData = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    }
    return _globalData;
}

int LevelInfoManager::RoleLevel() const {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->level() : 1;
}

base::Random& LevelInfoManager::DrawRandom() {
    // Created at the first draw and seeded from the engine's generator. Later draws continue the
    // same sequence instead of seeding anew.
    if (!_random) {
        _random = std::make_shared<base::Random>(engine::Random::Range(0, 0x7fffffff));
    }
    return *_random;
}

int LevelInfoManager::PlayerTrophies() {
    auto save = SaveModule();
    // Read from the save on each call, so a draw uses the trophies saved at that moment.
    return save ? LevelSaveData::Read(save->LevelSaveData()).GainTrophiesCount : 0;
}

// Gives a decoded copy; changes to it reach the save only through Write. Inside the class this
// function hides the type of the same name, hence the game:: in front of the type.
game::OpponentsConfig LevelInfoManager::OpponentsConfig() {
    auto save = SaveModule();
    return save ? game::OpponentsConfig::Read(save->OpponentsConfig()) : game::OpponentsConfig{};
}

std::vector<int> LevelInfoManager::GetRandomOpponents(int count, const std::vector<int>* excludePool) {
    const game::OpponentsConfig field = OpponentsConfig();
    return GetRandomOpponents(field, count, excludePool, PlayerTrophies(), DrawRandom());
}

std::vector<OpponentData> LevelInfoManager::GetLevelOpponent(int levelIndex, std::vector<int>& opponentKeys) {
    game::OpponentsConfig field = OpponentsConfig();
    bool renewed = false;
    std::vector<OpponentData*> riders =
        GetLevelOpponent(field, levelIndex, opponentKeys, PlayerTrophies(), DrawRandom(), renewed);
    // The new keys and the cleared mark exist only in the local field so far. Without writing them
    // back, the next call would read the old mark again and draw different riders for the same
    // level.
    if (renewed) {
        if (auto save = SaveModule()) {
            field.Write(save->OpponentsConfig());
            save->Save();
        }
    }
    // The pointers refer to the local field, which ends with this function, so the records are
    // copied out.
    std::vector<OpponentData> result;
    for (const OpponentData* rider : riders) {
        result.push_back(*rider);
    }
    return result;
}

void LevelInfoManager::UpdateOpponentConfig(int levelIndex) {
    auto save = SaveModule();
    if (!save) {
        return;
    }
    game::OpponentsConfig field = game::OpponentsConfig::Read(save->OpponentsConfig());
    UpdateOpponentConfig(field, levelIndex);
    field.Write(save->OpponentsConfig());
}

// A skipped key leaves no gap, so positions in the result can differ from those in the keys; a
// repeated key gives its record twice.
std::vector<OpponentData> LevelInfoManager::GetOpponentData(const std::vector<int>& opponentsKey) {
    game::OpponentsConfig field = OpponentsConfig();
    std::vector<OpponentData> result;
    for (int key : opponentsKey) {
        if (const OpponentData* rider = field.Find(key)) {
            result.push_back(*rider);
        }
    }
    return result;
}

std::optional<OpponentData> LevelInfoManager::GetSignalOpponentData(int key) {
    game::OpponentsConfig field = OpponentsConfig();
    if (const OpponentData* rider = field.Find(key)) {
        return *rider;
    }
    return std::nullopt;
}

int LevelInfoManager::ParseInt(const std::string& text) {
    int value = 0;
    return base::TryParseInt(text, value) ? value : 0;
}

void LevelInfoManager::SetEnterDress(int index) {
    EnterDressScene = true;
    SelectIndex = index;
}

void LevelInfoManager::Reset() {
    EnterDressScene = false;
    SelectIndex = 0;
}

void LevelInfoManager::InitSkillDebug() {
    DebugSkill = false;
    // Emptied before the zeros go in, so a value set earlier for a skill outside this list does
    // not remain.
    DebugSkillDataMap.clear();
    for (RoleSkillType type : {RoleSkillType::Style, RoleSkillType::Coin, RoleSkillType::Energy, RoleSkillType::Xp,
                               RoleSkillType::Jump, RoleSkillType::Speed, RoleSkillType::Stamina}) {
        DebugSkillDataMap[type] = 0;
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::LevelInfoManager)
