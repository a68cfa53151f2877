#pragma once
// RoadWait: the waits the scripted roads share: for a condition a player would see, bounded in game
// time, and for a scene to have settled after a switch. Stateless.

#include "runtime/engine/routines/Routine.h"

#include <functional>

namespace app {

// Waits, a tenth of a second at a time, until the condition holds or `seconds` of game time have
// passed; `held` says whether it held at the end.
engine::Routine WaitFor(std::function<bool()> condition, float seconds, bool* held);

// The scene of that name is the active one and no scene switch is under way.
bool SettledIn(const char* sceneName);

} // namespace app
