#pragma once
// Helpers over the rectangle transforms of UI elements: size, pivot and anchors, placing a corner
// at a point, and resizing about the pivot with the anchors unchanged. Every position setter keeps
// the local z. Main thread only.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/ui/RectTransform.h"

namespace fw {

struct RectTransformExtensions {
    static void SetDefaultScale(engine::RectTransform* trans);
    // Pivot, anchor min and anchor max, in that order.
    static void SetPivotAndAnchors(engine::RectTransform* trans, engine::Vector2 aVec);
    static void SetPivotX(engine::RectTransform* trans, float x);
    static engine::Vector2 GetSize(const engine::RectTransform* trans);
    static float GetWidth(const engine::RectTransform* trans) { return trans->rect().width; }
    static float GetHeight(const engine::RectTransform* trans) { return trans->rect().height; }
    static void SetLocalPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    static void SetLeftBottomPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    static void SetLeftTopPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    static void SetRightBottomPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    static void SetRightTopPosition(engine::RectTransform* trans, engine::Vector2 newPos);
    // Grows or shrinks about the pivot: offset min moves by -d * pivot, offset max by d * (1 - pivot).
    static void SetSize(engine::RectTransform* trans, engine::Vector2 newSize);
    static void SetWidth(engine::RectTransform* trans, float newSize);
    static void SetHeight(engine::RectTransform* trans, float newSize);
};

} // namespace fw
