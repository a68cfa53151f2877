#include "runtime/engine/math/Plane.h"

#include <fmt/format.h>

namespace engine {

std::string Plane::ToString() const {
    return fmt::format("(normal:({:.1f}, {:.1f}, {:.1f}), distance:{:.1f})", normal_.x, normal_.y, normal_.z,
                       distance_);
}

} // namespace engine
