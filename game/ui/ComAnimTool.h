#pragma once
// ComAnimTool: an animation that plays when its object becomes active (a HUD element's attention
// pulse, say); whoever wants it shown activates the object. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class ComAnimTool : public engine::MonoBehaviour {
    HF_COMPONENT(ComAnimTool, "game::ComAnimTool")
public:
    ComAnimTool() = default;
    ComAnimTool(const ComAnimTool& other) : engine::MonoBehaviour(other) {}
};

} // namespace game
