/*
 * Fills a modal dialog from one data record and closes it again. Awake looks up the text
 * components and wires the close button; SetData then shows or hides each section depending on
 * whether its part of the record is empty, and rebuilds the picture and the button row. The close
 * button, a row button after its action and the back key all end in Close, which passes the
 * request to the modal view.
 */
#include "framework/services/UGuiGeneralDialog.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/assets/IAssetManager.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"

namespace fw {

namespace {
// Accepts null, so a template that leaves out a container needs no check at the call.
void Show(engine::GameObject* go, bool visible) {
    if (go != nullptr) {
        go->SetActive(visible);
    }
}

engine::Text* FirstText(engine::GameObject* go) {
    return go != nullptr ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
} // namespace

// The base class wakes first, before its _appModalView is copied into _appModal, the reference
// that Close relies on.
void UGuiGeneralDialog::Awake() {
    BaseModalView::Awake();
    _appModal = _appModalView;
    // Without a kernel _assetManager stays null, and InsertImage then loads through Resources
    // instead.
    if (GameApplication* kernel = GameApplication::Instance()) {
        _assetManager = kernel->SharedAssetManager();
    }
    _titleTxt = engine::Ref<engine::Text>(FirstText(titleContainer.get()));
    _messageTxt = engine::Ref<engine::Text>(FirstText(messageContainer.get()));
    if (engine::GameObject* close = closeBtn.get()) {
        if (auto* button = close->GetComponent<engine::Button>()) {
            // The listener keeps a Ref and checks it at each click, so a click that arrives when
            // the dialog no longer exists does nothing.
            button->onClick().AddListener([self = engine::Ref<UGuiGeneralDialog>(this)] {
                if (UGuiGeneralDialog* dialog = self.get()) {
                    dialog->OnCloseClick();
                }
            });
        }
    }
}

// Both branches of each section set the visibility, so filling the dialog a second time leaves
// nothing shown or hidden from the previous record.
void UGuiGeneralDialog::SetData(const GeneralDialogData& data) {
    _data = data;
    Show(closeBtn.get(), _data.hasCloseButton);
    if (_data.title.empty()) {
        Show(titleContainer.get(), false);
    } else {
        Show(titleContainer.get(), true);
        if (engine::Text* text = _titleTxt.get()) {
            text->set_text(_data.title);
        }
    }
    if (_data.message.empty()) {
        Show(messageContainer.get(), false);
    } else {
        Show(messageContainer.get(), true);
        if (engine::Text* text = _messageTxt.get()) {
            text->set_text(_data.message);
        }
    }
    if (_data.imagePrefabPath.empty()) {
        Show(imageContainer.get(), false);
    } else {
        // InsertImage shows the container itself, because only it knows whether the prefab was
        // found.
        InsertImage(_data.imagePrefabPath);
    }
    // Runs before the check for an empty list, so buttons of an earlier record go even when the
    // new one has none.
    DestroyChildren(buttonsLayeout.get());
    if (_data.buttons.empty()) {
        Show(buttonsContainer.get(), false);
    } else {
        Show(buttonsContainer.get(), true);
        for (const auto& button : _data.buttons) {
            AddButton(button);
        }
    }
}

void UGuiGeneralDialog::DestroyChildren(engine::GameObject* parent) {
    if (parent == nullptr) {
        return;
    }
    engine::Transform* t = parent->transform();
    // Counts down because detaching a child shrinks the list. Going up with three children,
    // removing index 0 would move the second child to 0, and index 1 would then be the third.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        // Detached first, so that the new contents are the only children from now on.
        engine::GameObject* child = t->GetChild(i)->gameObject();
        child->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
}

void UGuiGeneralDialog::InsertImage(const std::string& path) {
    engine::GameObject* templ = _assetManager ? _assetManager->Load<engine::GameObject>(path)
                                              : engine::Resources::Load<engine::GameObject>(path);
    engine::GameObject* container = imageContainer.get();
    if (templ == nullptr || container == nullptr) {
        CoreLogger::LogWarning("UGuiGeneralDialogController", "InsertImage prefab" + path + " not found");
        Show(container, false);
        return;
    }
    DestroyChildren(container);
    engine::Object::Instantiate(templ, container->transform(), false);
    Show(container, true);
}

void UGuiGeneralDialog::AddButton(const std::shared_ptr<BasicDialogButtonData>& entry) {
    engine::GameObject* templ = buttonPrefab.get();
    engine::GameObject* row = buttonsLayeout.get();
    if (templ == nullptr || row == nullptr || !entry) {
        return;
    }
    engine::GameObject* instance = engine::Object::Instantiate(templ);
    instance->SetActive(true);
    if (engine::Text* caption = FirstText(instance)) {
        caption->set_text(entry->caption);
    }
    if (auto* button = instance->GetComponent<engine::Button>()) {
        // The listener shares ownership of the entry, so the action stays valid however long the
        // button lives. The dialog is looked up only after Dispatch, since the action itself may
        // have ended it.
        button->onClick().AddListener([self = engine::Ref<UGuiGeneralDialog>(this), entry] {
            entry->Dispatch();
            if (UGuiGeneralDialog* dialog = self.get()) {
                dialog->Close();
            }
        });
    }
    // The button joins the row only once its caption and listener are in place.
    instance->transform()->SetParent(row->transform(), false);
}

void UGuiGeneralDialog::Close() {
    if (AppModalView* view = _appModal.get()) {
        view->Close();
    }
}

void UGuiGeneralDialog::OnCloseClick() {
    Close();
}

// Reports the press as handled even when there is no modal view and Close does nothing.
bool UGuiGeneralDialog::HandleBackButtonPress() {
    Close();
    return true;
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::UGuiGeneralDialog)
