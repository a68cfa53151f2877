#pragma once
// ComUiDragOperationControl: a screen area that reports the player's drags on it (turning the
// avatar in the dress room, panning a view) to whoever listens, with the phase and the pointer
// data (its delta is the movement of this frame). Owned by the engine; it lives with its object.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/ui/EventInterfaces.h"

namespace game {

// What a ComUiDragOperationControl holds once it runs; a clone of its template starts without it.
struct ComUiDragOperationControlRun {
    // (phase, pointer data); listeners use the data within the call.
    base::Event<int, engine::PointerEventData&> dragEvent;
};

class ComUiDragOperationControl : public engine::MonoBehaviour,
                                  public engine::IBeginDragHandler,
                                  public engine::IDragHandler,
                                  public engine::IEndDragHandler,
                                  public base::FreshOnCopyFields<ComUiDragOperationControlRun> {
    HF_COMPONENT(ComUiDragOperationControl, "game::ComUiDragOperationControl")
public:
    // The phase a drag event reports.
    static constexpr int kBegin = 0;
    static constexpr int kDrag = 1;
    static constexpr int kEnd = 2;

    ComUiDragOperationControl() = default;
    ComUiDragOperationControl(const ComUiDragOperationControl&) = default;

    void OnBeginDrag(engine::PointerEventData& eventData) override { dragEvent.Invoke(kBegin, eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { dragEvent.Invoke(kDrag, eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { dragEvent.Invoke(kEnd, eventData); }
};

} // namespace game
