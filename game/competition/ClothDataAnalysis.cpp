/*
 * Draws the clothing demands of a competition from the item catalogue, dresses opponents to suit
 * them, and adds up style values. CreateDemand calls RandomDemand until it has enough distinct
 * demands; each remembers the item it was made from, and CreateOpponentPairData later puts those
 * items on the girl and the horse through CreateFitClothes. The level table is shared state that
 * GetAvailableClothes rebuilds on each call. Overloads without a random source seed their own from
 * the engine and forward to the ones that take it.
 */
#include "game/competition/ClothDataAnalysis.h"

#include "game/competition/DressageCompetitionGLDData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/Format.h"
#include "runtime/base/Random.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

namespace {

// A draw that keeps failing means the catalogue cannot give the demand; the list stops short
// instead of drawing for ever.
constexpr int kMaxDrawsPerDemand = 200;

// Even odds: the lower half of the range 0 to 2 is false, the upper half true.
bool Coin(base::Random& random) {
    return random.Range(0.0f, 2.0f) >= 1.0f;
}

// Inclusive on both ends; an inverted range gives its lower bound.
int RangeInclusive(base::Random& random, int min, int max) {
    // The generator leaves out its upper integer bound, hence the + 1: a range of 2 to 4 is asked
    // for as (2, 5).
    return max <= min ? min : random.Range(min, max + 1);
}

// Gives one call its own generator. Code that needs repeatable results passes a generator with a
// known seed to the other overload instead.
base::Random EngineSeeded() {
    return base::Random(engine::Random::Range(0, 0x7fffffff));
}

// RandomDemand reads entry 0 of the tag list as the colour label and entry 1 as the style label.
// An empty entry counts as no label.
bool HasLabel(const ClothesData& item, std::size_t index) {
    return item.tagList.size() > index && !item.tagList[index].empty();
}

} // namespace

void ClothDataAnalysis::Init() {}

// The types a demand can be drawn from. CreateDemand uses each type at most once, so these seven
// entries also cap a competition at seven demands.
const std::vector<ClothesType>& ClothDataAnalysis::m_randomPool() {
    static const std::vector<ClothesType> pool = {ClothesType::HeadGear, ClothesType::Tops,   ClothesType::Pants,
                                                  ClothesType::Shoes,    ClothesType::Saddle, ClothesType::Bridle,
                                                  ClothesType::LegWarmers};
    return pool;
}

// The types whose style counts, both for worn outfits and for the range of a level: the pool above
// plus Hair and HorseTail.
const std::vector<ClothesType>& ClothDataAnalysis::m_StyleType() {
    static const std::vector<ClothesType> types = {
        ClothesType::Hair,   ClothesType::HeadGear, ClothesType::Tops,       ClothesType::Pants,    ClothesType::Shoes,
        ClothesType::Saddle, ClothesType::Bridle,   ClothesType::LegWarmers, ClothesType::HorseTail};
    return types;
}

int ClothDataAnalysis::PlayerLevel() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->level() : 1;
}

void ClothDataAnalysis::BuildLevels() {
    // Cleared first, because appending to the old lists would enter each item again on every call.
    AllClothesLevelsDic.clear();
    for (const ClothesDataPtr& item : GameAssetsControl::allCloth()) {
        if (item && item->showStatus == 1) {
            AllClothesLevelsDic[item->level][item->type].push_back(item);
        }
    }
}

std::vector<ClothesDataPtr> ClothDataAnalysis::GetAvailableClothes(int level) {
    BuildLevels();
    std::vector<ClothesDataPtr> available;
    for (const auto& [itemLevel, byType] : AllClothesLevelsDic) {
        // Stopping here, rather than skipping, relies on the levels being walked in ascending
        // order.
        if (itemLevel > level) {
            break;
        }
        // Items are gathered by level, then in pool order, so the same seed and catalogue pick the
        // same item.
        for (ClothesType type : m_randomPool()) {
            auto it = byType.find(type);
            if (it != byType.end()) {
                available.insert(available.end(), it->second.begin(), it->second.end());
            }
        }
    }
    return available;
}

// Draws one item and turns some of its properties into a demand, so at least that item can meet
// it. Returns nothing when no item is available or the drawn one has too few properties; the
// reason goes to failure, which may be null. clothType is set as soon as an item is drawn, even if
// the draw then fails.
std::optional<LabelDemandStruct> ClothDataAnalysis::RandomDemand(int level, int conditions, ClothesType& clothType,
                                                                 base::Random& random, std::string* failure) {
    const std::vector<ClothesDataPtr> available = GetAvailableClothes(level);
    if (available.empty()) {
        if (failure != nullptr) {
            *failure = base::Format("no item up to level {0}", level);
        }
        return std::nullopt;
    }
    const ClothesData& item = *available[static_cast<std::size_t>(random.Range(0, static_cast<int>(available.size())))];
    clothType = item.type;
    LabelDemandStruct demand;
    demand.BestFitCloth = item.id;
    // A single condition is always a label; more may name the type too.
    const int possible = (conditions != 1 ? 1 : 0) + (HasLabel(item, 0) ? 1 : 0) + (HasLabel(item, 1) ? 1 : 0);
    // This test also lets the loop below end: asking for more conditions than the item offers
    // would leave it spinning. With 3 conditions and only a colour label, possible is 2 and the
    // draw fails.
    if (possible < conditions) {
        if (failure != nullptr) {
            *failure = base::Format("[{0}] gives {1} of {2} conditions", item.id, possible, conditions);
        }
        return std::nullopt;
    }
    int added = 0;
    // Passes repeat until the exact count is reached, each unused property getting a coin toss per
    // pass. Order matters: with one condition and both labels present, a pass takes colour with
    // 1/2 and style with 1/4, so colour wins two times in three.
    while (added < conditions) {
        if (conditions != 1 && demand.ClothesType == ClothesType::None && Coin(random)) {
            demand.ClothesType = item.type;
            ++added;
        }
        // Checked after each property so that one pass cannot add more conditions than asked for.
        if (added >= conditions) {
            break;
        }
        if (demand.colorLabels.empty() && HasLabel(item, 0) && Coin(random)) {
            demand.colorLabels.push_back(item.tagList[0]);
            ++added;
        }
        if (added >= conditions) {
            break;
        }
        if (demand.styleLabels.empty() && HasLabel(item, 1) && Coin(random)) {
            demand.styleLabels.push_back(item.tagList[1]);
            ++added;
        }
    }
    // A demand that names no type may be met by its labels on any type.
    if (demand.ClothesType == ClothesType::None) {
        demand.Target = LabelDemandStruct::TargetType::Any;
    }
    return demand;
}

bool ClothDataAnalysis::ContainSameDemand(const std::vector<LabelDemandStruct>& demands,
                                          const LabelDemandStruct& demand) {
    return std::any_of(demands.begin(), demands.end(),
                       [&demand](const LabelDemandStruct& existing) { return existing.IsSimilar(demand); });
}

// Makes a random number of demands within the league's bounds. No two come from items of the same
// type, and none is similar to an earlier one. The list can be shorter than the number drawn when
// the catalogue runs out of distinct demands.
std::vector<LabelDemandStruct> ClothDataAnalysis::CreateDemand(int level, const RequirementLeague& league,
                                                               base::Random& random) {
    const int count = RangeInclusive(random, league.RequirementMin, league.RequirementMax);
    engine::Debug::Log(base::Format("League requirement[{0}-{1}],parameters[{2}-{3}]", league.RequirementMin,
                                    league.RequirementMax, league.ParametersMin, league.ParametersMax));
    std::vector<LabelDemandStruct> demands;
    if (count <= 0) {
        return demands;
    }
    // Tested once up front, as otherwise up to 200 draws would be spent that could only fail.
    if (GetAvailableClothes(level).empty()) {
        engine::Debug::LogError(base::Format(
            "ClothDataAnalysis->CreateDemand: no clothes up to level {0}; the competition asks for nothing", level));
        return demands;
    }
    std::vector<ClothesType> usedTypes;
    for (int i = 0; i < count; ++i) {
        // Drawn once and kept over all retries, so a hard count is not swapped for an easier one.
        const int conditions = RangeInclusive(random, league.ParametersMin, league.ParametersMax);
        std::optional<LabelDemandStruct> drawn;
        ClothesType type = ClothesType::None;
        for (int attempt = 0; attempt < kMaxDrawsPerDemand && !drawn; ++attempt) {
            std::string failure;
            std::optional<LabelDemandStruct> demand = RandomDemand(level, conditions, type, random, &failure);
            if (!demand) {
                engine::Debug::Log("-----create error demand----\n" + failure);
                continue;
            }
            // The type of the drawn item counts as used even when the demand does not name it, so
            // the best-fitting items never compete for the same place on an outfit.
            if (std::find(usedTypes.begin(), usedTypes.end(), type) != usedTypes.end() ||
                ContainSameDemand(demands, *demand)) {
                continue;
            }
            drawn = std::move(demand);
        }
        if (!drawn) {
            engine::Debug::LogError(base::Format(
                "ClothDataAnalysis->CreateDemand: level {0} gives only {1} of {2} distinct demands of {3} conditions",
                level, demands.size(), count, conditions));
            // Ends the whole list, not just this entry; the demands found so far are kept.
            break;
        }
        // The loop stops at the accepted draw, so type still holds that draw's item type.
        usedTypes.push_back(type);
        ClothesDataPtr item = GameAssetsControl::getClothData(drawn->BestFitCloth);
        engine::Debug::Log(base::Format("{0} level {1}: {2}", drawn->BestFitCloth, item ? item->level : 0,
                                        drawn->ToString()));
        demands.push_back(std::move(*drawn));
    }
    return demands;
}

std::vector<LabelDemandStruct> ClothDataAnalysis::CreateDemand(int level, const RequirementLeague& league) {
    base::Random random = EngineSeeded();
    return CreateDemand(level, league, random);
}

// Maps each type to the item its demand was made from. Ids the catalogue does not know are left
// out, and of two demands with the same type the later one wins.
std::map<ClothesType, std::string> ClothDataAnalysis::DemandToCloth(const std::vector<LabelDemandStruct>& demands) {
    std::map<ClothesType, std::string> fit;
    for (const LabelDemandStruct& demand : demands) {
        if (demand.BestFitCloth.empty()) {
            continue;
        }
        if (ClothesDataPtr item = GameAssetsControl::getClothData(demand.BestFitCloth)) {
            fit[item->type] = item->id;
        }
    }
    return fit;
}

// Picks at most one item for each type, in the order given: the demanded item if there is one,
// else a random item the role may wear at the player's level. A type with no candidate is left
// out, so the result can be shorter than types.
std::vector<std::string> ClothDataAnalysis::CreateFitClothes(const std::vector<ClothesType>& types,
                                                             const std::string& roleKey,
                                                             const std::vector<LabelDemandStruct>& demands,
                                                             base::Random& random) {
    const std::map<ClothesType, std::string> fit = DemandToCloth(demands);
    const int playerLevel = PlayerLevel();
    // Items of packs not yet on the device cannot be shown; without a pack record every level counts.
    const GameAssetsControl* assets = GameAssetsControl::Instance();
    // Null means no filter on packs; otherwise an item's level must be in the record to be picked.
    const std::vector<int>* prepared =
        assets != nullptr && !assets->downloadRecordList().empty() ? &assets->downloadRecordList() : nullptr;
    std::vector<std::string> worn;
    for (ClothesType type : types) {
        // A demanded item is worn as it is; the tests on role, level and pack below apply only to
        // the random picks.
        if (auto it = fit.find(type); it != fit.end()) {
            worn.push_back(it->second);
            continue;
        }
        auto byType = GameAssetsControl::clothDic().find(type);
        if (byType == GameAssetsControl::clothDic().end()) {
            continue;
        }
        std::vector<const ClothesData*> candidates;
        for (const ClothesDataPtr& item : byType->second) {
            if (item->showStatus < 0 || item->level > playerLevel ||
                std::find(item->roleList.begin(), item->roleList.end(), roleKey) == item->roleList.end()) {
                continue;
            }
            if (prepared != nullptr && std::find(prepared->begin(), prepared->end(), item->level) == prepared->end()) {
                continue;
            }
            candidates.push_back(item.get());
        }
        if (!candidates.empty()) {
            worn.push_back(candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))]->id);
        }
    }
    return worn;
}

// Builds an outfit from a fixed body set and fitted items. A role type other than these two gets
// only its type set and no clothes, since the list of types stays empty.
RoleData ClothDataAnalysis::CreateOpponentData(RoleType roleType, const std::vector<LabelDemandStruct>& demands,
                                               base::Random& random) {
    RoleData role;
    role.roleType = roleType;
    std::vector<ClothesType> types;
    std::string roleKey = ClothesDefine::girl;
    if (roleType == RoleType::Horse_0) {
        types = {ClothesType::HorseGender, ClothesType::Eyeball, ClothesType::Tooth, ClothesType::Bridle,
                 ClothesType::Saddle};
        if (Coin(random)) {
            types.push_back(ClothesType::LegWarmers);
        }
        // One number serves body, tail and hair so that they match: k = 2 gives horse_body_002,
        // horse_tail_001_002 and horse_hair_001_002.
        const int k = RangeInclusive(random, 1, 4);
        role.curCloths = {base::Format("horse_body_00{0}", k), base::Format("horse_tail_001_00{0}", k),
                          base::Format("horse_hair_001_00{0}", k)};
        role.basicTemplate = "horse_player";
        roleKey = ClothesDefine::horse;
    } else if (roleType == RoleType::Girl_0) {
        types = {ClothesType::Eyeball, ClothesType::Eyebrow, ClothesType::Eyelash, ClothesType::Tongue,
                 ClothesType::Tooth,   ClothesType::Hair,    ClothesType::Tops,    ClothesType::Pants,
                 ClothesType::Shoes};
        if (Coin(random)) {
            types.push_back(ClothesType::HeadGear);
        }
        role.basicTemplate = "girl_player";
        // Head and body share the number for the same reason as on the horse.
        const int k = RangeInclusive(random, 1, 4);
        role.curCloths = {base::Format("girl_head_00{0}", k), base::Format("girl_body_00{0}", k)};
    }
    std::vector<std::string> fit = CreateFitClothes(types, roleKey, demands, random);
    role.curCloths.insert(role.curCloths.end(), fit.begin(), fit.end());
    return role;
}

std::vector<RoleData> ClothDataAnalysis::CreateOpponentPairData(const std::vector<LabelDemandStruct>& demands,
                                                                base::Random& random) {
    std::vector<RoleData> pair;
    // The girl is always first and the horse second. Both draw from the same generator, so
    // swapping the calls would change the outfits a seed gives.
    pair.push_back(CreateOpponentData(RoleType::Girl_0, demands, random));
    pair.push_back(CreateOpponentData(RoleType::Horse_0, demands, random));
    return pair;
}

std::vector<RoleData> ClothDataAnalysis::CreateOpponentPairData(const std::vector<LabelDemandStruct>& demands) {
    base::Random random = EngineSeeded();
    return CreateOpponentPairData(demands, random);
}

bool ClothDataAnalysis::HaveGemItem(const std::vector<RoleData>& roles) {
    for (const RoleData& role : roles) {
        for (const std::string& id : role.curCloths) {
            ClothesDataPtr item = GameAssetsControl::getClothData(id);
            // One of three marks is enough: a diamond price, show status 2 or a special offer tag.
            // Unknown ids are passed over.
            if (item && (item->diamond > 0 || item->showStatus == 2 || !item->specialOfferTag.empty())) {
                return true;
            }
        }
    }
    return false;
}

// Adds the style of each worn item whose type is in m_StyleType. Ids the catalogue does not know
// add nothing, and an id listed twice counts twice.
int ClothDataAnalysis::GetStyleByClothes(const std::vector<RoleData>& roles) {
    int total = 0;
    for (const RoleData& role : roles) {
        for (const std::string& id : role.curCloths) {
            ClothesDataPtr item = GameAssetsControl::getClothData(id);
            if (!item || std::find(m_StyleType().begin(), m_StyleType().end(), item->type) == m_StyleType().end()) {
                continue;
            }
            engine::Debug::Log(base::Format("{0}: {1}", item->id, item->style));
            total += item->style;
        }
    }
    engine::Debug::Log(base::Format("Total:{0}", total));
    return total;
}

// Finds the items with the lowest and highest style of a type among those with show status 1 up to
// the level. Fewer than three such items give nothing.
std::optional<std::pair<ClothesDataPtr, ClothesDataPtr>> ClothDataAnalysis::GetTypeMarginCloth(ClothesType type,
                                                                                               int level) {
    std::vector<ClothesDataPtr> items;
    auto it = GameAssetsControl::clothDic().find(type);
    if (it != GameAssetsControl::clothDic().end()) {
        for (const ClothesDataPtr& item : it->second) {
            if (item->showStatus == 1 && item->level <= level) {
                items.push_back(item);
            }
        }
    }
    if (items.size() < 3) {
        return std::nullopt;
    }
    // Being stable, the sort settles ties by catalogue order: styles 5, 9, 2, 9 give the item with
    // 2 and the later of the two with 9.
    std::stable_sort(items.begin(), items.end(),
                     [](const ClothesDataPtr& a, const ClothesDataPtr& b) { return a->style < b->style; });
    return std::make_pair(items.front(), items.back());
}

std::pair<int, int> ClothDataAnalysis::GetCurLevelStyleRange(int level) {
    std::pair<int, int> range{0, 0};
    for (ClothesType type : m_StyleType()) {
        // A type without margins adds to neither end. If only Tops (2 to 9) and Shoes (3 to 7)
        // have them, the range is 5 to 16.
        if (auto margin = GetTypeMarginCloth(type, level)) {
            range.first += margin->first->style;
            range.second += margin->second->style;
        }
    }
    engine::Debug::Log(base::Format("Level {0} style range {1}-{2}", level, range.first, range.second));
    return range;
}

} // namespace game
