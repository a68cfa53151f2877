#include "game/ui/PopupTemplates.h"

#include "game/ui/ComPopupBase.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/ui/MirraUINormalButton.h"

namespace game {

namespace {

engine::Transform* Body(ComPopupBase& popup) {
    if (engine::CanvasGroup* body = popup.scaleCanvas.get()) {
        return body->transform();
    }
    return popup.transform();
}

void AddText(engine::Transform* parent, const char* name, const std::string& key) {
    auto* text = engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
    text->set_text(studio::GameLocalization::Get(key));
}

studio::MirraUINormalButton* AddButtonObject(ComPopupBase& popup, const std::string& name) {
    auto* button = engine::GameObject::Create(name, Body(popup))->AddComponent<studio::MirraUINormalButton>();
    // A template button works without an injection context (it then sends no clicks).
    button->set_requiresContext(false);
    return button;
}

} // namespace

void PopupTemplates::AddFrame(ComPopupBase& popup, const std::string& titleKey, const std::string& contentKey) {
    auto* gray = engine::GameObject::Create("GrayBg", popup.transform())->AddComponent<engine::Image>();
    gray->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    popup.grayBg = engine::Ref<engine::Graphic>(gray);
    auto* body = engine::GameObject::Create("Body", popup.transform())->AddComponent<engine::CanvasGroup>();
    popup.scaleCanvas = engine::Ref<engine::CanvasGroup>(body);
    AddText(body->transform(), "Title", titleKey);
    if (!contentKey.empty()) {
        AddText(body->transform(), "Content", contentKey);
    }
}

void PopupTemplates::AddButton(ComPopupBase& popup, const std::string& key, const std::string& labelKey) {
    auto* button = AddButtonObject(popup, key);
    button->set_ButtonKey(key);
    AddText(button->transform(), "Label", labelKey);
}

void PopupTemplates::AddCloseButton(ComPopupBase& popup) {
    AddButtonObject(popup, "CloseBtn")->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
}

} // namespace game

// The connection messages: a plain popup with a close button.
HF_TEMPLATE("Popup_NoInternet", [] {
    auto* root = engine::GameObject::Create("Popup_NoInternet");
    auto* popup = root->AddComponent<game::ComPopupBase>();
    popup->m_DDNAPopupName = "Popup_NoInternet";
    game::PopupTemplates::AddFrame(*popup, "txt_no_internet_title", "txt_no_internet_content");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})

HF_TEMPLATE("Popup_InternetFailed", [] {
    auto* root = engine::GameObject::Create("Popup_InternetFailed");
    auto* popup = root->AddComponent<game::ComPopupBase>();
    popup->m_DDNAPopupName = "Popup_InternetFailed";
    game::PopupTemplates::AddFrame(*popup, "txt_internet_failed_title", "txt_internet_failed_content");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
