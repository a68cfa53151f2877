/*
 * Lays out the draggable items of a grid inside a scroll view and lets them slide to their slots.
 * The layout group and the slides both write item positions, so UpdateGrid switches the group off,
 * sizes the content, moves the items and switches the group on again after a wait, unless a drag
 * is under way. Drag callbacks pass straight to the scroll rect, and LoadItemList swaps the whole
 * content between a slide out and a slide back. Where both axes scroll, sizing, slots and
 * insertion follow the horizontal one.
 */
#include "studio/ui/MirraScrollControl.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/ui/MCAction.h"
#include "studio/ui/MirraScrollDragButton.h"
#include "studio/ui/MirraTransformExtensions.h"

#include <cmath>

HF_REGISTER_COMPONENT(studio::MirraScrollControl)

namespace studio {

namespace {

// Null for a null component and for one whose transform is not a RectTransform, so callers test
// one result.
engine::RectTransform* RectOf(const engine::Component* c) {
    return c != nullptr ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

} // namespace

engine::GameObject* MirraScrollControl::DragRootObj() const {
    return m_DragRootObj.get();
}
engine::GridLayoutGroup* MirraScrollControl::GridGroup() const {
    return m_GridGroup.get();
}
engine::ScrollRect* MirraScrollControl::ScrollRect() const {
    return m_ScrollRect.get();
}
engine::BoxCollider* MirraScrollControl::Collider() const {
    return m_collider.get();
}

void MirraScrollControl::Awake() {
    m_ScrollRect = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    m_GridGroup = engine::Ref<engine::GridLayoutGroup>(GetComponentInChildren<engine::GridLayoutGroup>(true));
    if (m_DragRootObj.get() == nullptr) {
        auto* root = engine::GameObject::Create("Dragroot", transform());
        root->transform()->set_localScale(engine::Vector3::one());
        m_DragRootObj = engine::Ref<engine::GameObject>(root);
    }
    auto* box = GetComponent<engine::BoxCollider>();
    if (box == nullptr) {
        box = gameObject()->AddComponent<engine::BoxCollider>();
        const engine::RectTransform* rect = RectOf(this);
        const float w = rect != nullptr ? rect->rect().width : 0.0f;
        const float h = rect != nullptr ? rect->rect().height : 0.0f;
        box->set_size({w, h, 1.0f});
        // Centres the box for a rect that extends right and down from its origin: 300 by 200 gives
        // centre (150, -100). A collider already on the object keeps its own size and centre.
        box->set_center({w * 0.5f, -h * 0.5f, 1.0f});
    }
    m_collider = engine::Ref<engine::BoxCollider>(box);
}

DragMoveType MirraScrollControl::DragType() const {
    const engine::ScrollRect* scroll = m_ScrollRect.get();
    if (scroll == nullptr) {
        return DragMoveType::Horizontal;
    }
    if (scroll->horizontal() && scroll->vertical()) {
        return DragMoveType::Both;
    }
    // With neither axis enabled the answer is Horizontal, as it is without a scroll rect.
    return scroll->vertical() ? DragMoveType::Vertical : DragMoveType::Horizontal;
}

void MirraScrollControl::StopMove() {
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->StopMovement();
    }
}

void MirraScrollControl::OnDragStart(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->OnBeginDrag(eventData);
    }
}

void MirraScrollControl::OnDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->OnDrag(eventData);
    }
}

void MirraScrollControl::OnDragEnd(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->OnEndDrag(eventData);
    }
}

void MirraScrollControl::SetGridEnable(bool enable) {
    if (engine::GridLayoutGroup* grid = m_GridGroup.get()) {
        grid->set_enabled(enable);
    }
}

std::vector<engine::GameObject*> MirraScrollControl::ActiveItems() const {
    std::vector<engine::GameObject*> items;
    const engine::GridLayoutGroup* grid = m_GridGroup.get();
    if (grid == nullptr) {
        return items;
    }
    const engine::Transform* t = grid->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // Children that are inactive or carry no drag button are left out of the sizing, the
        // regrid slides and the nearest search.
        if (child->activeSelf() && child->GetComponent<MirraScrollDragButton>() != nullptr) {
            items.push_back(child);
        }
    }
    return items;
}

void MirraScrollControl::MoveItem(engine::GameObject* obj, bool animate) {
    const engine::GridLayoutGroup* grid = m_GridGroup.get();
    const engine::ScrollRect* scroll = m_ScrollRect.get();
    if (obj == nullptr || grid == nullptr || scroll == nullptr) {
        return;
    }
    // The slot follows from the sibling index, so the index has to be final before this call.
    const float i = static_cast<float>(obj->transform()->GetSiblingIndex());
    const engine::Vector2 cell = grid->cellSize();
    const engine::Vector2 spacing = grid->spacing();
    const engine::RectTransform* gridRect = RectOf(grid);
    const float height = gridRect != nullptr ? gridRect->rect().height : 0.0f;
    engine::Vector3 slot;
    if (scroll->horizontal()) {
        // Centre of cell i in a single row: with cells 100 wide and spacing 10, index 2 gives 2.5
        // * 100 + 2 * 10 = 270.
        slot = {(i + 0.5f) * cell.x + i * spacing.x, height - cell.y * 0.5f, 0.0f};
    } else if (scroll->vertical()) {
        // The same sum downwards, negative because y grows upwards: index 2 with cells 100 high
        // and spacing 10 lies at -270.
        slot = {cell.x * 0.5f, -((i + 0.5f) * cell.y + i * spacing.y), 0.0f};
    } else {
        return;
    }
    if (animate) {
        MCAction::MoveLocal(obj, slot, kMoveItemTime, tween::Ease::Unset);
    } else {
        obj->transform()->set_localPosition(slot);
    }
}

void MirraScrollControl::InitSize() {
    engine::GridLayoutGroup* grid = m_GridGroup.get();
    const engine::ScrollRect* scroll = m_ScrollRect.get();
    engine::RectTransform* gridRect = RectOf(grid);
    if (grid == nullptr || scroll == nullptr || gridRect == nullptr) {
        return;
    }
    const float n = static_cast<float>(ActiveItems().size());
    const engine::Vector2 cell = grid->cellSize();
    const engine::Vector2 spacing = grid->spacing();
    const engine::RectOffset padding = grid->padding();
    if (scroll->horizontal()) {
        const float rows = static_cast<float>(grid->constraintCount());
        // Rounded up so a part-filled column gets its full width: 7 items in 2 rows need 4
        // columns, hence 4 cells, 3 gaps and the padding.
        const float columns = std::ceil(n / rows);
        gridRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                            cell.x * columns + spacing.x * (columns - 1.0f) +
                                                static_cast<float>(padding.left + padding.right));
    } else if (scroll->vertical()) {
        // Without a fixed column count, the columns are the whole cells that fit: width 350 with
        // cells 100 wide gives 3, and 7 items then take 3 rows.
        float columns = grid->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount
                            ? static_cast<float>(grid->constraintCount())
                            : std::trunc(gridRect->rect().width / cell.x);
        // A width below one cell truncates to 0; using 1 keeps the division below finite.
        if (columns < 2.0f) {
            columns = 1.0f;
        }
        const float rows = std::ceil(n / columns);
        gridRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                            cell.y * rows + spacing.y * (rows - 1.0f) +
                                                static_cast<float>(padding.top + padding.bottom));
    }
}

void MirraScrollControl::UpdateGrid(bool animate) {
    // Stops the earlier pass so its delayed end cannot switch the grid on while this pass still
    // slides items.
    if (m_UpdateRoutine) {
        StopCoroutine(m_UpdateRoutine);
    }
    m_UpdateRoutine = StartCoroutine(UpdateGridRoutine(animate), "UpdateGrid");
}

engine::Routine MirraScrollControl::UpdateGridRoutine(bool animate) {
    // The group must be off before the items move, or its layout would compete with the slides for
    // their positions.
    SetGridEnable(false);
    InitSize();
    for (engine::GameObject* item : ActiveItems()) {
        MoveItem(item, animate);
    }
    co_yield engine::WaitForSeconds{kUpdateGridWait};
    // InDrag is read after the wait, so a drag begun meanwhile keeps the group off.
    if (!InDrag) {
        SetGridEnable(true);
    }
}

void MirraScrollControl::UpdateGridNoAnction() {
    SetGridEnable(false);
    InitSize();
    SetGridEnable(true);
}

void MirraScrollControl::Clear() {
    if (engine::GridLayoutGroup* grid = m_GridGroup.get()) {
        MirraTransformExtensions::RemoveAllChildren(grid->transform());
    }
}

void MirraScrollControl::Insert(engine::GameObject* obj, int index) {
    engine::GridLayoutGroup* grid = m_GridGroup.get();
    if (obj == nullptr || grid == nullptr) {
        return;
    }
    // Parent first, then index, then slide: the index counts among the grid's children, and
    // MoveItem reads it.
    obj->transform()->SetParent(grid->transform(), true);
    obj->transform()->SetSiblingIndex(index);
    MoveItem(obj, true);
}

int MirraScrollControl::NearestIndex(const engine::GameObject* obj) const {
    const engine::ScrollRect* scroll = m_ScrollRect.get();
    if (obj == nullptr || scroll == nullptr || (!scroll->horizontal() && !scroll->vertical())) {
        return -1;
    }
    const bool horizontal = scroll->horizontal();
    const engine::Vector3 at = obj->transform()->position();
    int index = 0;
    float best = -1.0f;
    // Counts items that lie before obj, and only while each is nearer than the best so far, which
    // relies on the children being in screen order. Items at x 0, 100 and 200 with obj at 120: 0
    // counts, 100 counts, 200 is farther, so the index is 2; obj at 80 gives 1.
    for (engine::GameObject* item : ActiveItems()) {
        if (item == obj) {
            continue;
        }
        const engine::Vector3 p = item->transform()->position();
        const float d = horizontal ? std::fabs(p.x - at.x) : std::fabs(p.y - at.y);
        if (best < 0.0f || d < best) {
            // On a vertical list a lower y comes later, hence the reversed test.
            if (horizontal ? at.x > p.x : at.y < p.y) {
                ++index;
            }
            best = d;
        }
    }
    return index;
}

void MirraScrollControl::Insert(engine::GameObject* obj) {
    const int index = NearestIndex(obj);
    if (index >= 0) {
        Insert(obj, index);
    }
}

engine::Routine MirraScrollControl::LoadItemList(std::function<void()> load) {
    // A claim, not the bare flag: if the list dies mid-slide the claim goes with this routine and
    // the UI is not left blocked.
    MirraTouchHold hold = MirraMainController::HoldTouch();
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->set_enabled(false);
    }
    engine::GameObject* gridObj = m_GridGroup.get() != nullptr ? m_GridGroup->gameObject() : nullptr;
    MCAction::MoveLocalY(gridObj, kReloadSlideY, kReloadSlideTime, tween::Ease::Linear);
    co_yield engine::WaitForSeconds{kReloadSlideTime};
    Clear();
    co_yield engine::WaitForEndOfFrame{};
    SetGridEnable(true);
    if (load) {
        load();
    }
    co_yield engine::WaitForEndOfFrame{};
    // Looked up again because the grid may have been destroyed during the waits.
    gridObj = m_GridGroup.get() != nullptr ? m_GridGroup->gameObject() : nullptr;
    MCAction::MoveLocalY(gridObj, 0.0f, kReloadSlideTime, tween::Ease::Linear);
    co_yield engine::WaitForSeconds{kReloadSlideTime};
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->set_enabled(true);
    }
    // Release comes last, so touch stays held until the new list has slid in and scrolling is back
    // on.
    hold.Release();
}

} // namespace studio
