/*
 * Hands out the signal from per-world storage, so sender and listeners meet on one instance.
 */
#include "game/progress/profile/UpdateRoleTextureSingal.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

UpdateRoleTextureSingal& UpdateRoleTextureSingal::Current() {
    return studio::detail::World<UpdateRoleTextureSingal>();
}

} // namespace game
