#pragma once
// LayoutGroup: the base of the layout groups, which place their active children (those not
// ignoring layout) inside their rect less padding, and report the size their children need as
// their own min / preferred / flexible sizes (so a group's preferredHeight is the height its
// children take). childAlignment places the children when they need less room than there is.
// HorizontalOrVerticalLayoutGroup stacks children along one axis; GridLayoutGroup puts them in
// cells. Owned by the registry.

#include "runtime/engine/math/RectOffset.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/ui/ILayoutElement.h"
#include "runtime/engine/ui/TextAnchor.h"
#include "runtime/engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;

    std::string GetTypeName() const override { return "engine::LayoutGroup"; }

    RectOffset padding() const { return padding_; }
    void set_padding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor a) { childAlignment_ = a; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // The children this group lays out, as of the last horizontal input pass.
    std::vector<RectTransform*> rectChildren() const;

protected:
    void CollectChildren();
    const std::vector<RectTransform*>& children() const { return children_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left along the axis, `pos` from that edge, `size` long.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    float totalMinSize(int axis) const { return totalMin_[axis]; }
    float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_; // valid during one layout pass only
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

    float spacing() const { return spacing_; }
    void set_spacing(float s) { spacing_ = s; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void set_childForceExpandWidth(bool v) { childForceExpandWidth_ = v; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void set_childForceExpandHeight(bool v) { childForceExpandHeight_ = v; }
    // When on, the group sets the children's size on that axis from their layout sizes; when
    // off, it keeps their sizeDelta and only places them.
    bool childControlWidth() const { return childControlWidth_; }
    void set_childControlWidth(bool v) { childControlWidth_ = v; }
    bool childControlHeight() const { return childControlHeight_; }
    void set_childControlHeight(bool v) { childControlHeight_ = v; }
    bool reverseArrangement() const { return reverseArrangement_; }
    void set_reverseArrangement(bool v) { reverseArrangement_ = v; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool reverseArrangement_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    HF_COMPONENT(HorizontalLayoutGroup, "engine::HorizontalLayoutGroup")
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    HF_COMPONENT(VerticalLayoutGroup, "engine::VerticalLayoutGroup")
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
    HF_COMPONENT(GridLayoutGroup, "engine::GridLayoutGroup")
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Corner startCorner() const { return startCorner_; }
    void set_startCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void set_startAxis(Axis a) { startAxis_ = a; }
    Vector2 cellSize() const { return cellSize_; }
    void set_cellSize(Vector2 s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void set_spacing(Vector2 s) { spacing_ = s; }
    Constraint constraint() const { return constraint_; }
    void set_constraint(Constraint c) { constraint_ = c; }
    // At least 1.
    int constraintCount() const { return constraintCount_; }
    void set_constraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
