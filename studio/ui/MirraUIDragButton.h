#pragma once
// MirraUIDragButton: a button the player can drag across the screen (bucket, shower and collection
// items, the drag-out items of scroll lists). Let go, it returns to where it was pressed, at once or
// in a short flight (m_EnableBackAnimation, 30 world units a second), while the player's touch is
// held off. It raises no click signal or click event of its own: subclasses that want them
// override OnClick. StopDrag and OnMoveBackFinish are the hooks of the subclasses. Owned by the
// engine; it lives with its object, and a return in flight ends with it (touch comes back).

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/ui/MirraUINormalButton.h"

namespace engine {
class Transform;
}

namespace studio {

class MirraUIDragButton : public MirraUINormalButton,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
    HF_COMPONENT(MirraUIDragButton, "studio::MirraUIDragButton")
    HF_INJECTABLE(MirraUIDragButton, MirraUINormalButton);

public:
    // World units a second of the return flight.
    static constexpr float kMoveBackSpeed = 30.0f;

    MirraUIDragButton() = default;
    MirraUIDragButton(const MirraUIDragButton& other)
        : MirraUINormalButton(other), m_StartPos(other.m_StartPos), m_StartLocalPos(other.m_StartLocalPos),
          m_EnableBackAnimation(other.m_EnableBackAnimation), m_DragTrans(other.m_DragTrans) {}

    // World position of the drag transform at start and at each press.
    engine::Vector3 m_StartPos;
    // Local position the button returns to, recorded at each press.
    engine::Vector3 m_StartLocalPos;
    bool m_InDrag = false;
    bool m_EnableBackAnimation = false;
    // The transform that moves; the button's own unless scene data names another.
    engine::Ref<engine::Transform> m_DragTrans;

    bool InDrag() const { return m_InDrag; }
    // A return (jump or flight) is under way.
    bool IsMovingBack() const { return m_MovingBack; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    virtual void OnMCDragStart(engine::PointerEventData& eventData);
    virtual void OnMCDragMove(engine::PointerEventData& eventData);
    virtual void OnMCDragEnd(engine::PointerEventData& eventData);
    // Sends the button back when a drag runs (once: a second stop while it returns is ignored).
    virtual void StopDrag(engine::PointerEventData& eventData);
    // The return has arrived: the drag ends and the pressed look comes off.
    virtual void OnMoveBackFinish();

    // False while a drag runs.
    bool IsTouchEnabled() const override;
    // A press during a drag is ignored; another press records where to return to.
    void OnButtonPress(bool isPress) override;
    // Only the click sound (when it plays on click).
    void OnClick() override;

protected:
    void Start() override;
    // The transform that moves (the button's own unless scene data names another).
    engine::Transform* DragTrans() const;
    // The return to the press position (touch held off meanwhile), ending in OnMoveBackFinish.
    engine::Routine MoveBackRoutine();

private:

    bool m_MovingBack = false;
};

} // namespace studio
