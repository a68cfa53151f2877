/*
 * Clamps and lists cells from the ordered edges, so negative sizes work, and formats the raw
 * stored fields.
 */
#include "runtime/engine/math/RectInt.h"

#include <fmt/format.h>

namespace engine {

void RectInt::ClampToBounds(const RectInt& bounds) {
    // Both corners are computed before any field changes, because the edge getters read x and
    // width. Bounds 0..10 turn 8..15 into 8..10, and 12..15 into an empty 10..10.
    Vector2Int lo(Mathf::Max(Mathf::Min(bounds.xMax(), xMin()), bounds.xMin()),
                  Mathf::Max(Mathf::Min(bounds.yMax(), yMin()), bounds.yMin()));
    Vector2Int hi(Mathf::Min(Mathf::Max(bounds.xMin(), xMax()), bounds.xMax()),
                  Mathf::Min(Mathf::Max(bounds.yMin(), yMax()), bounds.yMax()));
    x = lo.x;
    y = lo.y;
    width = hi.x - lo.x;
    height = hi.y - lo.y;
}

std::vector<Vector2Int> RectInt::allPositionsWithin() const {
    std::vector<Vector2Int> out;
    // Upper edges are excluded, so a zero width or height gives an empty list.
    for (int py = yMin(); py < yMax(); ++py) {
        for (int px = xMin(); px < xMax(); ++px) {
            out.emplace_back(px, py);
        }
    }
    return out;
}

std::string RectInt::ToString() const {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", x, y, width, height);
}

} // namespace engine
