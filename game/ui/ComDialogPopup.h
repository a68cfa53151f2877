#pragma once
// ComDialogPopup: the story dialog popup (popup key "ComDialogPopup"). ShowDialog reads the dialog
// by name and opens the popup on the game's popup stack to play it; a tap on the popup moves the
// dialog on, and the popup closes itself after the last line. While it is open it is the class-wide
// current dialog (curDialogPop), which the story driver and the scenes wait on. A choice the player
// picks is raised on the class-wide selectChoiceEvent with its action text. Owned by the engine; the
// current dialog is kept by Ref for the running engine's world.

#include "game/ui/ComPopupBase.h"
#include "game/ui/DialogConfig.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace game {

class DialogTextControl;

// What a ComDialogPopup holds once it runs; a clone of its template starts without it.
struct ComDialogPopupHeld {
    std::string m_DialogName;
    bool m_HideUI = false;
};

class ComDialogPopup : public ComPopupBase,
                       private base::FreshOnCopyFields<ComDialogPopupHeld> {
    HF_COMPONENT(ComDialogPopup, "game::ComDialogPopup")
public:
    static constexpr const char* kTemplatePath = "ComDialogPopup";

    ComDialogPopup() = default;
    ComDialogPopup(const ComDialogPopup&) = default;

    // Opens the popup playing the dialog of that name and makes it the current one. hideUI hides the
    // popups below (HideAll), else they stay (NotHide). None (logged) for a refused name, a missing or
    // malformed dialog, no popup manager or no template; nothing is shown then.
    static ComDialogPopup* ShowDialog(const std::string& dialogName, bool hideUI = false);
    // The open story dialog; none once it is closed (also while its object awaits destruction).
    static ComDialogPopup* curDialogPop();
    // Raised when the player picks a choice in any dialog.
    static base::Event<const DialogChoice&>& selectChoiceEvent();

    // The line player inside the popup.
    engine::Ref<DialogTextControl> textControl;

    const std::string& dialogName() const { return m_DialogName; }
    bool hideUI() const { return m_HideUI; }
    // The player tapped the dialog.
    void OnTap();
    // Raises the choice on selectChoiceEvent (the line player does so for a picked choice).
    void SelectChoice(const DialogChoice& choice);

    void OnDestroy() override;
};

} // namespace game
