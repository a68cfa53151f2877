// The template of the general dialog: a plain modal view with a close button, a title, a message,
// a picture holder and a row of buttons made from a button template kept inactive inside it. Each
// part has its own rectangle (title and message in the upper half, the picture between, the button
// row at the bottom, the close button in the top right corner), and the close button and the button
// template carry the picture a touch hits; texts take no tap.
#include "framework/services/UGuiGeneralDialog.h"
#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/TextAnchor.h"

namespace {

// In the modal canvas's reference units: the dialog's size and where its parts sit from its centre.
constexpr engine::Vector2 kDialogSize{900.0f, 1000.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};
constexpr engine::Vector2 kButtonSize{320.0f, 120.0f};

engine::RectTransform* Placed(engine::GameObject* go, engine::Vector2 size, engine::Vector2 at) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    return rect;
}

engine::GameObject* Child(const char* name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Vector2 at = {}) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    Placed(go, size, at);
    return go;
}

// A "Text" child over the whole of its parent, which never takes the tap meant for the parent.
engine::GameObject* Labelled(const char* name, engine::GameObject* parent, engine::Vector2 size,
                             engine::Vector2 at = {}) {
    auto* go = Child(name, parent, size, at);
    auto* label = engine::GameObject::Create("Text", go->transform());
    auto* rect = label->AddComponent<engine::RectTransform>();
    rect->set_anchorMin(engine::Vector2::zero());
    rect->set_anchorMax(engine::Vector2::one());
    rect->set_offsetMin(engine::Vector2::zero());
    rect->set_offsetMax(engine::Vector2::zero());
    label->AddComponent<engine::Text>()->set_raycastTarget(false);
    return go;
}

} // namespace

HF_TEMPLATE("GamePopups/GenericDialog", [] {
    auto* root = engine::GameObject::Create("GenericDialog");
    Placed(root, kDialogSize, {});
    root->AddComponent<fw::AppModalView>();
    auto* close = Child("CloseButton", root, kCloseSize,
                        {kDialogSize.x / 2.0f - kCloseSize.x / 2.0f, kDialogSize.y / 2.0f - kCloseSize.y / 2.0f});
    close->AddComponent<engine::Image>();
    close->AddComponent<engine::Button>();
    auto* title = Labelled("Title", root, {640.0f, 120.0f}, {0.0f, 400.0f});
    auto* message = Labelled("Message", root, {800.0f, 300.0f}, {0.0f, 180.0f});
    auto* image = Child("Image", root, {400.0f, 240.0f}, {0.0f, -110.0f});
    auto* buttons = Child("Buttons", root, {860.0f, 160.0f}, {0.0f, -400.0f});
    auto* layout = Child("Layout", buttons, {860.0f, 160.0f});
    // The buttons stand side by side along the row, each keeping its own size.
    auto* row = layout->AddComponent<engine::HorizontalLayoutGroup>();
    row->set_spacing(40.0f);
    row->set_childAlignment(engine::TextAnchor::MiddleCenter);
    row->set_childControlWidth(false);
    row->set_childControlHeight(false);
    row->set_childForceExpandWidth(false);
    row->set_childForceExpandHeight(false);
    auto* buttonTemplate = Labelled("Button", root, kButtonSize);
    buttonTemplate->AddComponent<engine::Image>();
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
