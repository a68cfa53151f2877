/*
 * Lets a button be dragged and sends it back to where it was pressed. A press records the
 * position, the start of a drag ends the press and sets m_InDrag, moves follow the pointer, and
 * the end of the drag starts MoveBackRoutine. m_InDrag stays set until the return is over, so
 * touches and new drags are refused throughout, while m_MovingBack covers only the return itself.
 */
#include "studio/ui/MirraUIDragButton.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/EventData.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/ui/MCAction.h"
#include "studio/ui/MCTool.h"

namespace studio {

engine::Transform* MirraUIDragButton::DragTrans() const {
    engine::Transform* t = m_DragTrans.get();
    return t != nullptr ? t : transform();
}

void MirraUIDragButton::Start() {
    MirraUINormalButton::Start();
    if (m_DragTrans.get() == nullptr) {
        m_DragTrans = engine::Ref<engine::Transform>(transform());
    }
    m_StartPos = DragTrans()->position();
}

bool MirraUIDragButton::IsTouchEnabled() const {
    return !m_InDrag && MirraUINormalButton::IsTouchEnabled();
}

void MirraUIDragButton::OnButtonPress(bool isPress) {
    if (isPress) {
        // A press during a drag or return must not overwrite the recorded position, or the item
        // would settle where it happened to be.
        if (m_InDrag) {
            return;
        }
        engine::Transform* t = DragTrans();
        m_StartPos = t->position();
        m_StartLocalPos = t->localPosition();
    }
    MirraUINormalButton::OnButtonPress(isPress);
}

// The base OnClick is not called, so a click here does no more than play the sound, and only when
// the sound is set to play on click.
void MirraUIDragButton::OnClick() {
    if (audioPlayType == AudioPlayType::Click) {
        PlayTapSound();
    }
}

void MirraUIDragButton::OnBeginDrag(engine::PointerEventData& eventData) {
    OnMCDragStart(eventData);
}

void MirraUIDragButton::OnDrag(engine::PointerEventData& eventData) {
    OnMCDragMove(eventData);
}

void MirraUIDragButton::OnEndDrag(engine::PointerEventData& eventData) {
    OnMCDragEnd(eventData);
}

void MirraUIDragButton::OnMCDragStart(engine::PointerEventData&) {
    if (m_InDrag) {
        return;
    }
    m_InDrag = true;
    // The press ends here because the gesture has become a drag.
    OnButtonPress(false);
}

void MirraUIDragButton::OnMCDragMove(engine::PointerEventData& eventData) {
    if (!m_InDrag || m_MovingBack) {
        return;
    }
    const engine::Vector2 p = eventData.position();
    DragTrans()->set_position(MCTool::GetScreenToUIWorldPos(engine::Vector3{p.x, p.y, 0.0f}));
}

void MirraUIDragButton::OnMCDragEnd(engine::PointerEventData& eventData) {
    StopDrag(eventData);
}

void MirraUIDragButton::StopDrag(engine::PointerEventData&) {
    // The second test keeps a repeated end of drag from starting another return.
    if (m_InDrag && !m_MovingBack) {
        StartCoroutine(MoveBackRoutine(), "MoveBack");
    }
}

engine::Routine MirraUIDragButton::MoveBackRoutine() {
    // From here on pointer moves are ignored, so they cannot pull the item away from its flight.
    m_MovingBack = true;
    // A claim, not a flag: it goes with this routine if the button dies on the way, and touch
    // stays off until the last of several returning items has arrived.
    MirraTouchHold hold = MirraMainController::HoldTouch();
    engine::Transform* t = DragTrans();
    // The transform may be destroyed during the wait, so it is looked up again through this Ref
    // afterwards.
    const engine::Ref<engine::Transform> moving(t);
    if (m_EnableBackAnimation) {
        // The speed is constant, so twice the distance takes twice as long. The distance is
        // measured in world space, while the flight itself aims at the local position.
        const float duration = engine::Vector3::Distance(t->position(), m_StartPos) / kMoveBackSpeed;
        MCAction::MoveLocal(t->gameObject(), m_StartLocalPos, duration, tween::Ease::Linear);
        co_yield engine::WaitForSeconds{duration};
        // The flight ends where it set out for, also when its tween was cut short.
        if (engine::Transform* arrived = moving.get()) {
            arrived->set_localPosition(m_StartLocalPos);
        }
    } else {
        t->set_localPosition(m_StartLocalPos);
    }
    // Touch is given back before OnMoveBackFinish, so an override of that method runs with this
    // claim already released.
    hold.Release();
    m_MovingBack = false;
    OnMoveBackFinish();
}

void MirraUIDragButton::OnMoveBackFinish() {
    // Cleared before the release call, so IsTouchEnabled no longer refuses on account of the drag
    // while that call runs.
    m_InDrag = false;
    OnButtonPress(false);
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraUIDragButton)
