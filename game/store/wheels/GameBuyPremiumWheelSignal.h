#pragma once
// GameBuyPremiumWheelSignal: a premium wheel spin was bought and granted; an open premium wheel
// popup spins to the result it rolled. Bound in the game context, which owns the one instance.

#include "runtime/inject/Signal.h"

namespace game {

class GameBuyPremiumWheelSignal : public inject::Signal<> {};

} // namespace game
