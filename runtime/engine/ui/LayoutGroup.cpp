/*
 * Sizes and places the children of the horizontal, vertical and grid groups in a four-step pass.
 * The horizontal input step snapshots the participating children and stores width totals, the
 * horizontal layout step applies widths, and the vertical pair then does the same for heights. The
 * later steps reuse that snapshot and the stored totals, so running them without the earlier input
 * steps works on stale data. The totals include padding, while the space handed to GetStartOffset
 * does not.
 */
#include "runtime/engine/ui/LayoutGroup.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/LayoutUtility.h"
#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

// Only the three concrete groups are registered here; their shared base classes are not.
HF_REGISTER_COMPONENT(engine::HorizontalLayoutGroup)
HF_REGISTER_COMPONENT(engine::VerticalLayoutGroup)
HF_REGISTER_COMPONENT(engine::GridLayoutGroup)

namespace engine {

namespace {
// True as soon as one ignorer on the object asks to be left out. A disabled Behaviour has no say,
// but an ignorer that is not a Behaviour has no enabled state to check and so counts whenever it
// is present.
bool IgnoresLayout(const GameObject* go) {
    for (Component* c : go->GetAllComponents()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (ignorer != nullptr && (b == nullptr || b->isActiveAndEnabled()) && ignorer->ignoreLayout()) {
            return true;
        }
    }
    return false;
}
} // namespace

// --- LayoutGroup ---

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    // Built afresh from the hierarchy on each call, in sibling order. The layout steps use the
    // children_ snapshot instead, so that they all see one list.
    std::vector<RectTransform*> out;
    const Transform* t = transform();
    for (int i = 0; t != nullptr && i < t->childCount(); ++i) {
        // Children with a plain Transform have no rect to size, so the cast drops them.
        auto* child = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (child != nullptr && child->gameObject()->activeInHierarchy() &&
            !IgnoresLayout(child->gameObject())) {
            out.push_back(child);
        }
    }
    return out;
}

void LayoutGroup::CollectChildren() {
    children_ = rectChildren();
}

// The one step that refreshes the snapshot. Overrides must call it before reading children(), and
// the vertical input steps rely on it having run.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// Reads the anchor as a cell of a 3 by 3 grid stored row by row: the remainder gives the column,
// the quotient the row, each mapped to 0, 0.5 or 1. A value of 5 gives 1 on axis 0 and 0.5 on axis
// 1.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Distance from the left or top edge to where the content begins. With 200 available, padding of
// 10 on both sides, content of 100 and alignment 0.5, the surplus is 80 and the result 10 + 40 =
// 50. Content that is too large makes the surplus negative, so with centre or far alignment it
// spills over the near edge as well.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt != nullptr ? rt->rect().size()[axis] : 0.0f;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (child == nullptr) {
        return;
    }
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (child == nullptr) {
        return;
    }
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

// --- HorizontalOrVerticalLayoutGroup ---

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    // An uncontrolled child is rigid: min and preferred are both its current size, so the group's
    // interpolation between them cannot change it.
    if (!control) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while their own size stays, and the
    // alignment then places them within the slot.
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

// Adds sizes up along the stacking axis and takes the largest child across it. Three children of
// min 50 with spacing 10 and a combined padding of 20 give 20 + 3 * 60 - 10 = 190 along the stack,
// but 70 across it.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis asked for is not the stacking axis, such as widths in a vertical group.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : children()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off again; with no children
    // there is none to remove.
    if (!alongOtherAxis && !children().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the totals that CalcAlongAxis stored for the same axis, and reads the rect's current size,
// which a parent's controller may have just set.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) {
        return;
    }
    const float size = rt->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    // A copy, because reversing the snapshot itself would flip the order again on each later step.
    std::vector<RectTransform*> kids = children();
    if (reverseArrangement_) {
        std::reverse(kids.begin(), kids.end());
    }
    if (alongOtherAxis) {
        const float inner =
            size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : kids) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(child, axis, min, preferred, flexible);
            // The child fills the padded space, but never goes below its min, nor above its
            // preferred size unless it is flexible. With size 200, padding 20 and preferred 80, a
            // rigid child gets 80 and a flexible one 180. The inner max keeps the upper bound from
            // dropping below the lower, which std::clamp requires.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    // Space beyond the preferred total goes either to flexible children or, when there are none,
    // to shifting the whole stack by the alignment. A surplus of 60 over a flexible total of 3
    // adds 20 per unit, so a child with flexible 2 grows by 40.
    const float surplus = size - totalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (totalFlexibleSize(axis) == 0.0f) {
            // The stored total already holds the padding and GetStartOffset adds it again, so it
            // is taken out here.
            pos = GetStartOffset(
                axis, totalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        } else {
            flexibleMultiplier = surplus / totalFlexibleSize(axis);
        }
    }
    // How far the children can grow from min towards preferred. With a min total of 100, a
    // preferred total of 200 and a size of 150 this is 0.5, so a child ranging from 40 to 80 gets
    // 60. Below the min total it stays 0 and the children overflow at min size. The check avoids
    // dividing by zero when the totals are equal.
    float minMaxLerp = 0.0f;
    if (totalMinSize(axis) != totalPreferredSize(axis)) {
        minMaxLerp =
            Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    }
    for (RectTransform* child : kids) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(child, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep evenly
        // computed slots.
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

// --- GridLayoutGroup ---

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(children().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up so a part-filled column counts: 7 children in 3 rows need 3 columns. The small
        // subtraction stops float error from turning an exact quotient into an extra column.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        // A flexible grid can wrap down to a single column, but prefers a roughly square shape: 10
        // children ask for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // n cells have n - 1 gaps, hence the one spacing taken off. The flexible size of -1 is
    // negative, which LayoutUtility skips as no opinion.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(children().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count depends on the width, so the rect must already have its final width from
        // the horizontal layout step. With width 340, padding 20, cells of 100 and gaps of 10,
        // (340 - 20 + 10) / 110 gives 3 columns, and 7 children need 3 rows.
        const RectTransform* rt = rectTransform();
        const float width = rt != nullptr ? rt->rect().width : 0.0f;
        const int cellCountX =
            std::max(1, static_cast<int>(std::floor(
                            (width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) /
                            (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float minSpace = static_cast<float>(padding().vertical()) +
                           (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

// Only fixes the cell size on both axes, with positions of 0 as placeholders. Real positions need
// the final height too, so SetLayoutVertical sets them.
void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : children()) {
        SetChildAlongAxis(child, 0, 0.0f, cellSize_.x);
        SetChildAlongAxis(child, 1, 0.0f, cellSize_.y);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const RectTransform* rt = rectTransform();
    const int count = static_cast<int>(children().size());
    // The count must be at least 1 below, since it serves as the upper bound of clamps whose lower
    // bound is 1.
    if (rt == nullptr || count == 0) {
        return;
    }
    const float width = rt->rect().width;
    const float height = rt->rect().height;
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (count > cellCountX) {
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
        }
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) {
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
        }
    } else {
        auto fit = [](float space, float pad, float cell, float gap) {
            if (cell + gap <= 0.0f) {
                return INT_MAX;
            }
            return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(width, static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        cellCountY = fit(height, static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
    }
    // The corner's low bit means right and its high bit means lower, so LowerRight, 3, flips both
    // axes.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells really occupied, so that a few children in a wide grid are aligned as a
        // small block rather than as the full grid.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    const Vector2 required{
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // Fills along the start axis first, then steps across. With 7 children in 3 fixed columns
        // filled horizontally, index 5 lands at column 2, row 1; starting from the upper right
        // mirrors it to column 0.
        int px = startAxis_ == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int py = startAxis_ == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        if (cornerX == 1) {
            px = actualX - 1 - px;
        }
        if (cornerY == 1) {
            py = actualY - 1 - py;
        }
        RectTransform* child = children()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py),
                          cellSize_.y);
    }
}

} // namespace engine
