#pragma once
// UpdateRvStatusSignal: raised when the rewarded-video unlocks change; the rewarded-video buttons
// refresh on it. The game context binds it as a singleton of that context only, which owns the one
// instance; the row is the game's (UpdateRvStatusSignal.cpp fills the context's slot for it).

#include "runtime/inject/Signal.h"

namespace game {

class UpdateRvStatusSignal : public inject::Signal<> {};

} // namespace game
