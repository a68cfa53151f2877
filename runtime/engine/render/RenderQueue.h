#pragma once
// RenderQueue: the engine's standard render queues, by the numbers materials store. Any other
// number is a queue of its own.

namespace engine {

enum class RenderQueue : int {
    Background = 1000,
    Geometry = 2000,
    AlphaTest = 2450,
    GeometryLast = 2500,
    Transparent = 3000,
    Overlay = 4000,
};

} // namespace engine
