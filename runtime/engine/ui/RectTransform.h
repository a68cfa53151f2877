#pragma once
// RectTransform: the Transform of a UI object. Besides the pose it holds a rectangle placed
// relative to its parent's rectangle: anchors (fractions of the parent rect), a pivot (fraction of
// its own rect) and a size delta. AddComponent<RectTransform>() replaces the object's plain
// Transform in place, keeping pose and hierarchy. Owned like every component by the registry.
//
// Rect maths (all in the parent's local space, parent rect P, a root's P is empty at 0,0):
//   size              = P.size * (anchorMax - anchorMin) + sizeDelta
//   rect              = (-pivot * size, size)                 in this object's local space
//   anchor reference  = P.min + P.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   anchoredPosition  = localPosition.xy - anchor reference   (the pivot relative to the anchors)
//   offsetMin / offsetMax = the rect's lower-left / upper-right corner relative to anchorMin / anchorMax.
// When a rectangle changes size or pivot its descendants keep their anchoredPosition, so
// anchored children follow a resized parent as in any UI layout.

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <array>

namespace engine {

class RectTransform : public Transform {
    HF_COMPONENT(RectTransform, "engine::RectTransform")
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v);
    // Fraction of the own rect that the position refers to (0.5, 0.5: the centre).
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v);
    // Size beyond the anchors' span (the size itself when both anchors coincide).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void set_anchoredPosition3D(Vector3 v);
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;

    // Sets the size along one axis to `size`, keeping anchors and pivot (sizeDelta absorbs it).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners of the rect: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Same, into a caller's array (the original's out-parameter form).
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The rect of the parent (empty for a root or a parent without a rect).
    Rect parentRect() const;

private:
    Vector2 AnchorReference() const;
    // Runs `change` on this rectangle; every descendant keeps its anchored position.
    template <class F> void ChangeRect(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

} // namespace engine
