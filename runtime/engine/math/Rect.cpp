/*
 * Supplies the rectangle tests that accept negative sizes, handing over to the plain header
 * versions when allowInverse is false, plus the two-decimal text form.
 */
#include "runtime/engine/math/Rect.h"

#include "runtime/engine/math/MathFormat.h"

namespace engine {

namespace {

Rect OrderMinMax(Rect r) {
    if (r.xMin() > r.xMax()) {
        // With x 10 and width -4 the edges read 10 and 6. set_xMin(6) leaves width 0 and
        // set_xMax(10) then makes it 4, so the old minimum has to be saved first.
        float t = r.xMin();
        r.set_xMin(r.xMax());
        r.set_xMax(t);
    }
    if (r.yMin() > r.yMax()) {
        float t = r.yMin();
        r.set_yMin(r.yMax());
        r.set_yMax(t);
    }
    return r;
}

} // namespace

bool Rect::Contains(Vector2 point, bool allowInverse) const {
    if (!allowInverse) {
        return Contains(point);
    }
    // The edge at xMin() stays the inclusive one when inverted: x 10 with width -4 accepts 6 <
    // point.x <= 10.
    bool xAxis = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                 (width >= 0.0f && point.x >= xMin() && point.x < xMax());
    bool yAxis = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                 (height >= 0.0f && point.y >= yMin() && point.y < yMax());
    return xAxis && yAxis;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (allowInverse) {
        return OrderMinMax(*this).Overlaps(OrderMinMax(other));
    }
    return Overlaps(other);
}

std::string Rect::ToString() const {
    return "(x:" + detail::FormatFixed(x, 2) + ", y:" + detail::FormatFixed(y, 2) +
           ", width:" + detail::FormatFixed(width, 2) + ", height:" + detail::FormatFixed(height, 2) + ")";
}

} // namespace engine
