/*
 * Keeps the refill interval in per-world state instead of a static, so every caller in one engine
 * world shares one number.
 */
#include "game/progress/ComEnergyUpdateTool.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct RefillSetting {
    float seconds = 180.0f;
};
} // namespace

float ComEnergyUpdateTool::refillDuration() {
    return studio::detail::World<RefillSetting>().seconds;
}

void ComEnergyUpdateTool::set_refillDuration(float seconds) {
    studio::detail::World<RefillSetting>().seconds = seconds;
}

} // namespace game
