#pragma once
// UiXpControl: the heads-up experience bar. Its class-wide level-up signal carries the player's new
// level on every level-up; features that open with a level (A/B tests, unlocks) listen to it.

#include "runtime/inject/Signal.h"

namespace game {

class UiXpControl {
public:
    // Raised with the new level on each level-up; kept for the running engine's world.
    static inject::Signal<int>& LevelUpSignal();
};

} // namespace game
