// The start page's screen: its own canvas over the whole screen with the play button low in the
// middle, the connect button above it (shown while a sign mode still needs connecting) and the
// sign-mode chooser, hidden until the connect button opens it, with one button per social network.
#include "online/save/game/SignInOptionPanel.h"
#include "online/save/game/StartPagePanel.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasScaler.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/ui/MirraUINormalButton.h"

namespace {

// A button anchored at a fraction of its parent's width and height.
engine::GameObject* AddStartPageButton(engine::Transform* parent, const char* name, engine::Vector2 anchor,
                                       const char* labelKey) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    // With both anchors on one point the button keeps its fixed size on any screen. On a 1080 by
    // 1920 canvas, {0.5, 0.15} places it at 540 across and 288 up from the bottom.
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_sizeDelta({480.0f, 140.0f});
    rect->set_anchoredPosition({0.0f, 0.0f});
    go->AddComponent<engine::Image>();
    go->AddComponent<studio::MirraUINormalButton>()->set_requiresContext(false);
    auto* label = engine::GameObject::Create("Label", go->transform());
    label->AddComponent<engine::RectTransform>()->set_sizeDelta({480.0f, 140.0f});
    auto* text = label->AddComponent<engine::Text>();
    text->set_text(studio::GameLocalization::Get(labelKey));
    // The label is as large as the button and lies over it, so it is kept out of hit tests and
    // taps land on the image.
    text->set_raycastTarget(false);
    return go;
}

engine::GameObject* BuildStartPageScreen() {
    auto* screen = engine::GameObject::Create("StartPageScreen");
    screen->AddComponent<engine::RectTransform>();
    screen->AddComponent<engine::Canvas>();
    auto* scaler = screen->AddComponent<engine::CanvasScaler>();
    scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({1080.0f, 1920.0f});
    // Expand takes the smaller of the two screen ratios, so the whole reference area always fits.
    // A 1536 by 2048 screen scales by 2048 / 1920, about 1.067, and the canvas becomes 1440 by
    // 1920 units.
    scaler->set_screenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    screen->AddComponent<engine::GraphicRaycaster>();
    auto* panel = screen->AddComponent<online::StartPagePanel>();
    panel->playButtonGo = engine::Ref<engine::GameObject>(
        AddStartPageButton(screen->transform(), "PlayBtn", {0.5f, 0.15f}, "txt_startpage_play"));
    panel->connectButtonGo = engine::Ref<engine::GameObject>(
        AddStartPageButton(screen->transform(), "ConnectBtn", {0.5f, 0.27f}, "txt_startpage_connect"));

    auto* optionsGo = engine::GameObject::Create("SignInOptions", screen->transform());
    auto* optionsRect = optionsGo->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with zero offsets stretch the chooser over the whole screen, so
    // its buttons' fractions are fractions of the screen.
    optionsRect->set_anchorMin(engine::Vector2::zero());
    optionsRect->set_anchorMax(engine::Vector2::one());
    optionsRect->set_offsetMin(engine::Vector2::zero());
    optionsRect->set_offsetMax(engine::Vector2::zero());
    auto* options = optionsGo->AddComponent<online::SignInOptionPanel>();
    options->set_requiresContext(false);
    const std::pair<online::SignMode, const char*> modes[] = {{online::SignMode::Facebook, "FacebookBtn"},
                                                              {online::SignMode::Apple, "AppleBtn"},
                                                              {online::SignMode::Google, "GoogleBtn"}};
    // The buttons go down in array order at 0.6, 0.5 and 0.4 of the height. On a canvas 1920 units
    // high that is a step of 192, which leaves 52 between buttons 140 high.
    float y = 0.6f;
    for (const auto& [mode, name] : modes) {
        engine::GameObject* button =
            AddStartPageButton(optionsGo->transform(), name, {0.5f, y}, "txt_startpage_connect");
        // StartPagePanel subscribes to the buttons it finds in this list when it starts, so the
        // list has to be filled by then; a button added later would get no tap handler.
        options->optionButtons.push_back({mode, engine::Ref<engine::GameObject>(button)});
        y -= 0.1f;
    }
    // Switched off once its children are in place; the Ref taken below points to the component,
    // which exists whether or not its object is active.
    optionsGo->SetActive(false);
    panel->optionPanel = engine::Ref<online::SignInOptionPanel>(options);
    return screen;
}

} // namespace

// Registers the builder under the path constant that the panel's header publishes, so both sides
// use the same key.
HF_TEMPLATE(online::StartPagePanel::kScreenTemplatePath, BuildStartPageScreen)
