/*
 * Keeps the popup's open flag in storage belonging to the engine world, so both static accessors
 * share one value that is false until set.
 */
#include "game/store/GamePremiumWheelPopup.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct ZGroupFlag {
    bool open = false;
};
} // namespace

bool GamePremiumWheelPopup::isZGroupOpen() { return studio::detail::World<ZGroupFlag>().open; }

void GamePremiumWheelPopup::set_isZGroupOpen(bool open) { studio::detail::World<ZGroupFlag>().open = open; }

} // namespace game

HF_REGISTER_COMPONENT(game::GamePremiumWheelPopup)
