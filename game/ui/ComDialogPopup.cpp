#include "game/ui/ComDialogPopup.h"

#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct DialogState {
    engine::Ref<ComDialogPopup> current;
    base::Event<const DialogChoice&> selectChoiceEvent;
};
DialogState& State() {
    return studio::detail::World<DialogState>();
}
} // namespace

ComDialogPopup* ComDialogPopup::ShowDialog(const std::string& dialogName, bool hideUI) {
    auto* popup = ComPopupManager::ShowPopupOf<ComDialogPopup>(kTemplatePath, PrePopHideType::NotHide,
                                                               "ComDialogPopup->ShowDialog");
    if (popup == nullptr) {
        engine::Debug::LogError("ComDialogPopup->ShowDialog: dialog [" + dialogName + "] not shown");
        return nullptr;
    }
    popup->m_DialogName = dialogName;
    popup->m_HideUI = hideUI;
    State().current = engine::Ref<ComDialogPopup>(popup);
    return popup;
}

ComDialogPopup* ComDialogPopup::curDialogPop() {
    ComDialogPopup* current = State().current.get();
    return current != nullptr && !current->IsDestroyPending() ? current : nullptr;
}

base::Event<const DialogChoice&>& ComDialogPopup::selectChoiceEvent() {
    return State().selectChoiceEvent;
}

void ComDialogPopup::SelectChoice(const DialogChoice& choice) {
    selectChoiceEvent().Invoke(choice);
}

void ComDialogPopup::OnDestroy() {
    ComPopupBase::OnDestroy();
    if (State().current.get() == this) {
        State().current = {};
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComDialogPopup)

HF_TEMPLATE(game::ComDialogPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("ComDialogPopup");
    root->AddComponent<game::ComDialogPopup>();
    return root;
})
