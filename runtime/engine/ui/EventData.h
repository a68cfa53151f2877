#pragma once
// The data an event system hands to event handlers: BaseEventData for selection, submit and
// cancel; PointerEventData for a finger or mouse button (where it is, where it was pressed, what
// it is over, pressing and dragging); RaycastResult for one graphic under a point. Created and
// owned by the EventSystem; handlers get them by reference for the duration of the call.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <vector>

namespace engine {

class EventSystem;
class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    float distance = 0.0f;
    // Position in the sorted list of the raycast.
    float index = 0.0f;
    // Draw order within the canvas.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const { return gameObject.IsAlive(); }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* eventSystem() const { return eventSystem_; }
    // The event system's selected object.
    GameObject* selectedObject() const;

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

    // Finger id for touches; -1, -2, -3 for the left, right and middle mouse buttons.
    int pointerId() const { return pointerId_; }
    void set_pointerId(int id) { pointerId_ = id; }
    InputButton button() const { return button_; }
    void set_button(InputButton b) { button_ = b; }
    // Screen pixels, origin bottom-left.
    Vector2 position() const { return position_; }
    void set_position(Vector2 p) { position_ = p; }
    // Movement since the last frame.
    Vector2 delta() const { return delta_; }
    void set_delta(Vector2 d) { delta_ = d; }
    Vector2 pressPosition() const { return pressPosition_; }
    void set_pressPosition(Vector2 p) { pressPosition_ = p; }
    Vector2 scrollDelta() const { return scrollDelta_; }
    void set_scrollDelta(Vector2 d) { scrollDelta_ = d; }
    float clickTime() const { return clickTime_; }
    void set_clickTime(float t) { clickTime_ = t; }
    int clickCount() const { return clickCount_; }
    void set_clickCount(int c) { clickCount_ = c; }
    bool eligibleForClick() const { return eligibleForClick_; }
    void set_eligibleForClick(bool v) { eligibleForClick_ = v; }
    // A handler may turn the threshold off in OnInitializePotentialDrag to drag at once.
    bool useDragThreshold() const { return useDragThreshold_; }
    void set_useDragThreshold(bool v) { useDragThreshold_ = v; }
    bool dragging() const { return dragging_; }
    void set_dragging(bool v) { dragging_ = v; }

    // The object the pointer is over (the one that got the last enter).
    GameObject* pointerEnter() const { return pointerEnter_.get(); }
    void set_pointerEnter(GameObject* go) { pointerEnter_ = Ref<GameObject>(go); }
    // The object that took the press (a down or click handler); null when none.
    GameObject* pointerPress() const { return pointerPress_.get(); }
    void set_pointerPress(GameObject* go);
    GameObject* lastPress() const { return lastPress_.get(); }
    // The object under the pointer when it was pressed, handler or not.
    GameObject* rawPointerPress() const { return rawPointerPress_.get(); }
    void set_rawPointerPress(GameObject* go) { rawPointerPress_ = Ref<GameObject>(go); }
    // The object that takes the drag; null when none.
    GameObject* pointerDrag() const { return pointerDrag_.get(); }
    void set_pointerDrag(GameObject* go) { pointerDrag_ = Ref<GameObject>(go); }
    const RaycastResult& pointerCurrentRaycast() const { return pointerCurrentRaycast_; }
    void set_pointerCurrentRaycast(RaycastResult r) { pointerCurrentRaycast_ = std::move(r); }
    const RaycastResult& pointerPressRaycast() const { return pointerPressRaycast_; }
    void set_pointerPressRaycast(RaycastResult r) { pointerPressRaycast_ = std::move(r); }
    // Objects that got an enter and no exit yet, in the order they were entered.
    std::vector<Ref<GameObject>>& hovered() { return hovered_; }
    const std::vector<Ref<GameObject>>& hovered() const { return hovered_; }

    bool IsPointerMoving() const { return delta_.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta_.sqrMagnitude() > 0.0f; }

private:
    int pointerId_ = -1;
    InputButton button_ = InputButton::Left;
    Vector2 position_;
    Vector2 delta_;
    Vector2 pressPosition_;
    Vector2 scrollDelta_;
    float clickTime_ = 0.0f;
    int clickCount_ = 0;
    bool eligibleForClick_ = false;
    bool useDragThreshold_ = true;
    bool dragging_ = false;
    Ref<GameObject> pointerEnter_;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> lastPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> pointerDrag_;
    RaycastResult pointerCurrentRaycast_;
    RaycastResult pointerPressRaycast_;
    std::vector<Ref<GameObject>> hovered_;
};

} // namespace engine
