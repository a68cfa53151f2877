#pragma once
// EventSystem: turns this frame's touches, mouse and keys into UI events. A scene has one; the
// current one (EventSystem::current()) dispatches in the engine's Input phase, after the input
// of the frame became visible and before any Update:
//   - each pointer (a finger by its id; the mouse, when it was used, as -1/-2/-3 for its left,
//     right and middle buttons; a finger that acts as the mouse is not sent twice) is raycast
//     against the enabled GraphicRaycasters, topmost first: overlay canvases above camera
//     canvases, then higher effective sortingOrder, then later in the hierarchy, then later drawn;
//   - the topmost hit gets the event, or the first parent that handles it (ExecuteEvents);
//   - enter/exit follow the pointer; down, up and click (click only when released on the object
//     that took the press); initialize-potential-drag on press, begin-drag once the pointer moved
//     pixelDragThreshold pixels from where it was pressed (or at once without the threshold),
//     then drag each frame it moves, end-drag and drop on release; when another object than the
//     pressed one takes the drag, the pressed one gets its up at once and no click.
//   - the selected object gets update-selected every frame, submit on Return, cancel on Escape.
// Owned by the registry; the per-engine UISystem keeps the list of enabled ones.

#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/UIBehaviour.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class EventSystem : public UIBehaviour {
    HF_COMPONENT(EventSystem, "engine::EventSystem")
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    EventSystem() = default;
    // A copy has no pointers in flight and nothing selected.
    EventSystem(const EventSystem& other);

    // The current engine's current event system; null when none is enabled.
    static EventSystem* current();
    static void set_current(EventSystem* eventSystem);

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void set_pixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void set_sendNavigationEvents(bool v) { sendNavigationEvents_ = v; }
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void set_firstSelectedGameObject(GameObject* go) { firstSelected_ = Ref<GameObject>(go); }
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    bool alreadySelecting() const { return selecting_; }
    // Deselects the old object and selects the new one (null: nothing); ignored while a
    // selection change is running.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);
    bool isFocused() const { return true; }

    // True when the pointer (a finger id, or -1 for the mouse) is over a UI object. For -1
    // without any mouse input it answers for the fingers, so phone code asking without an id
    // works.
    bool IsPointerOverGameObject(int pointerId = kMouseLeftId) const;

    // Every hit under the pointer's position over the enabled raycasters, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // Dispatches this frame's input (the UI's Input hook calls it on the current one).
    void Process();
    // The data of a pointer in flight; null when that pointer is not known.
    const PointerEventData* GetPointerData(int pointerId) const;

    // An event system needs no rect.
    void Awake() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& PointerData(int pointerId, bool& created);
    RaycastResult FirstRaycast(PointerEventData& data) const;
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
    void SendSelectionEvents();

    int pixelDragThreshold_ = 10;
    bool sendNavigationEvents_ = true;
    Ref<GameObject> firstSelected_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
};

} // namespace engine
