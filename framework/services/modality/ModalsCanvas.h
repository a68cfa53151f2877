#pragma once
// ModalsCanvas: the canvas that modal popups are placed on, with its full-screen mask drawn behind
// the current modal. The modality manager shows and hides the mask and listens to clicks on it
// (MaskClickEvent, raised on every pointer click on the mask object). Lives on the kernel's canvas
// object; owned by the engine.
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class EventTrigger;
}

namespace fw {

class IModalsCanvas {
public:
    virtual ~IModalsCanvas() = default;
    virtual base::Event<>& MaskClickEvent() = 0;
    virtual void ShowMask() = 0;
    virtual void HideMask() = 0;
};

// What a ModalsCanvas holds once it runs; a clone of its template starts without it.
struct ModalsCanvasHeld {
    base::Event<> _maskClickEvent;
    engine::Ref<engine::EventTrigger> _maskEventTrigger;
};

class ModalsCanvas : public engine::MonoBehaviour,
                     public IModalsCanvas,
                     private base::FreshOnCopyFields<ModalsCanvasHeld> {
    HF_COMPONENT(ModalsCanvas, "fw::ModalsCanvas")
public:
    ModalsCanvas() = default;
    ModalsCanvas(const ModalsCanvas&) = default;

    base::Event<>& MaskClickEvent() override { return _maskClickEvent; }
    // Activate or deactivate the mask object when one is set.
    void ShowMask() override;
    void HideMask() override;

    void Awake() override;

    // The program's modal canvas under `parent`: a screen canvas above the game's popups, scaled from
    // the popups' reference size, with a raycaster so a tap reaches a modal's buttons, and its mask
    // stretched over the screen, a dim picture that takes a tap outside the modal.
    static ModalsCanvas* Create(engine::Transform* parent);
    static constexpr int kSortingOrder = 300;

    // The full-screen mask object (set in the template).
    engine::Ref<engine::GameObject> mask;
};

} // namespace fw
