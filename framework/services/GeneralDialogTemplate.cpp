// The template of the general dialog: a plain modal view with a close button, a title, a message,
// a picture holder and a row of buttons made from a button template kept inactive inside it.
#include "framework/services/UGuiGeneralDialog.h"
#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"

namespace {

engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent->transform());
}

engine::GameObject* Labelled(const char* name, engine::GameObject* parent) {
    auto* go = Child(name, parent);
    Child("Text", go)->AddComponent<engine::Text>();
    return go;
}

} // namespace

HF_TEMPLATE("GamePopups/GenericDialog", [] {
    auto* root = engine::GameObject::Create("GenericDialog");
    root->AddComponent<fw::AppModalView>();
    auto* close = Child("CloseButton", root);
    close->AddComponent<engine::Button>();
    auto* title = Labelled("Title", root);
    auto* message = Labelled("Message", root);
    auto* image = Child("Image", root);
    auto* buttons = Child("Buttons", root);
    auto* layout = Child("Layout", buttons);
    auto* buttonTemplate = Labelled("Button", root);
    buttonTemplate->AddComponent<engine::Button>();
    buttonTemplate->SetActive(false);
    auto* dialog = root->AddComponent<fw::UGuiGeneralDialog>();
    dialog->closeBtn = close;
    dialog->titleContainer = title;
    dialog->messageContainer = message;
    dialog->imageContainer = image;
    dialog->buttonsContainer = buttons;
    dialog->buttonsLayeout = layout;
    dialog->buttonPrefab = buttonTemplate;
    return root;
})
