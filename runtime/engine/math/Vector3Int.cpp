/*
 * Gives range-checked access to the components by index, plus the text form; the const operator[]
 * forwards to the mutable one, so both throw std::out_of_range outside 0..2.
 */
#include "runtime/engine/math/Vector3Int.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

int& Vector3Int::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Vector3Int index must be 0..2, got " + std::to_string(index));
    }
}

int Vector3Int::operator[](int index) const {
    return const_cast<Vector3Int&>(*this)[index];
}

std::string Vector3Int::ToString() const {
    return fmt::format("({}, {}, {})", x, y, z);
}

} // namespace engine
