#pragma once
// StoreRewardType: the store's currency kinds, as the store's reward views and a reward bundle that
// holds one currency only name them. The numbers are the store's own and never change.

namespace game {

enum class StoreRewardType {
    None = 0,
    Diamond = 1,
    energy = 2,
    Coin = 3,
};

} // namespace game
