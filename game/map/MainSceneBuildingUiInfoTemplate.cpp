// The shipped template of a building's panel ("ComBuildingUiPrefab"): above its building, the enter
// and upgrade buttons (the build button while the building has no level), the work and upgrade
// timer bars with their rush buttons, the finished-work and finished-upgrade buttons, the care tip
// and the silo's fill. Every button has a rectangle and a picture a touch hits and is keyed by the
// name the panel's ClickChildBtn reads; pictures that only show something take no touch. Sizes are
// in the UI's reference units; the panel's origin is its building's anchor, the parts stand above it.

#include "game/map/MainSceneBuildingBar.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

namespace {

constexpr engine::Vector2 kButtonSize{140.0f, 140.0f};
constexpr engine::Vector2 kRushSize{120.0f, 60.0f};
constexpr engine::Vector2 kBarSize{300.0f, 60.0f};
constexpr float kButtonsY = 80.0f;

engine::GameObject* Part(engine::GameObject* parent, const char* name, engine::Vector2 size = {},
                         engine::Vector2 at = {}) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    return go;
}

// A picture that shows something and takes no touch.
engine::Image* Picture(engine::GameObject* parent, const char* name, engine::Vector2 size) {
    auto* image = Part(parent, name, size)->AddComponent<engine::Image>();
    image->set_raycastTarget(false);
    return image;
}

engine::GameObject* Button(engine::GameObject* parent, const char* objectName, const char* key,
                           engine::Vector2 size, engine::Vector2 at) {
    engine::GameObject* go = Part(parent, objectName, size, at);
    // The button's own picture is what a touch hits.
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<studio::MirraUINormalButton>();
    // A template button works without an injection context.
    button->set_requiresContext(false);
    button->set_ButtonKey(key);
    return go;
}

game::MainSceneBuildingBar* Bar(engine::GameObject* root, const char* name, float y) {
    engine::GameObject* go = Part(root, name, kBarSize, {0.0f, y});
    auto* bar = go->AddComponent<game::MainSceneBuildingBar>();
    bar->activeRoot = engine::Ref<engine::GameObject>(go);
    bar->slider = engine::Ref<engine::Slider>(Part(go, "Slider", kBarSize)->AddComponent<engine::Slider>());
    auto* time = Part(go, "TimeText", kBarSize)->AddComponent<engine::Text>();
    time->set_raycastTarget(false);
    bar->timeText = engine::Ref<engine::Text>(time);
    bar->barIconImage = engine::Ref<engine::Image>(Picture(go, "Icon", {60.0f, 60.0f}));
    engine::GameObject* rush = Button(go, "speedBtn", "speedBtn", kRushSize, {kBarSize.x / 2.0f + kRushSize.x / 2.0f, 0.0f});
    auto* price = Part(rush, "Rush", kRushSize)->AddComponent<engine::Text>();
    price->set_raycastTarget(false);
    bar->rushText = engine::Ref<engine::Text>(price);
    bar->diamondUi = engine::Ref<engine::GameObject>(Picture(rush, "Gem", {40.0f, 40.0f})->gameObject());
    return bar;
}

} // namespace

HF_TEMPLATE("ComBuildingUiPrefab", [] {
    auto* root = engine::GameObject::Create("ComBuildingUiPrefab");
    root->AddComponent<engine::RectTransform>();
    auto* panel = root->AddComponent<game::MainSceneBuildingUiInfo>();

    engine::GameObject* normal = Part(root, "Normal");
    panel->normalUiParent = engine::Ref<engine::GameObject>(normal);
    engine::GameObject* enter = Button(normal, "enterBtn", "enterBtn", kButtonSize, {-90.0f, kButtonsY});
    Part(enter, "Free", kButtonSize);
    Part(enter, "Busy", kButtonSize);
    panel->enterBtn = engine::Ref<engine::GameObject>(enter);
    engine::GameObject* group = Part(normal, "UpgradeGroup");
    engine::GameObject* holder = Part(group, "UpgradeHolder");
    engine::GameObject* upgrade = Button(holder, "upBtn", "upBtn", kButtonSize, {90.0f, kButtonsY});
    Part(upgrade, "NormalLook", kButtonSize);
    Part(upgrade, "GreyLook", kButtonSize);
    panel->upgradeBtn = engine::Ref<engine::GameObject>(upgrade);
    panel->upgradeTipUi = engine::Ref<engine::GameObject>(Picture(upgrade, "UpgradeTip", {40.0f, 40.0f})->gameObject());
    // A building at its top level (one level only) offers entering alone.
    panel->enterBtn_canotUpgrade =
        engine::Ref<engine::GameObject>(Button(normal, "EnterOnly", "enterBtn", kButtonSize, {0.0f, kButtonsY}));
    // A building not built yet offers building it.
    engine::GameObject* unbuilt = Part(normal, "CannotEnter");
    panel->enterBtn_canotEnter = engine::Ref<engine::GameObject>(unbuilt);
    engine::GameObject* build = Button(unbuilt, "upBtn", "upBtn", kButtonSize, {0.0f, kButtonsY});
    panel->upgradeTipUi_cannotEnter =
        engine::Ref<engine::GameObject>(Picture(build, "UpgradeTip", {40.0f, 40.0f})->gameObject());

    engine::GameObject* workFinish = Part(root, "WorkFinish");
    panel->workFinishUiParent = engine::Ref<engine::GameObject>(workFinish);
    engine::GameObject* collect = Button(workFinish, "workFinishBtn", "workFinishBtn", kButtonSize, {0.0f, kButtonsY});
    panel->workFinishIconImage = engine::Ref<engine::Image>(Picture(collect, "Icon", {100.0f, 100.0f}));
    // A finished upgrade is collected by a tap on its building; its button stays hidden.
    engine::GameObject* upFinish = Part(root, "UpFinish");
    panel->upFinishUiParent = engine::Ref<engine::GameObject>(upFinish);
    Button(upFinish, "upFinishBtn", "upFinishBtn", kButtonSize, {0.0f, kButtonsY});
    upFinish->SetActive(false);

    engine::GameObject* tip = Part(root, "Tip");
    panel->activeTipUiParent = engine::Ref<engine::GameObject>(tip);
    engine::GameObject* active = Button(tip, "activeBtn", "activeBtn", kButtonSize, {0.0f, kButtonsY});
    panel->tipIconImage = engine::Ref<engine::Image>(Picture(active, "Icon", {100.0f, 100.0f}));

    panel->workBarNormal = engine::Ref<game::MainSceneBuildingBar>(Bar(root, "WorkBar", kButtonsY + 110.0f));
    panel->upgradeBarNormal = engine::Ref<game::MainSceneBuildingBar>(Bar(root, "UpgradeBar", kButtonsY + 180.0f));

    engine::GameObject* silo = Part(root, "SiloSlider", kBarSize, {0.0f, kButtonsY + 110.0f});
    panel->siloSlider = engine::Ref<engine::Slider>(silo->AddComponent<engine::Slider>());
    auto* fill = Part(silo, "SiloText", kBarSize)->AddComponent<engine::Text>();
    fill->set_raycastTarget(false);
    panel->siloText = engine::Ref<engine::Text>(fill);
    return root;
})
