/*
 * Turns the axis setting into a unit vector each frame and rotates by speed times frame time; at
 * 10 and 0.02 s that is 0.2 degrees.
 */
#include "studio/ui/MirraTransformRotate.h"

#include "runtime/engine/time/Time.h"

HF_REGISTER_COMPONENT(studio::MirraTransformRotate)

namespace studio {

void MirraTransformRotate::Update() {
    engine::Vector3 around;
    switch (axis) {
    case AroundAxis::X:
        around = engine::Vector3::right();
        break;
    case AroundAxis::Y:
        around = engine::Vector3::up();
        break;
    case AroundAxis::Z:
        around = engine::Vector3::forward();
        break;
    // Non leaves the object still.
    default:
        return;
    }
    transform()->Rotate(around, speed * engine::Time::deltaTime(), relativeTo);
}

} // namespace studio
