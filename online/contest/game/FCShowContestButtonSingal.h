#pragma once
// FCShowContestButtonSingal: raised with true when the contest's intro popup closes and with false
// when the player asks to be forgotten; the map's contest control flies its button in or hides it.
// Bound by the fashion-contest module.

#include "runtime/inject/Signal.h"

namespace online {

class FCShowContestButtonSingal : public inject::Signal<bool> {};

} // namespace online
