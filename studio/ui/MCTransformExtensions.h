#pragma once
// MCTransformExtensions: one-line changes of a transform used all over the scenes: set or add one
// coordinate of the world or local position, remove all children, reset the local pose. Each set
// or add reads the position and writes it back once, so one call is one change of the transform.
// MirraTransformExtensions offers the same set and add operations. A static class; a missing
// transform changes nothing.

#include "runtime/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace studio {

class MCTransformExtensions {
public:
    static void Set_X(engine::Transform* trans, float x);
    static void Set_Y(engine::Transform* trans, float y);
    static void Set_Z(engine::Transform* trans, float z);
    static void SetLocal_X(engine::Transform* trans, float x);
    static void SetLocal_Y(engine::Transform* trans, float y);
    static void SetLocal_Z(engine::Transform* trans, float z);
    static void Add_X(engine::Transform* trans, float x);
    static void Add_Y(engine::Transform* trans, float y);
    static void Add_Z(engine::Transform* trans, float z);
    static void Add(engine::Transform* trans, engine::Vector3 offset);
    static void AddLocal_X(engine::Transform* trans, float x);
    static void AddLocal_Y(engine::Transform* trans, float y);
    static void AddLocal_Z(engine::Transform* trans, float z);
    static void AddLocal(engine::Transform* trans, engine::Vector3 offset);
    // Destroys every direct child's object at the end of this frame: until then the children are
    // still attached and counted.
    static void RemoveAllChildren(engine::Transform* target);
    // Local rotation zero, local position zero, local scale one, in that order.
    static void SetZero(engine::Transform* trans);
};

} // namespace studio
