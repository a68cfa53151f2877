/*
 * Builds popup object trees in code: a root stretched over its parent, a dimmed background, a
 * centred body, and texts and buttons hung under that body. AddFrame comes first, because it sets
 * the popup's scaleCanvas, which Body then returns as the parent for the buttons. AddButton finds
 * its place by counting the buttons already there, so the order of calls is the order on screen
 * from top to bottom. The two connection popups at the end are registered with the same steps.
 */
#include "game/ui/PopupTemplates.h"

#include "game/ui/ComPopupBase.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/ui/MirraUINormalButton.h"

namespace game {

namespace {

// The body's size and where its parts sit, in the popups' reference units (the UI root is 1080
// wide).
constexpr engine::Vector2 kBodySize{900.0f, 1200.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 120.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};
// Measured from the body's centre, whose lower edge is at -600. Buttons 120 high at steps of 150
// leave gaps of 30; three fit, at -150, -300 and -450, while a fourth at -600 would straddle the
// edge.
constexpr float kFirstButtonY = -150.0f;
constexpr float kButtonStep = 150.0f;

// A rectangle of that size around the parent's centre (or stretched over the parent).
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 size, engine::Vector2 at = {}) {
    auto* rect = go->GetComponent<engine::RectTransform>();
    // An object that already has a rectangle keeps it and only gets the new size and place.
    if (rect == nullptr) {
        rect = go->AddComponent<engine::RectTransform>();
    }
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    return rect;
}

void Stretch(engine::GameObject* go) {
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        rect = go->AddComponent<engine::RectTransform>();
    }
    // Anchors on the parent's opposite corners with zero offsets make the rectangle follow the
    // parent's size, whatever it is.
    rect->set_anchorMin(engine::Vector2::zero());
    rect->set_anchorMax(engine::Vector2::one());
    rect->set_offsetMin(engine::Vector2::zero());
    rect->set_offsetMax(engine::Vector2::zero());
}

engine::Transform* Body(ComPopupBase& popup) {
    return PopupTemplates::Body(popup);
}

studio::MirraUINormalButton* AddButtonObject(ComPopupBase& popup, const std::string& name, engine::Vector2 size,
                                             engine::Vector2 at) {
    // Covers a popup that had no AddFrame call: its root needs a rectangle before a button can be
    // centred in it.
    PopupTemplates::EnsureRect(popup.gameObject());
    auto* go = engine::GameObject::Create(name, Body(popup));
    Rect(go, size, at);
    // The button's own picture is what a touch hits.
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<studio::MirraUINormalButton>();
    // A template button works without an injection context (it then sends no clicks).
    button->set_requiresContext(false);
    return button;
}

} // namespace

engine::Transform* PopupTemplates::Body(ComPopupBase& popup) {
    if (engine::CanvasGroup* body = popup.scaleCanvas.get()) {
        return body->transform();
    }
    return popup.transform();
}

engine::Text* PopupTemplates::AddText(engine::Transform* parent, const char* name, const std::string& key,
                                      engine::Vector2 size, engine::Vector2 at) {
    auto* go = engine::GameObject::Create(name, parent);
    Rect(go, size, at);
    auto* text = go->AddComponent<engine::Text>();
    text->set_text(studio::GameLocalization::Get(key));
    // Words never take a tap from the button they sit on.
    text->set_raycastTarget(false);
    return text;
}

// Leaves null and an existing rectangle alone, so build steps can call it repeatedly without
// undoing a layout.
void PopupTemplates::EnsureRect(engine::GameObject* root) {
    if (root != nullptr && root->GetComponent<engine::RectTransform>() == nullptr) {
        Stretch(root);
    }
}

engine::GameObject* PopupTemplates::AddTapArea(engine::GameObject* parent, const char* name) {
    EnsureRect(parent);
    auto* area = engine::GameObject::Create(name, parent->transform());
    Stretch(area);
    area->AddComponent<engine::Image>()->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    area->AddComponent<engine::Button>();
    return area;
}

// The ListenToTapArea template reaches the button only through this method and AddPress, which
// lets the header get by with a forward declaration of Button.
engine::Button* PopupTemplates::AreaButton(engine::GameObject* area) {
    return area != nullptr ? area->GetComponent<engine::Button>() : nullptr;
}

void PopupTemplates::AddPress(engine::Button& button, std::function<void()> press) {
    button.onClick().AddListener(std::move(press));
}

void PopupTemplates::AddFrame(ComPopupBase& popup, const std::string& titleKey, const std::string& contentKey) {
    EnsureRect(popup.gameObject());
    auto* grayObject = engine::GameObject::Create("GrayBg", popup.transform());
    Stretch(grayObject);
    auto* gray = grayObject->AddComponent<engine::Image>();
    gray->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    popup.grayBg = engine::Ref<engine::Graphic>(gray);
    auto* bodyObject = engine::GameObject::Create("Body", popup.transform());
    Rect(bodyObject, kBodySize);
    auto* body = bodyObject->AddComponent<engine::CanvasGroup>();
    // Must be set before any button is added: Body reads this field, and without it the buttons
    // would hang on the popup itself.
    popup.scaleCanvas = engine::Ref<engine::CanvasGroup>(body);
    // The body spans y from -600 to 600. The title fills 420 to 540, the content 0 to 400, and the
    // first button's top is at -90, so the three do not overlap.
    AddText(body->transform(), "Title", titleKey, {800.0f, 120.0f}, {0.0f, 480.0f});
    if (!contentKey.empty()) {
        AddText(body->transform(), "Content", contentKey, {800.0f, 400.0f}, {0.0f, 200.0f});
    }
}

void PopupTemplates::AddButton(ComPopupBase& popup, const std::string& key, const std::string& labelKey) {
    int buttons = 0;
    engine::Transform* body = Body(popup);
    for (int i = 0; i < body->childCount(); ++i) {
        const auto* b = body->GetChild(i)->gameObject()->GetComponent<studio::MirraUINormalButton>();
        // Texts have no button component and count as 0. Buttons that work by id are left out too,
        // so they do not push the column down.
        buttons += b != nullptr && !b->UseButtonID() ? 1 : 0;
    }
    // For the second button the count is 1, which gives y = -150 - 150 * 1 = -300. The counting is
    // done before this call so that the new button is not included.
    auto* button = AddButtonObject(popup, key, kButtonSize, {0.0f, kFirstButtonY - kButtonStep * buttons});
    // The object's name and its key are the same string; PausePopup::ClickChildBtn compares
    // against such keys.
    button->set_ButtonKey(key);
    AddText(button->transform(), "Label", labelKey, kButtonSize);
}

void PopupTemplates::AddCloseButton(ComPopupBase& popup) {
    // Half the body less half the button: x = 450 - 60 = 390 and y = 600 - 60 = 540, so the
    // button's outer edges meet the body's corner. It reaches over the title's rectangle, whose
    // text takes no taps.
    const engine::Vector2 corner{kBodySize.x / 2.0f - kCloseSize.x / 2.0f, kBodySize.y / 2.0f - kCloseSize.y / 2.0f};
    AddButtonObject(popup, "CloseBtn", kCloseSize, corner)->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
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
    // Built like Popup_NoInternet; only the names and the two text keys differ.
    auto* root = engine::GameObject::Create("Popup_InternetFailed");
    auto* popup = root->AddComponent<game::ComPopupBase>();
    popup->m_DDNAPopupName = "Popup_InternetFailed";
    game::PopupTemplates::AddFrame(*popup, "txt_internet_failed_title", "txt_internet_failed_content");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
