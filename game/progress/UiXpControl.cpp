/*
 * Holds the level-up signal in per-world state, so raisers and listeners need no bar instance to
 * meet.
 */
#include "game/progress/UiXpControl.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct XpSignals {
    inject::Signal<int> levelUp;
};
} // namespace

inject::Signal<int>& UiXpControl::LevelUpSignal() {
    return studio::detail::World<XpSignals>().levelUp;
}

} // namespace game
