#pragma once
// GameBuyGemDressSignal: a cloth was bought for gems outside the dress scene's own buttons (an
// outfit offer in the store); carries the cloth's id. The dress scene's item buttons refresh on
// it. Bound in the game context, which owns the one instance.

#include "runtime/inject/Signal.h"

#include <string>

namespace game {

class GameBuyGemDressSignal : public inject::Signal<std::string> {};

} // namespace game
