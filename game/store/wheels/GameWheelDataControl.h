#pragma once
// GameWheelDataControl: the spin wheels' data; a component on the start module's object, bound as a
// value in the game context. It names the premium wheel popup the game opens. The engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace game {

class GameWheelDataControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameWheelDataControl, "game::GameWheelDataControl")
public:
    // The template name of the premium wheel popup to open: the plain premium wheel while no wheel
    // sale of a festival runs.
    static std::string WheelPopupPath() { return "PremiumWheelPopup"; }
    // The path names one of the wheel popups (loaded from the asset bundles).
    static bool IsPopupPath(const std::string& path) { return path == WheelPopupPath(); }
};

} // namespace game
