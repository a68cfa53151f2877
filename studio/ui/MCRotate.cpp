/*
 * Scales the turn by the frame's delta time, so the spin rate does not depend on the frame rate.
 */
#include "studio/ui/MCRotate.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"

namespace studio {

void MCRotate::Update() {
    const float d = speed * engine::Time::deltaTime();
    engine::Transform* t = transform();
    // Must come before the single checks and return, or all three turns would be applied.
    if (m_Rotate_X && m_Rotate_Y && m_Rotate_Z) {
        t->Rotate(0.0f, 0.0f, d, engine::Space::Self);
        return;
    }
    if (m_Rotate_X) {
        t->Rotate(d, 0.0f, 0.0f, engine::Space::Self);
    }
    if (m_Rotate_Y) {
        t->Rotate(0.0f, d, 0.0f, engine::Space::Self);
    }
    if (m_Rotate_Z) {
        t->Rotate(0.0f, 0.0f, d, engine::Space::Self);
    }
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MCRotate)
