#pragma once
// GameSpinWheelPopupControl: the daily spin wheel popup (template "SpinWheelPopup", shipped in an
// on-demand level pack): one free spin per wheel cycle. Owned by the engine; it lives on the game's
// popup stack.

#include "game/ui/ComPopupBase.h"

namespace game {

class GameSpinWheelPopupControl : public ComPopupBase {
    HF_COMPONENT(GameSpinWheelPopupControl, "game::GameSpinWheelPopupControl")
public:
    // The popup's template name, which is also its popup key.
    static constexpr const char* kTemplateName = "SpinWheelPopup";

    GameSpinWheelPopupControl() = default;
    GameSpinWheelPopupControl(const GameSpinWheelPopupControl& other) : ComPopupBase(other) {}
};

} // namespace game
