#pragma once
// ComPopupBase: the base of the game's popups on the popup stack: the popup's template path and how
// it hid the popups below it. Close takes it off the stack (the popups below show again) and
// destroys its object. Owned by the engine; the popup manager keeps a Ref to each open popup.

#include "game/ui/PrePopHideType.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace game {

class ComPopupBase : public engine::MonoBehaviour {
    HF_COMPONENT(ComPopupBase, "game::ComPopupBase")
public:
    ComPopupBase() = default;
    ComPopupBase(const ComPopupBase& other) : engine::MonoBehaviour(other) {}

    const std::string& popupName() const { return _popupName; }
    PrePopHideType hideType() const { return _hideType; }
    void Close();

    // Opened by the game itself rather than by the player (the popup analytics tell them apart).
    bool IsAutoOpen = false;

private:
    friend class ComPopupManager;
    std::string _popupName;
    PrePopHideType _hideType = PrePopHideType::HideAll;
};

} // namespace game
