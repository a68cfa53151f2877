#pragma once
// ComDialogPopup: the story dialog popup. ShowDialog opens it on the game's popup stack for one
// dialog asset; while it is open it is the class-wide current dialog (curDialogPop), which the
// story driver and the scenes wait on. A choice the player picks is raised on the class-wide
// selectChoiceEvent with its action text. Owned by the engine; the current dialog is kept by Ref for
// the running engine's world.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"

#include <string>

namespace game {

// One choice of a dialog line; its action names what the choice leads to ("Dialog_75_1").
struct DialogChoice {
    std::string choiceAction;
};

class ComDialogPopup : public ComPopupBase {
    HF_COMPONENT(ComDialogPopup, "game::ComDialogPopup")
public:
    static constexpr const char* kTemplatePath = "UI/ComDialogPopup";

    ComDialogPopup() = default;
    ComDialogPopup(const ComDialogPopup& other) : ComPopupBase(other) {}

    // Opens the dialog and makes it the current one; none (logged) when there is no popup manager
    // or no dialog template. hideUI asks the scene's UI to hide first.
    static ComDialogPopup* ShowDialog(const std::string& dialogName, bool hideUI);
    // The open story dialog; none once it is closed (also while its object awaits destruction).
    static ComDialogPopup* curDialogPop();
    // Raised when the player picks a choice in any dialog.
    static base::Event<const DialogChoice&>& selectChoiceEvent();

    const std::string& dialogName() const { return m_DialogName; }
    bool hideUI() const { return m_HideUI; }
    // The player picked a choice: raised on selectChoiceEvent.
    void SelectChoice(const DialogChoice& choice);

    void OnDestroy() override;

private:
    std::string m_DialogName;
    bool m_HideUI = false;
};

} // namespace game
