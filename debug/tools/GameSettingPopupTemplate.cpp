// The template of the map's settings popup "GameSettingPopup" (opened by its settings button and by
// an in-game page link): a dimmed background and a 700 x 900 body with its title, the close button
// and the testers' button "TestBtn", which opens the layer-2 debug menu and hides itself while the
// debug tools are not available.
#include "debug/tools/GameSettingTestButton.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace {

constexpr const char* kGameSettingPopup = "GameSettingPopup";

engine::RectTransform* GameSettingPopupRect(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    return rect;
}

} // namespace

HF_TEMPLATE(kGameSettingPopup, [] {
    auto* root = engine::GameObject::Create(kGameSettingPopup);
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->set_anchorMin({0, 0});
    rootRect->set_anchorMax({1, 1});
    rootRect->set_sizeDelta({0, 0});
    auto* popup = root->AddComponent<game::ComPopupBase>();
    popup->m_DDNAPopupName = kGameSettingPopup;

    auto* gray = engine::GameObject::Create("GrayBg", root->transform());
    auto* grayRect = GameSettingPopupRect(gray, {0, 0}, {0, 0});
    grayRect->set_anchorMin({0, 0});
    grayRect->set_anchorMax({1, 1});
    auto* grayImage = gray->AddComponent<engine::Image>();
    grayImage->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    popup->grayBg = engine::Ref<engine::Graphic>(grayImage);

    auto* body = engine::GameObject::Create("Body", root->transform());
    GameSettingPopupRect(body, {0, 0}, {700, 900});
    popup->scaleCanvas = engine::Ref<engine::CanvasGroup>(body->AddComponent<engine::CanvasGroup>());
    auto* title = engine::GameObject::Create("Title", body->transform());
    GameSettingPopupRect(title, {0, 400}, {600, 80});
    title->AddComponent<engine::Text>()->set_text("Settings");
    game::PopupTemplates::AddCloseButton(*popup);

    auto* test = engine::GameObject::Create("TestBtn", body->transform());
    GameSettingPopupRect(test, {0, -350}, {240, 90});
    test->AddComponent<engine::Image>();
    test->AddComponent<engine::Button>();
    test->AddComponent<debugtools::GameSettingTestButton>();
    auto* label = engine::GameObject::Create("Text", test->transform());
    GameSettingPopupRect(label, {0, 0}, {240, 90});
    label->AddComponent<engine::Text>()->set_text("Test");
    return root;
})
