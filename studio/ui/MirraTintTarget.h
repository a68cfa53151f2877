#pragma once
// MirraTintTarget: the colour a tint tween (alpha, colour) works on: its object's UI image, else its
// UI text, else its renderer's material. A value the tween components look up on each use; it holds
// engine references, so its reader and writer stay safe after the object is gone.

#include "runtime/engine/math/Color.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
} // namespace engine

namespace studio {

struct MirraTintTarget {
    // Reads the colour (white once the target is gone).
    std::function<engine::Color()> get;
    // Writes the colour (nothing once the target is gone).
    std::function<void(engine::Color)> set;

    // None when the object has no UI image or text and no renderer with a material.
    static std::optional<MirraTintTarget> Find(engine::GameObject* go);
};

} // namespace studio
