/*
 * Small edits on a transform and the hierarchy below it. The coordinate setters and adders go
 * through two helpers that hold the null check and the read, change and write back, one for world
 * and one for local position. The layer methods share a recursive walk, and SetParent relies on
 * Reset for one of its options.
 */
#include "studio/core/util/TransformUtil.h"

#include "runtime/engine/core/GameObject.h"

#include <vector>

namespace studio {

namespace {

// The position is read into a copy, so the edit takes effect only through set_position. Only the
// coordinate the edit touches changes: on (1, 2, 3), SetPosX with 5 writes (5, 2, 3) and AddPosY
// with 2 writes (1, 4, 3).
template <class F> void EditPosition(engine::Transform* t, F&& edit) {
    if (t != nullptr) {
        engine::Vector3 p = t->position();
        edit(p);
        t->set_position(p);
    }
}

// Works like EditPosition, but on the position relative to the parent.
template <class F> void EditLocalPosition(engine::Transform* t, F&& edit) {
    if (t != nullptr) {
        engine::Vector3 p = t->localPosition();
        edit(p);
        t->set_localPosition(p);
    }
}

// Needs a non-null transform, which both callers check. It sets the children and not t itself, and
// recurses once per level of the hierarchy.
void SetLayerBelow(engine::Transform* t, int layer) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        child->gameObject()->set_layer(layer);
        SetLayerBelow(child, layer);
    }
}

} // namespace

void TransformUtil::SetPosX(engine::Transform* t, float v) {
    EditPosition(t, [v](engine::Vector3& p) { p.x = v; });
}
void TransformUtil::SetPosY(engine::Transform* t, float v) {
    EditPosition(t, [v](engine::Vector3& p) { p.y = v; });
}
void TransformUtil::SetPosZ(engine::Transform* t, float v) {
    EditPosition(t, [v](engine::Vector3& p) { p.z = v; });
}
void TransformUtil::SetLocalPosX(engine::Transform* t, float v) {
    EditLocalPosition(t, [v](engine::Vector3& p) { p.x = v; });
}
void TransformUtil::SetLocalPosY(engine::Transform* t, float v) {
    EditLocalPosition(t, [v](engine::Vector3& p) { p.y = v; });
}
void TransformUtil::SetLocalPosZ(engine::Transform* t, float v) {
    EditLocalPosition(t, [v](engine::Vector3& p) { p.z = v; });
}
void TransformUtil::AddPosX(engine::Transform* t, float v) {
    EditPosition(t, [v](engine::Vector3& p) { p.x += v; });
}
void TransformUtil::AddPosY(engine::Transform* t, float v) {
    EditPosition(t, [v](engine::Vector3& p) { p.y += v; });
}
void TransformUtil::AddPosZ(engine::Transform* t, float v) {
    EditPosition(t, [v](engine::Vector3& p) { p.z += v; });
}
void TransformUtil::AddLocalPosX(engine::Transform* t, float v) {
    EditLocalPosition(t, [v](engine::Vector3& p) { p.x += v; });
}
void TransformUtil::AddLocalPosY(engine::Transform* t, float v) {
    EditLocalPosition(t, [v](engine::Vector3& p) { p.y += v; });
}
void TransformUtil::AddLocalPosZ(engine::Transform* t, float v) {
    EditLocalPosition(t, [v](engine::Vector3& p) { p.z += v; });
}

void TransformUtil::RemoveAllChildren(engine::Transform* t) {
    if (t == nullptr) {
        return;
    }
    // The children are collected before the first Destroy, so the walk by index cannot be upset by
    // a child list that changes during removal.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < t->childCount(); ++i) {
        children.push_back(t->GetChild(i)->gameObject());
    }
    for (auto* go : children) {
        engine::Object::Destroy(go);
    }
}

void TransformUtil::SetChildLayer(engine::Transform* t, int layer) {
    if (t != nullptr) {
        SetLayerBelow(t, layer);
    }
}

void TransformUtil::SetSelfAndChildLayer(engine::Transform* t, int layer) {
    if (t != nullptr) {
        t->gameObject()->set_layer(layer);
        SetLayerBelow(t, layer);
    }
}

void TransformUtil::SetParent(engine::Transform* t, engine::Transform* parent, StayOption option) {
    if (t == nullptr) {
        return;
    }
    // Only World asks the engine to keep the world pose. Local and Reset both pass false, and
    // Reset then clears the local values.
    t->SetParent(parent, option == StayOption::World);
    if (option == StayOption::Reset) {
        Reset(t);
    }
}

// The values are local, so the object ends up with its parent's position and rotation, not at the
// world origin.
void TransformUtil::Reset(engine::Transform* t) {
    if (t != nullptr) {
        t->set_localPosition(engine::Vector3::zero());
        t->set_localRotation(engine::Quaternion::identity());
        t->set_localScale(engine::Vector3::one());
    }
}

} // namespace studio
