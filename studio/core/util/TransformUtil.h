#pragma once
// TransformUtil: small operations on transforms the studio uses everywhere: setting or adding to
// one coordinate of the position, clearing children, setting layers down a hierarchy, and
// re-parenting with a choice of what the object keeps. Static; main thread only. A null transform
// is ignored by every operation.

#include "runtime/engine/core/Transform.h"

namespace studio {

class TransformUtil {
public:
    // What an object keeps when it is placed under a parent.
    enum class StayOption {
        Local = 0, // its local position, rotation and scale values
        World = 1, // its world position, rotation and scale
        Reset = 2, // placed as Local, then local position zero, rotation identity, scale one
    };

    static void SetPosX(engine::Transform* t, float value);
    static void SetPosY(engine::Transform* t, float value);
    static void SetPosZ(engine::Transform* t, float value);
    static void SetLocalPosX(engine::Transform* t, float value);
    static void SetLocalPosY(engine::Transform* t, float value);
    static void SetLocalPosZ(engine::Transform* t, float value);
    static void AddPosX(engine::Transform* t, float value);
    static void AddPosY(engine::Transform* t, float value);
    static void AddPosZ(engine::Transform* t, float value);
    static void AddLocalPosX(engine::Transform* t, float value);
    static void AddLocalPosY(engine::Transform* t, float value);
    static void AddLocalPosZ(engine::Transform* t, float value);

    // Destroys the object of every direct child (at the end of the frame, like Destroy).
    static void RemoveAllChildren(engine::Transform* t);
    // Every descendant's layer, depth first; not the object's own.
    static void SetChildLayer(engine::Transform* t, int layer);
    static void SetSelfAndChildLayer(engine::Transform* t, int layer);

    static void SetParent(engine::Transform* t, engine::Transform* parent, StayOption option);
    // Local position zero, local rotation identity, local scale one.
    static void Reset(engine::Transform* t);
};

} // namespace studio
