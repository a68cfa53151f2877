#pragma once
// StoreOpenType: the section the in-game store shows when it opens. The numbers are the store's
// own and never change.

namespace game {

enum class StoreOpenType {
    None = 0,
    Diamonds = 1,
    Energy = 2,
    Coins = 3,
    Gift = 4,
};

} // namespace game
