#pragma once
// UpdateRvStatusSignal: raised when the rewarded-video unlocks change; the rewarded-video buttons
// refresh on it. Bound in the game context as a singleton, which owns the one instance.

#include "runtime/inject/Signal.h"

namespace game {

class UpdateRvStatusSignal : public inject::Signal<> {};

} // namespace game
