/*
 * Derives a rectangle from its parent's rectangle on demand and keeps positions steady when one of
 * the inputs changes. Nothing derived is cached: rect() and AnchorReference() go through
 * parentRect() on every call, and localPosition is the stored value from which anchoredPosition is
 * computed. So anchored positions must be read before a field changes and written back after it.
 * ChangeRect() does this for descendants, while the setters do it for the object itself.
 */
#include "runtime/engine/ui/RectTransform.h"

#include "runtime/engine/core/GameObject.h"

#include <utility>
#include <vector>

HF_REGISTER_COMPONENT(engine::RectTransform)

namespace engine {

namespace {
// Records anchored positions depth first. A plain Transform has none to record, but the walk still
// goes through it to the rectangles below.
void CollectDescendants(const Transform& t, std::vector<std::pair<RectTransform*, Vector3>>& out) {
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (child == nullptr) {
            continue;
        }
        if (auto* r = dynamic_cast<RectTransform*>(child)) {
            out.emplace_back(r, r->anchoredPosition3D());
        }
        CollectDescendants(*child, out);
    }
}
} // namespace

// Leaves this object's own position to the caller. Example: a parent 100 wide with pivot 0.5 has a
// child anchored at 1 with local x 40, so its reference is 50 and its anchored x is -10. When the
// parent grows to 200 the reference becomes 100 and the child is put at local x 90.
template <class F> void RectTransform::ChangeRect(F&& change) {
    std::vector<std::pair<RectTransform*, Vector3>> saved;
    CollectDescendants(*this, saved);
    change();
    // A child's local position does not depend on its parent's local position, only on the
    // parent's rect, so the order of restoring does not matter.
    for (auto& [r, anchored] : saved) {
        r->set_anchoredPosition3D(anchored);
    }
}

Rect RectTransform::parentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) {
        return p->rect();
    }
    return Rect{};
}

Rect RectTransform::rect() const {
    const Rect p = parentRect();
    // A parent 400 wide, anchors 0.25 to 0.75 and sizeDelta -20 give 200 - 20 = 180. Nothing
    // clamps the result, so a large negative sizeDelta gives a negative size.
    const Vector2 size = p.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::AnchorReference() const {
    const Rect p = parentRect();
    return p.min() + Vector2::Scale(p.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 lp = localPosition();
    return Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    const Vector2 ref = AnchorReference();
    set_localPosition({ref.x + v.x, ref.y + v.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::set_anchoredPosition3D(Vector3 v) {
    const Vector2 ref = AnchorReference();
    set_localPosition({ref.x + v.x, ref.y + v.y, v.z});
}

void RectTransform::set_anchorMin(Vector2 v) {
    // Read first, because the anchor reference depends on anchorMin_. Writing it back afterwards
    // changes localPosition, so the object moves along with its anchors.
    const Vector2 anchored = anchoredPosition();
    ChangeRect([&] { anchorMin_ = v; });
    set_anchoredPosition(anchored);
}

void RectTransform::set_anchorMax(Vector2 v) {
    const Vector2 anchored = anchoredPosition();
    ChangeRect([&] { anchorMax_ = v; });
    set_anchoredPosition(anchored);
}

void RectTransform::set_pivot(Vector2 v) {
    // The pivot shifts the anchor reference too when the anchors are apart.
    const Vector2 anchored = anchoredPosition();
    ChangeRect([&] { pivot_ = v; });
    set_anchoredPosition(anchored);
}

void RectTransform::set_sizeDelta(Vector2 v) {
    // The anchor reference does not use sizeDelta_, so this object's own position needs no
    // restoring.
    ChangeRect([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and anchored position 0, offsetMin is -50. Setting -30 gives offset 20, sizeDelta 80 and
// anchored position 10, so offsetMax stays at 50.
void RectTransform::set_offsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 anchored = anchoredPosition();
    set_sizeDelta(sizeDelta_ - offset);
    set_anchoredPosition(anchored + Vector2::Scale(offset, Vector2::one() - pivot_));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::set_offsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 anchored = anchoredPosition();
    set_sizeDelta(sizeDelta_ + offset);
    set_anchoredPosition(anchored + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = parentRect().size();
    Vector2 delta = sizeDelta_;
    // For a parent 400 wide with anchors 0 and 1, a size of 300 gives a sizeDelta of -100.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    set_sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin_;
    Vector2 aMax = anchorMax_;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    Vector2 delta = sizeDelta_;
    delta[axis] = size;
    Vector2 anchored = anchoredPosition();
    // The position refers to the pivot, so the part of the size between edge and pivot is added to
    // the inset. At the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60. The
    // other axis keeps its value.
    anchored[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    // One change for the three fields, so descendants are saved and restored once.
    ChangeRect([&] {
        anchorMin_ = aMin;
        anchorMax_ = aMax;
        sizeDelta_ = delta;
    });
    set_anchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) {
        c = m.MultiplyPoint3x4(c);
    }
    return corners;
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const auto c = GetLocalCorners();
    for (int i = 0; i < 4; ++i) {
        corners[i] = c[static_cast<std::size_t>(i)];
    }
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        corners[i] = c[static_cast<std::size_t>(i)];
    }
}

} // namespace engine
