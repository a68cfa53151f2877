#pragma once
// MirraScrollControl: a scrolling list whose items the player may pull out and drop elsewhere (the
// feeding, production and seed lists). It sits on the list's scroll view, lays the items (the
// children of its grid, MirraScrollDragButtons) out on the grid, sizes the grid to them, takes an
// item back at an index, and slides the whole list out and in to reload it. Lifted items hang
// under its drag root; its box collider tells whether a finger is over the list. Owned by the
// engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Coroutine.h"
#include "studio/ui/DragMoveType.h"

#include <functional>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class GridLayoutGroup;
class PointerEventData;
class ScrollRect;
} // namespace engine

namespace studio {

class MirraScrollControl : public engine::MonoBehaviour {
    HF_COMPONENT(MirraScrollControl, "studio::MirraScrollControl")
public:
    // Seconds of an item's slide into its slot, and of the list's re-layout.
    static constexpr float kMoveItemTime = 0.2f;
    static constexpr float kUpdateGridWait = 0.3f;
    // The reload slides the grid this far down and back, over kReloadSlideTime each way.
    static constexpr float kReloadSlideY = -768.0f;
    static constexpr float kReloadSlideTime = 0.3f;

    MirraScrollControl() = default;
    // The copy runs no re-layout.
    MirraScrollControl(const MirraScrollControl& other)
        : engine::MonoBehaviour(other), m_ScrollRect(other.m_ScrollRect), m_GridGroup(other.m_GridGroup),
          m_MoveObj(other.m_MoveObj), m_DragRootObj(other.m_DragRootObj),
          Enable_Stay_Outside(other.Enable_Stay_Outside), Enable_Insert_Action(other.Enable_Insert_Action),
          m_collider(other.m_collider) {}

    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::GridLayoutGroup> m_GridGroup;
    // Kept for scene data; nothing reads it.
    std::vector<engine::Ref<engine::GameObject>> m_MoveObj;
    engine::Ref<engine::GameObject> m_DragRootObj;
    bool Enable_Stay_Outside = true;
    bool Enable_Insert_Action = true;
    bool InDrag = false;
    engine::Ref<engine::BoxCollider> m_collider;

    engine::GameObject* DragRootObj() const;
    engine::GridLayoutGroup* GridGroup() const;
    engine::ScrollRect* ScrollRect() const;
    engine::BoxCollider* Collider() const;
    // Both when the view scrolls both ways, Vertical when only vertically, else Horizontal.
    DragMoveType DragType() const;

    void StopMove();
    void OnDragStart(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData);
    void OnDragEnd(engine::PointerEventData& eventData);
    void SetGridEnable(bool enable);

    // Places the object under the grid at that sibling index and slides it into its slot.
    void Insert(engine::GameObject* obj, int index);
    // At the index between the two items that enclose the object (nothing in a list that does
    // not scroll).
    void Insert(engine::GameObject* obj);
    // The index Insert(obj) would use; -1 in a list that does not scroll.
    int NearestIndex(const engine::GameObject* obj) const;
    // Moves the item to the slot of its sibling index.
    void MoveItem(engine::GameObject* obj, bool animate = true);
    // Re-lays the list out in a routine (a running one is stopped); the grid layout comes back on
    // afterwards unless an item is being dragged.
    void UpdateGrid(bool animate = true);
    void UpdateGridNoAnction();
    // Sizes the grid to its active items.
    void InitSize();
    // Destroys every item at the end of this frame.
    void Clear();
    // Slides the list out, clears it, calls `load` to fill it, and slides it back in; touch is held
    // off meanwhile (given back also when the list dies on the way). Start it on a component.
    engine::Routine LoadItemList(std::function<void()> load);

    // Engine callbacks.
    void Awake() override;

private:
    // The active list items under the grid, in child order.
    std::vector<engine::GameObject*> ActiveItems() const;
    engine::Routine UpdateGridRoutine(bool animate);

    engine::Coroutine m_UpdateRoutine;
};

} // namespace studio
