/*
 * Picks a bag upgrade's currency, testing gems before coins, so gems win.
 */
#include "game/training/BagData.h"

namespace game {

std::string BagData::CurrencyType() const {
    if (GemsCost >= 1) {
        return "Gem";
    }
    if (CoinCost >= 1) {
        return "Coin";
    }
    return {};
}

} // namespace game
