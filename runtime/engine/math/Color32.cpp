#include "runtime/engine/math/Color32.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

uint8_t& Color32::operator[](int index) {
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw std::out_of_range("Color32 index must be 0..3, got " + std::to_string(index));
    }
}

uint8_t Color32::operator[](int index) const {
    return const_cast<Color32&>(*this)[index];
}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
    // Truncated and wrapped into a byte like the engine's byte lerp; a result too far out for an
    // int (a huge t) gives 0 instead of undefined behaviour.
    auto mix = [t](uint8_t from, uint8_t to) {
        float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
        if (!(v > -2147483648.0f && v < 2147483648.0f)) {
            return static_cast<uint8_t>(0);
        }
        return static_cast<uint8_t>(static_cast<int>(v) & 0xFF);
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

std::string Color32::ToString() const {
    return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a);
}

} // namespace engine
