#pragma once
// StackItemControl: one of the stable's 16 wheat-pack slots. The slot's mesh is hidden while it is
// empty; its draw order (the material's render queue) puts packs placed later over earlier ones.
// The stable scene lists the slots (scene order) and fills them. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class Renderer;
}

namespace game {

class StackItemControl : public engine::MonoBehaviour {
    HF_COMPONENT(StackItemControl, "game::StackItemControl")
public:
    // The first render queue of the slots; slot i draws at kBaseQueue + i until a pack is placed.
    static constexpr int kBaseQueue = 3002;

    StackItemControl() = default;
    StackItemControl(const StackItemControl&) = default;

    int index = 0;
    bool isNUll = false;

    // The slot's mesh renderer (its own or its first child's); null without one.
    engine::Renderer* Mesh() const;
    void SetMeshVisible(bool visible);
    bool MeshVisible() const;
    void SetDrawOrder(int queue);
    // -1 without a mesh.
    int DrawOrder() const;
};

} // namespace game
