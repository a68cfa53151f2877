#pragma once
// HelpShiftButton: the help button on the game's popups. A press opens the support question list
// and reports the popup it sits in; offline it shows the no-internet popup instead. A component on
// the button object; owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace game {

class HelpShiftButton : public engine::MonoBehaviour {
    HF_COMPONENT(HelpShiftButton, "platform::HelpShiftButton")
public:
    static constexpr const char* kDefaultPopupName = "default";

    void OnClick();
    // The popup's analytics name, else its popup key; "default" outside any popup.
    std::string PopupName() const;
};

} // namespace game
