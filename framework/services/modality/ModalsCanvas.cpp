/*
 * Builds the canvas that carries the modal popups and turns pointer clicks on its dim mask into
 * the canvas's click event. Create assembles the objects in code and activates them last, so that
 * Awake finds the mask already set and hooks an EventTrigger on it. After that the mask is
 * switched on and off, and a click goes from the trigger to whoever subscribed to MaskClickEvent.
 */
#include "framework/services/modality/ModalsCanvas.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasScaler.h"
#include "runtime/engine/ui/EventTrigger.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"

namespace fw {

namespace {
// The popups' reference screen (portrait), which the whole layout fits on any screen.
constexpr engine::Vector2 kModalsReference{1080.0f, 1920.0f};
} // namespace

ModalsCanvas* ModalsCanvas::Create(engine::Transform* parent) {
    auto* canvasObject = engine::GameObject::Create("ModalsCanvas", parent);
    // Inactive while it is put together, because Awake reads mask and that field is set only near
    // the end; on an active object AddComponent would run Awake with no mask, and clicks would
    // never be hooked.
    canvasObject->SetActive(false);
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->set_renderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->set_sortingOrder(kSortingOrder);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution(kModalsReference);
    // Expand takes the smaller of the two size ratios: a 1080x2400 screen gives min(1.0, 1.25) =
    // 1.0, so the canvas grows to 1080x2400 units and nothing of the reference area is cropped.
    scaler->set_screenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* maskObject = engine::GameObject::Create("Mask", canvasObject->transform());
    auto* rect = maskObject->AddComponent<engine::RectTransform>();
    rect->set_anchorMin(engine::Vector2::zero());
    rect->set_anchorMax(engine::Vector2::one());
    rect->set_offsetMin(engine::Vector2::zero());
    rect->set_offsetMax(engine::Vector2::zero());
    maskObject->AddComponent<engine::Image>()->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    maskObject->SetActive(false);
    auto* modals = canvasObject->AddComponent<ModalsCanvas>();
    modals->mask = engine::Ref<engine::GameObject>(maskObject);
    canvasObject->SetActive(true);
    return modals;
}

void ModalsCanvas::Awake() {
    engine::GameObject* maskObject = mask.get();
    if (maskObject == nullptr) {
        return;
    }
    auto* trigger = maskObject->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) {
        trigger = maskObject->AddComponent<engine::EventTrigger>();
    }
    _maskEventTrigger = engine::Ref<engine::EventTrigger>(trigger);
    // The trigger may outlive this canvas: reach it through a handle.
    trigger->AddListener(engine::EventTriggerType::PointerClick,
                         [self = engine::Ref<ModalsCanvas>(this)](engine::BaseEventData*) {
                             if (ModalsCanvas* canvas = self.get()) {
                                 canvas->_maskClickEvent.Invoke();
                             }
                         });
}

void ModalsCanvas::ShowMask() {
    if (engine::GameObject* maskObject = mask.get()) {
        maskObject->SetActive(true);
    }
}

void ModalsCanvas::HideMask() {
    if (engine::GameObject* maskObject = mask.get()) {
        maskObject->SetActive(false);
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::ModalsCanvas)
