#include "framework/services/modality/ModalsCanvas.h"

#include "runtime/engine/ui/EventTrigger.h"

namespace fw {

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
