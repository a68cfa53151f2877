/*
 * Creates the switch's objects in code and connects them in one call. The canvas is made first
 * because the hot area and the popup are its children, while the switch sits on an object of its
 * own outside it. The switch receives its area before the popup is tried, so a missing template
 * still leaves it with a working reference to the area.
 */
#include "debug/tools/ProductionModeSwitchScene.h"

#include "debug/ProductionModeSwitch.h"
#include "debug/tools/ProductionModePopup.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/util/MirraLoad.h"

namespace debugtools {

namespace {
// Above the scene's own interface, so that the popup is on top when it shows.
constexpr int kProductionModeCanvasOrder = 1000;
} // namespace

ProductionModeSwitch* ProductionModeSwitchScene::Build() {
    if (engine::EventSystem::current() == nullptr) {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Apart from the event system nothing is looked up for reuse: a second call would add another
    // canvas and another switch.
    auto* canvasObject = engine::GameObject::Create("ProductionModeCanvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->set_sortingOrder(kProductionModeCanvasOrder);
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    auto* hot = engine::GameObject::Create("HotArea", canvasObject->transform())->AddComponent<engine::RectTransform>();
    // Anchors and pivot at (1, 1) pin the square's own top right corner to the canvas corner. On a
    // canvas of 1920 x 1080 it covers x 1680 to 1920 and, counted from the bottom, y 840 to 1080.
    hot->set_anchorMin({1, 1});
    hot->set_anchorMax({1, 1});
    hot->set_pivot({1, 1});
    hot->set_sizeDelta({kHotAreaSize, kHotAreaSize});
    hot->set_anchoredPosition({0, 0});

    auto* modeSwitch =
        engine::GameObject::Create("ProductionModeSwitch")->AddComponent<ProductionModeSwitch>();
    modeSwitch->m_Rect = hot;
    auto* popup = studio::MirraLoad::Instantiate<ProductionModePopup>(
        ProductionModePopup::kTemplate, canvasObject->transform(), studio::MirraLoad::TransStayOption::Local);
    if (popup == nullptr) {
        engine::Debug::LogError("ProductionModeSwitchScene->Build: no mode popup template; the switch has no popup");
        return modeSwitch;
    }
    popup->gameObject()->SetActive(false);
    modeSwitch->m_ModePopup = popup;
    return modeSwitch;
}

} // namespace debugtools
