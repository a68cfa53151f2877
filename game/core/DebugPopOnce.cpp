/*
 * Returns the flag by reference, so callers change the stored value itself.
 */
#include "game/core/DebugPopOnce.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

bool& DebugPopOnce::Pending() {
    return studio::detail::World<DebugPopOnce>().pending;
}

} // namespace game
