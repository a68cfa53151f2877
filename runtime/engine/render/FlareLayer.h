#pragma once
// FlareLayer: marks a camera that draws lens flares. Headless: a marker without state. Owned by the
// engine with its object.

#include "runtime/engine/core/Behaviour.h"

namespace engine {

class FlareLayer : public Behaviour {
    HF_COMPONENT(FlareLayer, "engine::FlareLayer")
public:
    FlareLayer() = default;
    FlareLayer(const FlareLayer&) = default;
};

} // namespace engine
