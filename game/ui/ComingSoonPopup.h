#pragma once
// ComingSoonPopup: tells the player that a feature is not there yet (template
// "Popup/ComingSoonPopup", a message and a close button). Owned by the engine; it lives on the game's
// popup stack.

#include "game/ui/ComPopupBase.h"

namespace game {

class ComingSoonPopup : public ComPopupBase {
    HF_COMPONENT(ComingSoonPopup, "game::ComingSoonPopup")
public:
    static constexpr const char* kTemplatePath = "Popup/ComingSoonPopup";

    ComingSoonPopup() = default;
    ComingSoonPopup(const ComingSoonPopup& other) = default;

    // Opens it (hide type HideAll); none (logged) without a template.
    static ComingSoonPopup* Create();
};

} // namespace game
