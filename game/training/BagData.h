#pragma once
// BagData: one level of the free ride's saddle bag (section "Saddle bag" of the design table
// "upgraded"): its slots, the stack size of a slot and the price of the upgrade from this level.
// A plain value read by FreeRideGLDData.

#include <string>

namespace game {

struct BagData {
    int BagLevel = 0;
    int Slots = 0;
    int GemsCost = 0;
    int CoinCost = 0;
    int Aggregated = 0;

    bool CanUpgrade() const { return GemsCost >= 1 || CoinCost > 0; }
    // "Gem" when priced in gems (also when both prices are set), else "Coin" when priced in coins,
    // else empty.
    std::string CurrencyType() const;
    int Cost() const { return GemsCost >= 1 ? GemsCost : CoinCost; }
};

} // namespace game
