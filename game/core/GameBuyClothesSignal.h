#pragma once
// GameBuyClothesSignal: clothes were bought in the store; carries the bought items. The scenes
// show or put on the new items. Bound in the game context, which owns the one instance.

#include "game/core/ClothesData.h"
#include "runtime/inject/Signal.h"

#include <vector>

namespace game {

class GameBuyClothesSignal : public inject::Signal<std::vector<ClothesData>> {};

} // namespace game
