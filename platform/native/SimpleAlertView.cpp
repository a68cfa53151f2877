/*
 * Shows a popup with a title, a message and one or two buttons, and reports the pressed button by
 * its label text. Show opens the template registered at the end and Fill puts in the texts and the
 * callback. A press goes through ClickButton, which hides the popup by its tween group, then runs
 * the callback, then closes the view. Each view answers at most once.
 */
#include "platform/native/SimpleAlertView.h"

#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MirraTweenShowOrHide.h"

namespace platform {

void SimpleAlertView::Show(const std::string& title, const std::string& message, const std::string& button,
                           const std::string& otherButton, ClickAction buttonAction) {
    auto* view = studio::MirraMainController::ShowPopup<SimpleAlertView>(TemplatePath,
                                                                         fw::IModalMaskType::NonMasked, "");
    // If the popup did not open, buttonAction is dropped without being called.
    if (view == nullptr) {
        return;
    }
    view->Fill(title, message, button, otherButton, std::move(buttonAction));
}

void SimpleAlertView::Fill(const std::string& title, const std::string& message, const std::string& button,
                           const std::string& otherButton, ClickAction buttonAction) {
    if (_titleText) {
        _titleText->set_text(title);
    }
    if (_messageText) {
        _messageText->set_text(message);
    }
    if (_buttonText) {
        _buttonText->set_text(button);
    }
    if (_otherButtonText) {
        // Set even when empty, because TriggerCloseButton reads this text to tell whether there is
        // a second button.
        _otherButtonText->set_text(otherButton);
        if (otherButton.empty()) {
            // The label is a child of its button in the template, so the button's whole object is
            // hidden, picture included. A label without a button above it is hidden alone.
            engine::Button* holder =
                _otherButtonText->gameObject()->GetComponentInParent<engine::Button>(true);
            engine::GameObject* hide =
                holder != nullptr ? holder->gameObject() : _otherButtonText->gameObject();
            hide->SetActive(false);
        }
    }
    _onButtonClickEvent = std::move(buttonAction);
}

void SimpleAlertView::Awake() {
    // The listeners hold a Ref instead of a bare this, so a press that arrives after the view is
    // gone finds null and does nothing.
    engine::Ref<SimpleAlertView> self(this);
    if (_button) {
        _button->onClick().AddListener([self] {
            if (SimpleAlertView* view = self.get()) {
                view->OnButtonClick();
            }
        });
    }
    if (_otherButton) {
        _otherButton->onClick().AddListener([self] {
            if (SimpleAlertView* view = self.get()) {
                view->OnOtherButtonClick();
            }
        });
    }
}

void SimpleAlertView::Start() {
    if (_entity) {
        _entity->Show();
    }
}

void SimpleAlertView::OnButtonClick() {
    // The answer is the label as displayed, so a caller can tell the two buttons apart only if
    // their texts differ.
    ClickButton(_buttonText ? _buttonText->text() : std::string());
}

void SimpleAlertView::OnOtherButtonClick() {
    ClickButton(_otherButtonText ? _otherButtonText->text() : std::string());
}

void SimpleAlertView::ClickButton(const std::string& buttonText) {
    // Drops a second press during the hide tween and any press while the popup does not count as
    // shown. IsShowed() is false without _entity, so this check also covers the call to
    // _entity->Hide below.
    if (_clicked || !IsShowed()) {
        return;
    }
    // Set before Hide starts and not reset here, which limits the view to one answer.
    _clicked = true;
    _clickedButtonText = buttonText;
    engine::Ref<SimpleAlertView> self(this);
    _entity->Hide([self] {
        SimpleAlertView* view = self.get();
        if (view == nullptr) {
            return;
        }
        // The callback is moved out of the view before it runs, so the view no longer holds it or
        // what it captured. It runs before Close(), while the view still exists.
        if (ClickAction action = std::exchange(view->_onButtonClickEvent, nullptr)) {
            action(view->_clickedButtonText);
        }
        view->Close();
    });
}

void SimpleAlertView::Close() {
    engine::GameObject* go = gameObject();
    if (go == nullptr) {
        return;
    }
    // An alert under a modal view is closed through that view; the object is destroyed directly
    // only when there is none.
    if (auto* modal = go->GetComponentInParent<fw::AppModalView>(true)) {
        modal->Close();
        return;
    }
    engine::Object::Destroy(go);
}

bool SimpleAlertView::IsShowed() {
    return _entity && _entity->IsShowed();
}

void SimpleAlertView::TriggerCloseButton() {
    // With "OK" and "" closing counts as pressing "OK"; with "OK" and "Cancel" it counts as
    // "Cancel". Either way it goes through ClickButton, so the same checks apply and the callback
    // gets a label.
    const bool oneButton = !_otherButtonText || _otherButtonText->text().empty();
    if (oneButton) {
        OnButtonClick();
    } else {
        OnOtherButtonClick();
    }
}

} // namespace platform

HF_REGISTER_COMPONENT(platform::SimpleAlertView)

namespace {

// In the modal canvas's reference units: the alert's size, and its parts placed from its centre.
constexpr engine::Vector2 kAlertSize{800.0f, 600.0f};
// Centred at x -190 and 190, the buttons span -350 to -30 and 30 to 350, leaving a gap of 60
// inside the alert's half width of 400.
constexpr engine::Vector2 kAlertButtonSize{320.0f, 120.0f};

engine::RectTransform* SimpleAlertViewPlace(engine::GameObject* go, engine::Vector2 size,
                                            engine::Vector2 at) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    return rect;
}

// Texts take no tap: a tap at a button's centre reaches the button under its label.
engine::Text* SimpleAlertViewAddText(engine::Transform* parent, const char* name, engine::Vector2 size,
                                     engine::Vector2 at = {}) {
    auto* go = engine::GameObject::Create(name, parent);
    SimpleAlertViewPlace(go, size, at);
    auto* text = go->AddComponent<engine::Text>();
    text->set_raycastTarget(false);
    return text;
}

// A button with the picture a touch hits and its label over it.
engine::Button* SimpleAlertViewAddButton(engine::Transform* parent, const char* name, engine::Vector2 at,
                                         engine::Text*& label) {
    auto* go = engine::GameObject::Create(name, parent);
    SimpleAlertViewPlace(go, kAlertButtonSize, at);
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    // Parented to the button, which is how Fill gets from the label to the button it must hide.
    label = SimpleAlertViewAddText(button->transform(), "Text", kAlertButtonSize);
    return button;
}

} // namespace

// Title and message above, the two buttons side by side below; the popup shows with its tween group and
// answers the back key.
HF_TEMPLATE("native/SimpleAlertView", [] {
    auto* root = engine::GameObject::Create("SimpleAlertView");
    SimpleAlertViewPlace(root, kAlertSize, {});
    root->AddComponent<fw::AppModalView>();
    auto* entity = root->AddComponent<studio::MirraTweenShowOrHide>();
    auto* view = root->AddComponent<platform::SimpleAlertView>();
    root->AddComponent<studio::BackButtonListenHelper>();
    view->_entity = engine::Ref<studio::MirraTweenShowOrHide>(entity);
    view->_titleText = engine::Ref<engine::Text>(
        SimpleAlertViewAddText(root->transform(), "Title", {700.0f, 100.0f}, {0.0f, 220.0f}));
    view->_messageText = engine::Ref<engine::Text>(
        SimpleAlertViewAddText(root->transform(), "Message", {700.0f, 240.0f}, {0.0f, 40.0f}));
    // Filled by each SimpleAlertViewAddButton call and reused for the second button, so the first
    // label must be stored in _buttonText before the next call overwrites it.
    engine::Text* label = nullptr;
    view->_button = engine::Ref<engine::Button>(
        SimpleAlertViewAddButton(root->transform(), "Button", {-190.0f, -200.0f}, label));
    view->_buttonText = engine::Ref<engine::Text>(label);
    view->_otherButton = engine::Ref<engine::Button>(
        SimpleAlertViewAddButton(root->transform(), "OtherButton", {190.0f, -200.0f}, label));
    view->_otherButtonText = engine::Ref<engine::Text>(label);
    return root;
})
