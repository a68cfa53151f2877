/*
 * Draws once over the summed weights: with 1 and 3, a draw below 1 gives energy, otherwise coins.
 */
#include "game/training/TrailElement.h"

#include "runtime/engine/core/Random.h"

namespace game {

std::pair<std::string, int> TrailElement::GetEnergyOrCoin() const {
    const float r = engine::Random::Range(0.0f, EnergyChange.first + CoinChange.first);
    if (r < EnergyChange.first) {
        return {"Energy", EnergyChange.second};
    }
    return {"Coin", CoinChange.second};
}

} // namespace game
