/*
 * Sets or shifts a transform's world or local position, clears away its children, or resets it to
 * its parent's frame. The single-axis methods all go through one helper that reads the whole
 * position, alters one element and writes it back, leaving the other two as read. A null transform
 * is ignored throughout.
 */
#include "studio/ui/MCTransformExtensions.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Transform.h"

#include <vector>

namespace studio {

namespace {

// Writes one coordinate (or all three) of the world or local position in one change.
void Change(engine::Transform* trans, bool local, int axis, float value, bool add) {
    if (trans == nullptr) {
        return;
    }
    engine::Vector3 p = local ? trans->localPosition() : trans->position();
    // Axis 0, 1, 2 stands for x, y, z. From (1, 2, 5) with axis 1 and value 3, adding gives (1, 5,
    // 5) and setting gives (1, 3, 5).
    p[axis] = add ? p[axis] + value : value;
    if (local) {
        trans->set_localPosition(p);
    } else {
        trans->set_position(p);
    }
}

} // namespace

void MCTransformExtensions::Set_X(engine::Transform* trans, float x) {
    Change(trans, false, 0, x, false);
}
void MCTransformExtensions::Set_Y(engine::Transform* trans, float y) {
    Change(trans, false, 1, y, false);
}
void MCTransformExtensions::Set_Z(engine::Transform* trans, float z) {
    Change(trans, false, 2, z, false);
}
void MCTransformExtensions::SetLocal_X(engine::Transform* trans, float x) {
    Change(trans, true, 0, x, false);
}
void MCTransformExtensions::SetLocal_Y(engine::Transform* trans, float y) {
    Change(trans, true, 1, y, false);
}
void MCTransformExtensions::SetLocal_Z(engine::Transform* trans, float z) {
    Change(trans, true, 2, z, false);
}
void MCTransformExtensions::Add_X(engine::Transform* trans, float x) {
    Change(trans, false, 0, x, true);
}
void MCTransformExtensions::Add_Y(engine::Transform* trans, float y) {
    Change(trans, false, 1, y, true);
}
void MCTransformExtensions::Add_Z(engine::Transform* trans, float z) {
    Change(trans, false, 2, z, true);
}
void MCTransformExtensions::AddLocal_X(engine::Transform* trans, float x) {
    Change(trans, true, 0, x, true);
}
void MCTransformExtensions::AddLocal_Y(engine::Transform* trans, float y) {
    Change(trans, true, 1, y, true);
}
void MCTransformExtensions::AddLocal_Z(engine::Transform* trans, float z) {
    Change(trans, true, 2, z, true);
}

void MCTransformExtensions::Add(engine::Transform* trans, engine::Vector3 offset) {
    if (trans != nullptr) {
        // Moves all three axes with one read and one write, where three single-axis calls would
        // each do both.
        trans->set_position(trans->position() + offset);
    }
}

void MCTransformExtensions::AddLocal(engine::Transform* trans, engine::Vector3 offset) {
    if (trans != nullptr) {
        trans->set_localPosition(trans->localPosition() + offset);
    }
}

void MCTransformExtensions::RemoveAllChildren(engine::Transform* target) {
    if (target == nullptr) {
        return;
    }
    // The loop relies on Destroy leaving the child in place until the end of the frame. If a child
    // left the list at once, the next would move into its index and be skipped.
    for (int i = 0; i < target->childCount(); ++i) {
        if (engine::Transform* child = target->GetChild(i)) {
            // Inactive children go as well, unlike in MCTool::RemoveAllChildren, which keeps them.
            engine::Object::Destroy(child->gameObject());
        }
    }
}

// Works on local values, so the transform ends up aligned with its parent, not at the world
// origin.
void MCTransformExtensions::SetZero(engine::Transform* trans) {
    if (trans == nullptr) {
        return;
    }
    trans->set_localRotation(engine::Quaternion::identity());
    trans->set_localPosition(engine::Vector3::zero());
    trans->set_localScale(engine::Vector3::one());
}

} // namespace studio
