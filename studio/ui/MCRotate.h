#pragma once
// MCRotate: a component that spins its object about its own axes at `speed` degrees per second of
// game time, about each axis whose flag is set; with all three flags set it spins about z alone.
// Scene data sets the four public fields per object; with the initial values nothing turns.
// Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"

namespace studio {

class MCRotate : public engine::MonoBehaviour {
    HF_COMPONENT(MCRotate, "studio::MCRotate")
public:
    MCRotate() = default;
    MCRotate(const MCRotate& other) = default;

    float speed = 2.0f;
    bool m_Rotate_X = false;
    bool m_Rotate_Y = false;
    bool m_Rotate_Z = false;

    void Update() override;
};

} // namespace studio
