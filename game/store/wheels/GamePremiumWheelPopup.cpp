#include "game/store/wheels/GamePremiumWheelPopup.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct PremiumWheelState {
    bool isZGroupOpen = false;
};
} // namespace

bool GamePremiumWheelPopup::isZGroupOpen() {
    return studio::detail::World<PremiumWheelState>().isZGroupOpen;
}

void GamePremiumWheelPopup::set_isZGroupOpen(bool open) {
    studio::detail::World<PremiumWheelState>().isZGroupOpen = open;
}

} // namespace game

HF_REGISTER_COMPONENT(game::GamePremiumWheelPopup)
