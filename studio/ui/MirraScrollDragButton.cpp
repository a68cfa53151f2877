/*
 * Decides during a drag whether the finger scrolls the list or carries the item, and sends the
 * drag to whichever owns it. The drag start freezes the grid layout and records the item's slot,
 * the first move beyond the threshold fixes CurMoveType, and the end puts the item back, closes
 * the gap or finishes the scroll. Moves and the end act only while m_InDrag is set, and both rely
 * on what the earlier steps recorded.
 */
#include "studio/ui/MirraScrollDragButton.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/ui/EventData.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MCCollider.h"
#include "studio/ui/MCTool.h"
#include "studio/ui/MirraScrollControl.h"

#include <cmath>

HF_REGISTER_COMPONENT(studio::MirraScrollDragButton)

namespace studio {

namespace {

void FollowPointer(engine::Transform* t, engine::Vector2 p) {
    t->set_position(MCTool::GetScreenToUIWorldPos(engine::Vector3{p.x, p.y, 0.0f}));
}

} // namespace

MirraScrollControl* MirraScrollDragButton::ScrollView() const {
    return m_ScrollView.get();
}

void MirraScrollDragButton::Start() {
    MirraUIDragButton::Start();
    // A list assigned beforehand wins; the parents are searched only when none is set.
    if (m_ScrollView.get() == nullptr) {
        m_ScrollView = engine::Ref<MirraScrollControl>(GetComponentInParent<MirraScrollControl>());
    }
    // ScrollMoveBack returns the item to this parent, so it must be read before a lift moves the
    // item under the drag root.
    m_StartParent = engine::Ref<engine::Transform>(DragTrans()->parent());
}

void MirraScrollDragButton::InitStatus() {
    m_InDrag = false;
    CurMoveType = DragMoveType::Both;
}

void MirraScrollDragButton::OnClick() {
    MirraUIDragButton::OnClick();
    if (MirraScrollControl* list = ScrollView()) {
        list->StopMove();
    }
}

DragMoveType MirraScrollDragButton::GetMoveType(engine::Vector2 startPos, engine::Vector2 curPos) const {
    if (m_DefaultDragType == DragMoveType::Both) {
        return DragMoveType::Both;
    }
    const float dx = curPos.x - startPos.x;
    const float dy = curPos.y - startPos.y;
    // The distance is compared squared: a move of (1, 1) gives 2 and stays undecided, while (3, 4)
    // gives 25 and goes on to the angle.
    if (dx * dx + dy * dy <= MinOffset) {
        return DragMoveType::None;
    }
    // Both differences are made positive, so the angle lies between 0 and 90 whatever the
    // direction; (3, 4) gives about 53 degrees, vertical with a MaxAngel of 45.
    const float angle = std::atan2(std::fabs(dy), std::fabs(dx)) * engine::Mathf::Rad2Deg;
    return angle > MaxAngel ? DragMoveType::Vertical : DragMoveType::Horizontal;
}

void MirraScrollDragButton::OnMCDragStart(engine::PointerEventData& eventData) {
    if (!m_EnableDrag || m_InDrag) {
        return;
    }
    MirraUIDragButton::OnMCDragStart(eventData);
    MirraScrollControl* list = ScrollView();
    if (list != nullptr) {
        list->InDrag = true;
        list->SetGridEnable(false);
    }
    CurMoveType = DragMoveType::None;
    DragStartPos = eventData.position();
    m_PointerPos = DragStartPos;
    // Recorded before a lift changes the item's index, because the end of the drag and
    // ScrollMoveBack restore it.
    startSiblingIndex = DragTrans()->GetSiblingIndex();
    if (list != nullptr) {
        list->StopMove();
        if (!m_EnableMove) {
            list->OnDragStart(eventData);
        }
    }
}

void MirraScrollDragButton::OnMCDragMove(engine::PointerEventData& eventData) {
    if (!m_InDrag) {
        return;
    }
    m_PointerPos = eventData.position();
    MirraScrollControl* list = ScrollView();
    if (!m_EnableMove && list != nullptr) {
        list->OnDrag(eventData);
        return;
    }
    const DragMoveType listType = list != nullptr ? list->DragType() : DragMoveType::None;
    if (CurMoveType == DragMoveType::None) {
        CurMoveType = GetMoveType(DragStartPos, m_PointerPos);
        // With a vertical list, a Horizontal default and a MaxAngel of 45, a first move of (10, 3)
        // is about 17 degrees and lifts the item; (3, 10) is about 73 degrees and scrolls the list
        // instead.
        if (CurMoveType != listType && CurMoveType == m_DefaultDragType) {
            engine::Transform* t = DragTrans();
            t->SetSiblingIndex(1000);
            if (list != nullptr && list->DragRootObj() != nullptr) {
                t->SetParent(list->DragRootObj()->transform(), true);
            }
            FollowPointer(t, m_PointerPos);
            OnStartDarg();
        } else if (CurMoveType == listType) {
            OnButtonPress(false);
            if (list != nullptr) {
                list->OnDragStart(eventData);
            }
        }
    }
    if (CurMoveType == m_DefaultDragType) {
        if (m_EnableSetPos) {
            FollowPointer(DragTrans(), m_PointerPos);
        }
    } else {
        DragTrans()->SetSiblingIndex(startSiblingIndex);
        if (list != nullptr) {
            list->OnDrag(eventData);
        }
    }
}

void MirraScrollDragButton::OnMCDragEnd(engine::PointerEventData& eventData) {
    if (!m_InDrag) {
        return;
    }
    // Stored before EnableBack runs, since IsOutFrame tests this position against the list's
    // collider.
    m_PointerPos = eventData.position();
    MirraScrollControl* list = ScrollView();
    DragTrans()->SetSiblingIndex(startSiblingIndex);
    if (m_EnableMove || list == nullptr) {
        if (CurMoveType == DragMoveType::Both || CurMoveType == m_DefaultDragType) {
            // The item stays where it was dropped only when AutoBack is off, it follows the finger
            // and EnableBack refuses; the list then just closes the gap.
            if (AutoBack || EnableBack() || !m_EnableSetPos) {
                if (list != nullptr && list->Enable_Insert_Action) {
                    list->Insert(DragTrans()->gameObject(), startSiblingIndex);
                    list->UpdateGrid(true);
                } else {
                    StartCoroutine(ScrollMoveBack(), "ScrollMoveBack");
                }
            } else if (list != nullptr) {
                list->UpdateGrid(true);
            }
        } else if (list != nullptr) {
            list->OnDragEnd(eventData);
        }
    } else {
        // The list is not null here, because the condition above takes the other branch when it
        // is.
        list->OnDragEnd(eventData);
    }
    m_InDrag = false;
    CurMoveType = DragMoveType::Both;
    if (list != nullptr) {
        list->InDrag = false;
    }
}

bool MirraScrollDragButton::EnableBack() const {
    const MirraScrollControl* list = ScrollView();
    if (list != nullptr && list->Enable_Stay_Outside) {
        return IsOutFrame();
    }
    return true;
}

bool MirraScrollDragButton::IsOutFrame() const {
    const MirraScrollControl* list = ScrollView();
    if (list == nullptr) {
        return false;
    }
    return MCCollider::IsTouchCollider(MirraMainController::UICamera(), list->Collider(),
                                       engine::Vector3{m_PointerPos.x, m_PointerPos.y, 0.0f});
}

engine::Routine MirraScrollDragButton::ScrollMoveBack() {
    engine::Transform* t = DragTrans();
    if (engine::Transform* parent = m_StartParent.get()) {
        t->SetParent(parent, true);
    }
    // Set after the reparenting, because the index counts among the children of the current
    // parent.
    t->SetSiblingIndex(startSiblingIndex);
    engine::Routine back = MoveBackRoutine();
    co_yield std::move(back);
}

void MirraScrollDragButton::OnMoveBackFinish() {
    MirraUIDragButton::OnMoveBackFinish();
    if (MirraScrollControl* list = ScrollView()) {
        list->SetGridEnable(true);
    }
}

} // namespace studio
