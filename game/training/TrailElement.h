#pragma once
// TrailElement: one row of a trail's data in the design table "FreeRide": what a ride of that trail
// costs and pays for a player level, how many goods lie along it, how long it is and which goods
// kinds turn up how often. A plain value read by FreeRideGLDData.

#include "runtime/base/OrderedMap.h"

#include <string>
#include <utility>

namespace game {

struct TrailElement {
    int PlayerLevel = 0;
    int EnergyCost = 0;
    int XpReWard = 0;
    int TotalSlots = 0;
    int RunSecs = 0;
    // Goods names shown as the likely finds; empty hides the icon.
    std::string HighChange1;
    std::string HighChange2;
    std::string HighChange3;
    // Chance weight (cell / 100) per goods name, in the table's column order; empty cells left out.
    base::OrderedMap<std::string, float> GoodsChange;
    // (chance weight, amount) of an energy and of a coin pick-up.
    std::pair<float, int> EnergyChange{0.0f, 0};
    std::pair<float, int> CoinChange{0.0f, 0};

    // ("Energy", amount) or ("Coin", amount), drawn by the two weights from the engine's random
    // source; coins when both weights are 0.
    std::pair<std::string, int> GetEnergyOrCoin() const;
};

} // namespace game
