#include "platform/native/SimpleAlertView.h"

#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MirraTweenShowOrHide.h"

namespace platform {

void SimpleAlertView::Show(const std::string& title, const std::string& message, const std::string& button,
                           const std::string& otherButton, ClickAction buttonAction) {
    auto* view = studio::MirraMainController::ShowPopup<SimpleAlertView>(TemplatePath,
                                                                         fw::IModalMaskType::NonMasked, "");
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
        _otherButtonText->set_text(otherButton);
        if (otherButton.empty()) {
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
    ClickButton(_buttonText ? _buttonText->text() : std::string());
}

void SimpleAlertView::OnOtherButtonClick() {
    ClickButton(_otherButtonText ? _otherButtonText->text() : std::string());
}

void SimpleAlertView::ClickButton(const std::string& buttonText) {
    if (_clicked || !IsShowed()) {
        return;
    }
    _clicked = true;
    _clickedButtonText = buttonText;
    engine::Ref<SimpleAlertView> self(this);
    _entity->Hide([self] {
        SimpleAlertView* view = self.get();
        if (view == nullptr) {
            return;
        }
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

engine::Text* SimpleAlertViewAddText(engine::Transform* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

engine::Button* SimpleAlertViewAddButton(engine::Transform* parent, const char* name, engine::Text*& label) {
    auto* button = engine::GameObject::Create(name, parent)->AddComponent<engine::Button>();
    label = SimpleAlertViewAddText(button->transform(), "Text");
    return button;
}

} // namespace

// Title, message and two buttons; the popup shows with its tween group and answers the back key.
HF_TEMPLATE("native/SimpleAlertView", [] {
    auto* root = engine::GameObject::Create("SimpleAlertView");
    root->AddComponent<fw::AppModalView>();
    auto* entity = root->AddComponent<studio::MirraTweenShowOrHide>();
    auto* view = root->AddComponent<platform::SimpleAlertView>();
    root->AddComponent<studio::BackButtonListenHelper>();
    view->_entity = engine::Ref<studio::MirraTweenShowOrHide>(entity);
    view->_titleText = engine::Ref<engine::Text>(SimpleAlertViewAddText(root->transform(), "Title"));
    view->_messageText = engine::Ref<engine::Text>(SimpleAlertViewAddText(root->transform(), "Message"));
    engine::Text* label = nullptr;
    view->_button = engine::Ref<engine::Button>(SimpleAlertViewAddButton(root->transform(), "Button", label));
    view->_buttonText = engine::Ref<engine::Text>(label);
    view->_otherButton =
        engine::Ref<engine::Button>(SimpleAlertViewAddButton(root->transform(), "OtherButton", label));
    view->_otherButtonText = engine::Ref<engine::Text>(label);
    return root;
})
