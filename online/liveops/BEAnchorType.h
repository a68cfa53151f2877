#pragma once
// BEAnchorType: where on its parent a backend decoration art is pinned, and
// BEAnchorTypeExtensions, the anchor point of each (fractions of the parent, (0,0) bottom left).

#include "runtime/engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace online {

enum class BEAnchorType {
    Center = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8,
};

class BEAnchorTypeExtensions {
public:
    // The anchor point of the type; the centre for any other value.
    static engine::Vector2 GetAnchorPosition(BEAnchorType type);
    // Pins the rectangle's anchors (both) to that point.
    static void SetAnchorPosition(engine::RectTransform& rect, BEAnchorType type);
};

} // namespace online
