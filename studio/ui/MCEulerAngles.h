#pragma once
// MCEulerAngles: replaces one angle of a transform's local Euler angles. Static; main thread only.
// A null transform is ignored.

#include "runtime/engine/core/Transform.h"

namespace studio {

class MCEulerAngles {
public:
    // The local z angle in degrees; x and y kept.
    static void Set_Z(engine::Transform* t, float degrees) {
        if (t != nullptr) {
            engine::Vector3 euler = t->localEulerAngles();
            euler.z = degrees;
            t->set_localEulerAngles(euler);
        }
    }
};

} // namespace studio
