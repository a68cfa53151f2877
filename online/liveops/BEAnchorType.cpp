/*
 * Turns an anchor type into a point in fractions of the parent and pins a rectangle to it.
 */
#include "online/liveops/BEAnchorType.h"

#include "runtime/engine/ui/RectTransform.h"

namespace online {

engine::Vector2 BEAnchorTypeExtensions::GetAnchorPosition(BEAnchorType type) {
    switch (type) {
    case BEAnchorType::Top:
        return {0.5f, 1.0f};
    case BEAnchorType::Bottom:
        return {0.5f, 0.0f};
    case BEAnchorType::Left:
        return {0.0f, 0.5f};
    case BEAnchorType::Right:
        return {1.0f, 0.5f};
    case BEAnchorType::TopLeft:
        return {0.0f, 1.0f};
    case BEAnchorType::TopRight:
        return {1.0f, 1.0f};
    case BEAnchorType::BottomLeft:
        return {0.0f, 0.0f};
    case BEAnchorType::BottomRight:
        return {1.0f, 0.0f};
    // Leaves the switch for the shared return, which also serves values outside the enum, such as
    // 9.
    case BEAnchorType::Center:
        break;
    }
    return {0.5f, 0.5f};
}

void BEAnchorTypeExtensions::SetAnchorPosition(engine::RectTransform& rect, BEAnchorType type) {
    const engine::Vector2 point = GetAnchorPosition(type);
    // Equal minimum and maximum anchors pin the rectangle to one point, so it does not stretch
    // with its parent.
    rect.set_anchorMin(point);
    rect.set_anchorMax(point);
}

} // namespace online
