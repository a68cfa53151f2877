#pragma once
// MirraTransformExtensions: the studio's second set of transform helpers, called by the scenes
// beside MCTransformExtensions: the same set and add operations with the same behaviour, removing
// all children, and setting the layer of an object tree. A static class; a missing transform
// changes nothing.

#include "runtime/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace studio {

class MirraTransformExtensions {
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
    // Destroys every direct child's object at the end of this frame.
    static void RemoveAllChildren(engine::Transform* target);
    // Every descendant of target gets the layer, depth first; target itself keeps its own.
    static void SetChildLayer(engine::Transform* target, int layer);
    // Target's own object, then every descendant.
    static void SetSelfAndChildLayer(engine::Transform* target, int layer);
};

} // namespace studio
