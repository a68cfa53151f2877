// The game's base shows the wheels through these hooks (GameHooks.h).

#include "game/core/GameHooks.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "runtime/engine/core/GameObject.h"

#include <string>

namespace game {

namespace {

// These constants do their work by being constructed: each one puts its lambda into a hook, and
// nothing here reads them afterwards.
const base::Hook<std::string()>::Registrar kWheelHookSpinName{
    GameHooks::SpinWheelTemplateName, [] { return std::string(GameSpinWheelPopupControl::kTemplateName); }};

// The path is asked for at each call of the hook, not fixed at registration.
const base::Hook<std::string()>::Registrar kWheelHookPremiumName{
    GameHooks::PremiumWheelTemplateName, [] { return GameWheelDataControl::WheelPopupPath(); }};

const base::Hook<void(engine::GameObject&)>::Registrar kWheelHookStartPremium{
    GameHooks::StartPremiumWheel, [](engine::GameObject& shown) {
        // An object without a premium wheel component is left as it is.
        if (auto* popup = shown.GetComponent<GamePremiumWheelPopup>()) {
            popup->PlayAnimator();
        }
    }};

} // namespace

} // namespace game
