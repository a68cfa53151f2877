#pragma once
// SimpleColor: a colour as plain, serialisable data, converted to and from the engine's colour.

#include "runtime/engine/math/Color.h"

#include <memory>

namespace fw {

class SimpleColor {
public:
    // Transparent black.
    SimpleColor() = default;
    // Opaque white with the defaults.
    SimpleColor(float r, float g = 1.0f, float b = 1.0f, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    engine::Color ToVexaColor() const { return engine::Color(r, g, b, a); }
    static engine::Color GetVexaColor(const SimpleColor& col) { return col.ToVexaColor(); }
    static std::shared_ptr<SimpleColor> GetSimpleColor(const engine::Color& col) {
        return std::make_shared<SimpleColor>(col.r, col.g, col.b, col.a);
    }

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

} // namespace fw
