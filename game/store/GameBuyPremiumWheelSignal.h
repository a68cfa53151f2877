#pragma once
// GameBuyPremiumWheelSignal: a premium wheel was paid for; an open premium wheel popup starts its
// spin. Dispatched by the purchase-done grants; bound by the game's start module.

#include "runtime/inject/Signal.h"

namespace game {

class GameBuyPremiumWheelSignal : public inject::Signal<> {};

} // namespace game
