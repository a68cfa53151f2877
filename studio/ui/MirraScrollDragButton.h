#pragma once
// MirraScrollDragButton: an item of a scroll list (MirraScrollControl) that decides from the first
// movement of a drag whether the finger scrolls the list or lifts the item out. A lifted item hangs
// under the list's drag root and follows the finger; let go, it goes back into the list (over the
// list, with AutoBack, or when it may not stay outside) or stays where it was dropped while the
// list closes the gap. The feed, production and seed items derive from it. Owned by the engine; it
// lives with its object and expects a list (its own setting or a parent).

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/ui/DragMoveType.h"
#include "studio/ui/MirraUIDragButton.h"

#include <cstdint>

namespace studio {

class MirraScrollControl;

class MirraScrollDragButton : public MirraUIDragButton {
    HF_COMPONENT(MirraScrollDragButton, "studio::MirraScrollDragButton")
    HF_INJECTABLE(MirraScrollDragButton, MirraUIDragButton);

public:
    // Squared screen distance in pixels a drag must exceed before it is classified.
    static constexpr float MinOffset = 2.0f;

    MirraScrollDragButton() = default;
    MirraScrollDragButton(const MirraScrollDragButton& other)
        : MirraUIDragButton(other), m_EnableMove(other.m_EnableMove),
          m_DefaultDragType(other.m_DefaultDragType), m_ScrollView(other.m_ScrollView),
          m_EnableSetPos(other.m_EnableSetPos), AutoBack(other.AutoBack),
          Drag_Start_Outside(other.Drag_Start_Outside), m_EnableDrag(other.m_EnableDrag),
          MaxAngel(other.MaxAngel) {}

    bool m_EnableMove = true;
    DragMoveType m_DefaultDragType = DragMoveType::Both;
    DragMoveType CurMoveType = DragMoveType::Both;
    engine::Vector2 DragStartPos;
    engine::Ref<MirraScrollControl> m_ScrollView;
    bool m_EnableSetPos = true;
    bool AutoBack = false;
    engine::Ref<engine::Transform> m_StartParent;
    std::int32_t startSiblingIndex = 0;
    // Kept for scene data; nothing reads it.
    bool Drag_Start_Outside = false;
    bool m_EnableDrag = true;
    // Degrees above which a drag counts as vertical.
    float MaxAngel = 45.0f;

    void SetDragEnable(bool enable) { m_EnableDrag = enable; }
    // Leaves the drag state.
    void InitStatus();
    // Whether a dropped item goes back: over the list when items may stay outside, else always.
    bool EnableBack() const;
    // True when the finger (its last drag position) is over the list.
    bool IsOutFrame() const;
    DragMoveType GetMoveType(engine::Vector2 startPos, engine::Vector2 curPos) const;
    MirraScrollControl* ScrollView() const;

    void OnClick() override;
    void OnMCDragStart(engine::PointerEventData& eventData) override;
    void OnMCDragMove(engine::PointerEventData& eventData) override;
    void OnMCDragEnd(engine::PointerEventData& eventData) override;
    void OnMoveBackFinish() override;
    // Called when the item is lifted out of the list; nothing in the base.
    virtual void OnStartDarg() {}

protected:
    void Start() override;

private:
    engine::Routine ScrollMoveBack();
    // The screen position of the latest drag event.
    engine::Vector2 m_PointerPos;
};

} // namespace studio
