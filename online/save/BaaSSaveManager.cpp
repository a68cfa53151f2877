/*
 * Keeps one flag per engine world, starting as false, and lets the getter and the setter reach
 * that world's copy.
 */
#include "online/save/BaaSSaveManager.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct BaaSSaveManagerWorld {
    bool forgetMe = false;
};
} // namespace

bool BaaSSaveManager::IsForgetMe() {
    return studio::detail::World<BaaSSaveManagerWorld>().forgetMe;
}

void BaaSSaveManager::set_IsForgetMe(bool forget) {
    studio::detail::World<BaaSSaveManagerWorld>().forgetMe = forget;
}

} // namespace online
