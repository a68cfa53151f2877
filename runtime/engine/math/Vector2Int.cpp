/*
 * Implements range-checked component access and the text form of the integer vector.
 */
#include "runtime/engine/math/Vector2Int.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

int& Vector2Int::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Vector2Int index must be 0 or 1, got " + std::to_string(index));
    }
}

int Vector2Int::operator[](int index) const {
    // Reuses the switch and its exception above; the cast is harmless because the component is
    // only read.
    return const_cast<Vector2Int&>(*this)[index];
}

std::string Vector2Int::ToString() const {
    return fmt::format("({}, {})", x, y);
}

} // namespace engine
