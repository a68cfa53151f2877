/*
 * Forwards the set, add and child-removal helpers unchanged to MCTransformExtensions, so a change
 * of behaviour there reaches callers of both classes. Only the layer functions have code of their
 * own: SetSelfAndChildLayer writes the target's layer and leaves the rest to SetChildLayer, which
 * calls itself for each child. Both stop at once on a null target.
 */
#include "studio/ui/MirraTransformExtensions.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/ui/MCTransformExtensions.h"

namespace studio {

using Ext = MCTransformExtensions;

void MirraTransformExtensions::Set_X(engine::Transform* trans, float x) {
    Ext::Set_X(trans, x);
}
void MirraTransformExtensions::Set_Y(engine::Transform* trans, float y) {
    Ext::Set_Y(trans, y);
}
void MirraTransformExtensions::Set_Z(engine::Transform* trans, float z) {
    Ext::Set_Z(trans, z);
}
void MirraTransformExtensions::SetLocal_X(engine::Transform* trans, float x) {
    Ext::SetLocal_X(trans, x);
}
void MirraTransformExtensions::SetLocal_Y(engine::Transform* trans, float y) {
    Ext::SetLocal_Y(trans, y);
}
void MirraTransformExtensions::SetLocal_Z(engine::Transform* trans, float z) {
    Ext::SetLocal_Z(trans, z);
}
void MirraTransformExtensions::Add_X(engine::Transform* trans, float x) {
    Ext::Add_X(trans, x);
}
void MirraTransformExtensions::Add_Y(engine::Transform* trans, float y) {
    Ext::Add_Y(trans, y);
}
void MirraTransformExtensions::Add_Z(engine::Transform* trans, float z) {
    Ext::Add_Z(trans, z);
}
void MirraTransformExtensions::Add(engine::Transform* trans, engine::Vector3 offset) {
    Ext::Add(trans, offset);
}
void MirraTransformExtensions::AddLocal_X(engine::Transform* trans, float x) {
    Ext::AddLocal_X(trans, x);
}
void MirraTransformExtensions::AddLocal_Y(engine::Transform* trans, float y) {
    Ext::AddLocal_Y(trans, y);
}
void MirraTransformExtensions::AddLocal_Z(engine::Transform* trans, float z) {
    Ext::AddLocal_Z(trans, z);
}
void MirraTransformExtensions::AddLocal(engine::Transform* trans, engine::Vector3 offset) {
    Ext::AddLocal(trans, offset);
}
void MirraTransformExtensions::RemoveAllChildren(engine::Transform* target) {
    Ext::RemoveAllChildren(target);
}

// Walks down by recursion, as deep as the tree. With children B and C under A, and D under B, a
// call on A sets B, D, then C.
void MirraTransformExtensions::SetChildLayer(engine::Transform* target, int layer) {
    if (target == nullptr) {
        return;
    }
    for (int i = 0; i < target->childCount(); ++i) {
        if (engine::Transform* child = target->GetChild(i)) {
            // The child is set here because the recursive call skips the object it is given.
            child->gameObject()->set_layer(layer);
            SetChildLayer(child, layer);
        }
    }
}

void MirraTransformExtensions::SetSelfAndChildLayer(engine::Transform* target, int layer) {
    if (target == nullptr) {
        return;
    }
    // Needed because SetChildLayer leaves its own argument alone; the null check above guards this
    // access.
    target->gameObject()->set_layer(layer);
    SetChildLayer(target, layer);
}

} // namespace studio
