/*
 * Moves transforms by coordinate or by whole vector. The one-coordinate calls are forwarded
 * unchanged to TransformUtil, which does the reading and writing. Add and AddLocal do their own
 * work here, including the null check.
 */
#pragma once
// MCPosition: one-coordinate setters and adders for a transform's world or local position, the
// other coordinates kept. Static; main thread only. A null transform is ignored.

#include "runtime/engine/core/Transform.h"
#include "studio/core/util/TransformUtil.h"

namespace studio {

class MCPosition {
public:
    static void Set_X(engine::Transform* t, float value) { TransformUtil::SetPosX(t, value); }
    static void Set_Y(engine::Transform* t, float value) { TransformUtil::SetPosY(t, value); }
    static void Set_Z(engine::Transform* t, float value) { TransformUtil::SetPosZ(t, value); }
    static void SetLocal_X(engine::Transform* t, float value) { TransformUtil::SetLocalPosX(t, value); }
    static void SetLocal_Y(engine::Transform* t, float value) { TransformUtil::SetLocalPosY(t, value); }
    static void SetLocal_Z(engine::Transform* t, float value) { TransformUtil::SetLocalPosZ(t, value); }
    static void Add_X(engine::Transform* t, float value) { TransformUtil::AddPosX(t, value); }
    static void Add_Y(engine::Transform* t, float value) { TransformUtil::AddPosY(t, value); }
    static void Add_Z(engine::Transform* t, float value) { TransformUtil::AddPosZ(t, value); }
    // Reads the world position once and writes the sum back once, so the three axes change
    // together: (1, 2, 3) plus (0, 5, 0) gives (1, 7, 3).
    static void Add(engine::Transform* t, engine::Vector3 value) {
        if (t != nullptr) {
            t->set_position(t->position() + value);
        }
    }
    static void AddLocal_X(engine::Transform* t, float value) { TransformUtil::AddLocalPosX(t, value); }
    static void AddLocal_Y(engine::Transform* t, float value) { TransformUtil::AddLocalPosY(t, value); }
    static void AddLocal_Z(engine::Transform* t, float value) { TransformUtil::AddLocalPosZ(t, value); }
    // The offset counts in the parent's space, so a rotated or scaled parent changes how far and
    // which way the object moves in the world.
    static void AddLocal(engine::Transform* t, engine::Vector3 value) {
        if (t != nullptr) {
            t->set_localPosition(t->localPosition() + value);
        }
    }
};

} // namespace studio
