/*
 * Sets up scene objects as UI: one object becomes a canvas drawn by the UI camera, and the
 * controls below it get a rectangle and something a touch can hit. Make prepares the canvas
 * object; PlaceBack only picks the numbers for a corner and passes them to Place, which serves
 * other controls too. Nothing is kept between calls, as what has been done is read from the
 * components on the object.
 */
#include "game/ui/SceneUiCanvas.h"

#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasScaler.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/MirraMainController.h"

namespace game {

namespace {

constexpr float kPlaneDistance = 100.0f;

template <class T> T* Ensure(engine::GameObject* go) {
    T* component = go->GetComponent<T>();
    return component != nullptr ? component : go->AddComponent<T>();
}

} // namespace

engine::Canvas* SceneUiCanvas::Make(engine::GameObject* go, int sortingOrder) {
    if (go == nullptr) {
        return nullptr;
    }
    // A canvas already there is answered untouched, so `sortingOrder` counts only on the call that
    // creates it.
    if (auto* canvas = go->GetComponent<engine::Canvas>()) {
        return canvas;
    }
    Ensure<engine::RectTransform>(go);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->set_renderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->set_planeDistance(kPlaneDistance);
    // A search of the loaded scenes may not reach the popup manager while a scene is being built.
    engine::Camera* ui = studio::MirraMainController::UICamera();
    if (const ComPopupManager* popups = ComPopupManager::Instance(); ui == nullptr && popups != nullptr) {
        ui = popups->GetComponent<engine::Camera>();
    }
    // The popup manager's camera stands in only when the main controller has none; with neither,
    // the canvas gets a null camera.
    canvas->set_worldCamera(ui);
    canvas->set_sortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({ComPopupManager::kReferenceWidth, ComPopupManager::kReferenceHeight});
    scaler->set_screenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    go->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

void SceneUiCanvas::PlaceBack(engine::GameObject* back, Corner corner) {
    constexpr engine::Vector2 kSize{160.0f, 160.0f};
    // The inset is signed so that it points into the screen: (200, -200) from the top left, (-200,
    // -200) from the top right.
    constexpr float kInset = 200.0f;
    if (corner == Corner::TopRight) {
        Place(back, kSize, {1.0f, 1.0f}, {-kInset, -kInset});
    } else {
        Place(back, kSize, {0.0f, 1.0f}, {kInset, -kInset});
    }
}

void SceneUiCanvas::Place(engine::GameObject* control, engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 at) {
    if (control == nullptr) {
        return;
    }
    auto* rect = Ensure<engine::RectTransform>(control);
    // With both anchors on one point the rectangle does not stretch with its parent, so `size` is
    // its real size.
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    if (control->GetComponent<engine::Graphic>() == nullptr) {
        control->AddComponent<engine::Image>();
    }
}

} // namespace game
