/*
 * Prints a plane's normal and distance with one decimal each, so planes that differ slightly can
 * look identical.
 */
#include "runtime/engine/math/Plane.h"

#include "runtime/engine/math/MathFormat.h"

namespace engine {

std::string Plane::ToString() const {
    return "(normal:(" + detail::FormatFixed(normal_.x, 1) + ", " + detail::FormatFixed(normal_.y, 1) + ", " +
           detail::FormatFixed(normal_.z, 1) + "), distance:" + detail::FormatFixed(distance_, 1) + ")";
}

} // namespace engine
