/*
 * Maps each handler interface call to an EventTriggerType and passes it to Raise, which picks the
 * entries to call. ExecuteEvents finds the component through its interfaces and doesn't look at
 * its entries, so an event stops at this object even when no entry is listed for it.
 */
#pragma once
// EventTrigger: receives every UI event on its object and calls the entries added for that event
// type, with the event data (a PointerEventData for pointer events). Because it handles all
// types, it also takes drags and clicks that would otherwise bubble to a parent. Owned by the
// registry.

#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "runtime/engine/ui/UIBehaviour.h"
#include "runtime/engine/ui/UnityEvent.h"

#include <vector>

namespace engine {

// The explicit values keep each number fixed when enumerators are reordered or inserted.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// The base list decides which events stop here. Without IScrollHandler, for instance, a scroll
// would pass on to the nearest parent that handles it.
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    HF_COMPONENT(EventTrigger, "engine::EventTrigger")
public:
    using TriggerEvent = UnityEvent<BaseEventData*>;
    struct Entry {
        // An entry added through triggers() without setting eventID answers clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger& other) = default;

    // Gives direct access to the list; adding or removing entries can invalidate references from
    // AddListener.
    std::vector<Entry>& triggers() { return triggers_; }
    const std::vector<Entry>& triggers() const { return triggers_; }
    // Appends an entry of that type calling `callback`; returns the entry.
    Entry& AddListener(EventTriggerType type, TriggerEvent::Listener callback);

    void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    // Arrives on the press, before any movement, so a callback here can still change
    // useDragThreshold for the coming drag.
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Raise(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    // Handling drags makes this object the pointerDrag for presses on it, and on children with no
    // nearer drag handler.
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Raise(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Raise(EventTriggerType::Scroll, e); }
    void OnUpdateSelected(BaseEventData& e) override { Raise(EventTriggerType::UpdateSelected, e); }
    void OnSelect(BaseEventData& e) override { Raise(EventTriggerType::Select, e); }
    // When a press clears the selection, e is that pointer's PointerEventData; otherwise it is
    // whatever SetSelectedGameObject was given or its own plain BaseEventData. Callbacks must not
    // assume one kind.
    void OnDeselect(BaseEventData& e) override { Raise(EventTriggerType::Deselect, e); }
    void OnSubmit(BaseEventData& e) override { Raise(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Raise(EventTriggerType::Cancel, e); }

private:
    void Raise(EventTriggerType type, BaseEventData& data);

    // Several entries may share a type; list order is call order.
    std::vector<Entry> triggers_;
};

} // namespace engine
