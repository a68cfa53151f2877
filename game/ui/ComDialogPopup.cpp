/*
 * Plays a story dialog in a popup and keeps track of the current one. ShowDialog loads the dialog,
 * opens the popup through ComPopupManager, records it as current and only then starts the line
 * player. Taps go through OnTap to the player; picked choices come back through SelectChoice to
 * the shared event, and the end of the dialog closes the popup.
 */
#include "game/ui/ComDialogPopup.h"

#include "game/ui/PopupTemplates.h"
#include "runtime/engine/ui/Image.h"

#include "game/ui/ComPopupManager.h"
#include "game/ui/DialogTextControl.h"
#include "game/ui/DialogUnit.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
// Shared by the dialog popups of one world. ComDialogPlane raises its choices on the same event,
// so a listener hears both kinds of dialog.
struct DialogState {
    engine::Ref<ComDialogPopup> current;
    base::Event<const DialogChoice&> selectChoiceEvent;
};
DialogState& State() {
    return studio::detail::World<DialogState>();
}
constexpr const char* kPopupCaller = "ComDialogPopup->ShowDialog";
} // namespace

ComDialogPopup* ComDialogPopup::ShowDialog(const std::string& dialogName, bool hideUI) {
    std::optional<DialogConfig> config = DialogConfig::Load(dialogName, kPopupCaller);
    // Checked before the popup is opened, so a dialog that cannot be loaded never hides the popups
    // below.
    if (!config) {
        return nullptr;
    }
    auto* popup = ComPopupManager::ShowPopupOf<ComDialogPopup>(
        kTemplatePath, hideUI ? PrePopHideType::HideAll : PrePopHideType::NotHide, kPopupCaller);
    if (popup == nullptr) {
        engine::Debug::LogError(std::string(kPopupCaller) + ": dialog [" + dialogName + "] not shown");
        return nullptr;
    }
    DialogTextControl* control = popup->textControl.get();
    // The popup is already open at this point, so it has to be closed again; the current dialog
    // has not been replaced yet and stays as it was.
    if (control == nullptr) {
        engine::Debug::LogError(std::string(kPopupCaller) + ": the popup has no dialog player");
        popup->Close();
        return nullptr;
    }
    popup->m_DialogName = dialogName;
    popup->m_HideUI = hideUI;
    // Set before Play, so code that runs while the dialog starts already finds it through
    // curDialogPop. A second dialog replaces the first here, and the first does not become current
    // again when the second goes.
    State().current = engine::Ref<ComDialogPopup>(popup);
    if (auto* tap = popup->GetComponent<engine::Button>()) {
        const engine::Ref<ComDialogPopup> self(popup);
        tap->onClick().AddListener([self] {
            if (ComDialogPopup* shown = self.get()) {
                shown->OnTap();
            }
        });
    }
    // Both callbacks go through the Ref, so a choice or an end that arrives after the popup is
    // gone is dropped.
    const engine::Ref<ComDialogPopup> self(popup);
    control->Play(
        std::move(*config),
        [self](const DialogChoice& choice) {
            if (ComDialogPopup* shown = self.get()) {
                shown->SelectChoice(choice);
            }
        },
        [self] {
            if (ComDialogPopup* shown = self.get(); shown != nullptr && !shown->IsDestroyPending()) {
                shown->Close();
            }
        });
    return popup;
}

ComDialogPopup* ComDialogPopup::curDialogPop() {
    ComDialogPopup* current = State().current.get();
    // A destroyed popup can still be reachable until OnDestroy clears the entry, so one awaiting
    // destruction counts as none.
    return current != nullptr && !current->IsDestroyPending() ? current : nullptr;
}

base::Event<const DialogChoice&>& ComDialogPopup::selectChoiceEvent() {
    return State().selectChoiceEvent;
}

void ComDialogPopup::OnTap() {
    if (DialogTextControl* control = textControl.get(); control != nullptr && !IsDestroyPending()) {
        control->OnTap();
    }
}

void ComDialogPopup::SelectChoice(const DialogChoice& choice) {
    selectChoiceEvent().Invoke(choice);
}

void ComDialogPopup::OnDestroy() {
    ComPopupBase::OnDestroy();
    // Only the popup that is still current clears the entry. If dialog A is open and B is shown,
    // A's destruction finds B here and leaves it; B's own destruction then empties it.
    if (State().current.get() == this) {
        State().current = {};
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComDialogPopup)

HF_TEMPLATE(game::ComDialogPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComDialogPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::ComDialogPopup>();
    // The whole popup is the tap area that moves the dialog on: a clear picture over the UI root
    // takes the touch for its button.
    game::PopupTemplates::EnsureRect(root);
    root->AddComponent<engine::Image>()->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    root->AddComponent<engine::Button>();
    auto* player = engine::GameObject::Create("DialogTextControl", root->transform());
    // ShowDialog closes a popup whose textControl is unset, so the template has to fill it.
    popup->textControl = player->AddComponent<game::DialogTextControl>();
    popup->textControl->dialogUnit = game::DialogUnit::Build(player->transform());
    return root;
})
