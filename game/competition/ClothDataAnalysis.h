#pragma once
// ClothDataAnalysis: the competitions' analysis of the clothing catalogue: the outfit demands of a
// dressage competition, each drawn from one real item the player could own at their level; the
// outfit of the duel's simulated opponent, dressed to fit those demands; whether an outfit holds a
// paid item. One lazy singleton (SingletonTool) that the game's start creates early; it reads the
// catalogue of GameAssetsControl on every call, so a reloaded catalogue is seen at once. Main
// thread only; the instance lives as long as the engine's world.

#include "game/core/ClothesData.h"
#include "game/core/SingletonTool.h"
#include "game/competition/LabelDemandStruct.h"
#include "game/ui/RoleData.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace base {
class Random;
}

namespace game {

struct RequirementLeague;

class ClothDataAnalysis : public SingletonTool<ClothDataAnalysis> {
public:
    void Init() override;

    // Demands are drawn from these types, in this order.
    static const std::vector<ClothesType>& m_randomPool();
    // The types whose items count for style.
    static const std::vector<ClothesType>& m_StyleType();

    // The demands of one competition: RequirementMin..RequirementMax demands of
    // ParametersMin..ParametersMax conditions each, every one from an item of a type no other
    // demand of the list came from, and none similar to an earlier one. Empty for a count of 0,
    // and (logged) when the catalogue cannot give that many distinct demands.
    std::vector<LabelDemandStruct> CreateDemand(int level, const RequirementLeague& league, base::Random& random);
    std::vector<LabelDemandStruct> CreateDemand(int level, const RequirementLeague& league);
    // One demand of `conditions` conditions from a random available item; the item's type goes to
    // `clothType`. Empty when no item is available or the item lacks a label a condition needs.
    std::optional<LabelDemandStruct> RandomDemand(int level, int conditions, ClothesType& clothType,
                                                  base::Random& random, std::string* failure = nullptr);
    static bool ContainSameDemand(const std::vector<LabelDemandStruct>& demands, const LabelDemandStruct& demand);
    // Items shown in the catalogue (showStatus 1) of the demand types up to the level.
    std::vector<ClothesDataPtr> GetAvailableClothes(int level);

    // The duel opponent: a girl and a horse, dressed for the demands.
    std::vector<RoleData> CreateOpponentPairData(const std::vector<LabelDemandStruct>& demands, base::Random& random);
    std::vector<RoleData> CreateOpponentPairData(const std::vector<LabelDemandStruct>& demands);
    RoleData CreateOpponentData(RoleType roleType, const std::vector<LabelDemandStruct>& demands,
                                base::Random& random);
    // One item id per type: the demand's best fit where one names that type, else a random item the
    // player could wear (shown, up to the player's level, for the role, of a prepared level pack);
    // a type without any is left out.
    std::vector<std::string> CreateFitClothes(const std::vector<ClothesType>& types, const std::string& roleKey,
                                              const std::vector<LabelDemandStruct>& demands, base::Random& random);
    // Each demand's best-fit item under its type (a later demand of a type wins); unknown ids skipped.
    static std::map<ClothesType, std::string> DemandToCloth(const std::vector<LabelDemandStruct>& demands);

    // Whether any worn item is paid: a gem price, a premium item (showStatus 2) or an offer's item.
    // An id the catalogue does not know counts as free.
    static bool HaveGemItem(const std::vector<RoleData>& roles);
    // The style of the worn items of the style types.
    static int GetStyleByClothes(const std::vector<RoleData>& roles);
    // The lowest and highest style item of a type up to the level; none with fewer than 3 items.
    static std::optional<std::pair<ClothesDataPtr, ClothesDataPtr>> GetTypeMarginCloth(ClothesType type, int level);
    static std::pair<int, int> GetCurLevelStyleRange(int level);

    // level -> type -> shown items, as of the last GetAvailableClothes.
    std::map<int, std::map<ClothesType, std::vector<ClothesDataPtr>>> AllClothesLevelsDic;

private:
    void BuildLevels();
    static int PlayerLevel();
};

} // namespace game
