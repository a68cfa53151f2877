#pragma once
// CompetitionDemand: one dressage competition on offer: its league, rest time after riding it, entry
// price, medal reward, title key and outfit demands. The tournament's save holds the week's three;
// the design table's groups hold one template per league row (Clone makes an offer from one).

#include "game/competition/LabelDemandStruct.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

struct CompetitionDemand {
    // 1-based league row of the competition's group.
    int LeagueIndex = 0;
    // Rest in minutes after the competition was ridden.
    int CoolDownTime = 0;
    // Entry price in coins, taken when GemCost is below 1.
    int CoinCost = 0;
    // Entry price in gems when 1 or more.
    int GemCost = 0;
    // Medals for a win.
    int RewardCount = 0;
    // Title key; the shown name is "txt_dressage_Name_{0}" of it.
    std::string TitleName;
    std::vector<LabelDemandStruct> DemandPool;

    // The entry is paid in gems (GemCost 1 or more), else in coins.
    bool PaysInGems() const { return GemCost >= 1; }
    // The price in its currency.
    int EntryCost() const { return PaysInGems() ? GemCost : CoinCost; }
    // "Gem" or "Coin".
    const char* EntryCurrency() const { return PaysInGems() ? "Gem" : "Coin"; }

    // The five numbers only; title and demands empty (each offer gets a new demand list).
    CompetitionDemand Clone() const;
    // Everything, title and demands included.
    CompetitionDemand AllClone() const { return *this; }

    HF_JSON_FIELDS(CompetitionDemand, LeagueIndex, CoolDownTime, CoinCost, GemCost, RewardCount, TitleName,
                   DemandPool)
};

} // namespace game
