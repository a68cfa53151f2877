#pragma once
// WheatStackDragTool: the wheat-pack tool of the stable-cleaning activity. The player drags a pack
// from the tray over the stable; the pointer's ray through the main camera finds the slot below.
// Over an empty slot the tool pays the pack's wheat (or offers to buy it) and reports the slot;
// the pack is placed only once it is paid. A panel beside the icon lists the pack's cost. Owned by
// the engine; the stable scene binds its work event.

#include "game/ui/ComDragUiTool.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/Vector2.h"

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

class StableInfoPanel;
class StackItemControl;

// What a WheatStackDragTool holds once it runs; a clone of its template starts without it.
struct WheatStackDragToolRun {
    base::Event<StackItemControl*> onWorkEvent;
    bool isDragEnd = false;
};

class WheatStackDragTool : public ComDragUiTool, public base::FreshOnCopyFields<WheatStackDragToolRun> {
    HF_COMPONENT(WheatStackDragTool, "game::WheatStackDragTool")
public:
    static constexpr const char* kGoods = "Wheat";
    static constexpr float kTrayDragY = -300.0f;
    // Layers 0 to 3.
    static constexpr int kSlotLayerMask = 15;
    static constexpr float kRayLength = 1000.0f;

    WheatStackDragTool() = default;
    WheatStackDragTool(const WheatStackDragTool&) = default;

    float showPosY = 155.0f;
    float hidePosY = -155.0f;
    engine::Ref<engine::CanvasGroup> selfCanvas;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<StableInfoPanel> infoPanel;
    engine::Vector3 offsetPos = engine::Vector3::zero();
    engine::Ref<engine::GameObject> woodBg;
    bool enableChecking = false;

    void ShowUi(bool skipAnimation);
    void HideUi(bool skipAnimation);
    bool IsHidden() const;
    void EnableDrag();
    void DisableDrag();
    void StopDrag();
    void StopDragEnd();
    void StartWork() {}
    // The drop test of one pointer move: over an empty slot the pack is paid (or offered for sale)
    // and the drag stops; anything else does nothing. Answers whether a slot was hit.
    bool CheckDropAt(engine::Vector2 screenPosition);
    // Pays the pack for the slot: with enough wheat at once, else after a purchase in the buy-goods
    // popup; then reports the slot (when it still exists and is still empty).
    void PayFor(StackItemControl* slot);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void SetIconPos(engine::PointerEventData& eventData) override;

private:
    void MoveTo(float y, float seconds, bool show);
    void TweenTray(float y, float seconds);
    void PlacePanel();
};

} // namespace game
