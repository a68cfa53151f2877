#pragma once
// The training scenes' way of bringing their choice buttons back: all hidden, then each shown in
// turn, scaling up from nothing; and the short touch hold while their bars hide.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <vector>

namespace game {

// Runs as a nested routine of its host; a button gone meanwhile is skipped.
engine::Routine PopInButtons(std::vector<engine::Ref<engine::GameObject>> buttons);

// While the top and bottom bars go away, touch is off for half a second; showing them holds nothing.
engine::Routine HoldTouchWhileBarsHide(bool shown);

} // namespace game
