/*
 * Maintains the transform hierarchy and converts between local and world poses. Only local
 * position, rotation and scale are stored; world values are computed by walking up the parents on
 * each call, so moving a parent needs no update of its children. Each link is held twice, as the
 * child's parent_ and as an entry in the parent's children_ or the scene's roots, and SetParent
 * changes both sides together. Pose setters end in MarkChanged, which sets the flag and raises
 * OnPoseChanged.
 */
#include "runtime/engine/core/Transform.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneSystem.h"

#include <algorithm>

HF_REGISTER_COMPONENT(engine::Transform)

namespace engine {

// Copying the Refs passes them through the registry's remap, so during an Instantiate the parent
// and child links of a copy lead to the other copies. Outside one they keep naming the original's
// relatives.
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
      localScale_(other.localScale_), parent_(other.parent_), children_(other.children_), hasChanged_(true) {}

// The list that holds this transform: the parent's children, or the scene's roots when there is no
// parent. Null for a template root, because those are kept in the engine as game object handles
// rather than in a list of this type.
std::vector<Ref<Transform>>* Transform::SiblingList() const {
    if (Transform* p = parent_.get()) {
        return &p->children_;
    }
    GameObject* go = gameObject();
    Engine* engine = Engine::Current();
    if (go == nullptr || engine == nullptr || go->isTemplate_) {
        return nullptr;
    }
    SceneData* scene = engine->scenes().Get(go->sceneHandle_);
    return scene ? &scene->roots : nullptr;
}

// Takes this transform out of its list but leaves parent_ and the scene handle as they were; the
// caller must set them next.
void Transform::RemoveFromSiblings() {
    Transform* oldParent = parent_.get();
    if (auto* list = SiblingList()) {
        const ObjectHandle me = handle();
        // Compares raw handles because Ref's own equality treats any two dead Refs as equal.
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&](const Ref<Transform>& r) { return r.handle() == me; }),
                    list->end());
    } else if (Engine* engine = Engine::Current(); engine && gameObject() && gameObject()->isTemplate_) {
        auto& roots = engine->templateRoots_;
        const ObjectHandle goHandle = gameObject()->handle();
        roots.erase(std::remove(roots.begin(), roots.end(), goHandle), roots.end());
    }
    if (oldParent != nullptr) {
        oldParent->OnChildrenChanged();
    }
}

// Moves the transform in a fixed order: read the world pose, unlink, link to the new parent or
// root list, restore the pose, then notify. The old parent hears of the change during the
// unlinking, before the new link exists.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    Engine* engine = Engine::Current();
    if (go == nullptr || engine == nullptr) {
        return;
    }
    Transform* oldParent = parent_.get();
    // Setting the current parent again does nothing. The exception is a parentless object that is
    // in no scene and is no template: it goes on, so that SetParent(nullptr) places it in a scene.
    if (parent == oldParent && (parent != nullptr || go->sceneHandle_ != 0 || go->isTemplate_)) {
        return;
    }
    // IsChildOf also counts the transform itself, so this rejects self-parenting as well as
    // cycles, which would make the upward walks endless.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("Can't make '" + parent->name() + "' the parent of '" + name() +
                            "': it is that object or one of its children",
                        go);
        return;
    }
    // Must be read before parent_ changes, since all three are computed through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    RemoveFromSiblings();
    parent_ = Ref<Transform>(parent);
    if (parent != nullptr) {
        parent->children_.emplace_back(this);
        GameObject* parentGo = parent->gameObject();
        // The whole subtree takes over the parent's scene and template state.
        SetSubtreeScene(*this, parentGo->sceneHandle_, parentGo->isTemplate_);
    } else if (go->isTemplate_) {
        // A template child that is detached becomes a template root and stays outside every scene.
        engine->templateRoots_.push_back(go->handle());
    } else {
        // Keeps the object's own scene when it has one that still exists; otherwise the scene for
        // new objects is used.
        int scene = go->sceneHandle_ != 0 ? go->sceneHandle_ : engine->scenes().SceneForNewObjects();
        if (engine->scenes().Get(scene) == nullptr) {
            scene = engine->scenes().SceneForNewObjects();
        }
        SetSubtreeScene(*this, scene, false);
        engine->scenes().AddRoot(scene, *this);
    }
    if (worldPositionStays) {
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of 0
        // no local value could restore it, so the world value is kept and no division by zero
        // occurs.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
        localRotation_ =
            parent != nullptr ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
        localPosition_ =
            parent != nullptr ? parent->worldToLocalMatrix().MultiplyPoint3x4(worldPosition) : worldPosition;
    }
    // Notifications come only now, when links, scene and pose agree, so handlers see the finished
    // move.
    MarkChanged();
    OnParentChanged();
    if (parent != nullptr) {
        parent->OnChildrenChanged();
    }
    engine->RefreshHierarchy(*go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) {
        t = p;
    }
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: index " + std::to_string(index) + " of " +
                            std::to_string(childCount()) + " children of '" + name() + "'",
                        gameObject());
        return nullptr;
    }
    return children_[index].get();
}

// Returns 0 also when there is no sibling list, as for a template root, so 0 alone does not prove
// that this is the first sibling.
int Transform::GetSiblingIndex() const {
    const auto* list = SiblingList();
    if (list == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].handle() == handle()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = SiblingList();
    if (list == nullptr) {
        return;
    }
    const int current = GetSiblingIndex();
    Ref<Transform> me = (*list)[current];
    list->erase(list->begin() + current);
    // Clamped after the removal, so the index is the final position. In A B C D, moving A to 2
    // gives B C A D, and moving it to 10 clamps to 3 and gives B C D A.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, me);
    if (Transform* p = parent()) {
        p->OnChildrenChanged();
    }
}

void Transform::SetAsLastSibling() {
    if (auto* list = SiblingList()) {
        // The size is one past the last valid position; SetSiblingIndex clamps it to the end.
        SetSiblingIndex(static_cast<int>(list->size()));
    }
}

void Transform::DetachChildren() {
    // Iterates over a copy because each SetParent call erases an entry from children_.
    auto children = children_;
    for (auto& child : children) {
        if (Transform* c = child.get()) {
            c->SetParent(nullptr, true);
        }
    }
}

// True for the transform itself as well as for its descendants.
bool Transform::IsChildOf(const Transform* parent) const {
    if (parent == nullptr) {
        return false;
    }
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == parent) {
            return true;
        }
    }
    return false;
}

// Descends one level per path segment, taking the first direct child with that name and never
// going back to try another. Empty segments are skipped, so "A//B" equals "A/B", and an empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (Transform* c = child.get(); c != nullptr && c->name() == part) {
                next = c;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

void Transform::set_localPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::set_localRotation(Quaternion q) {
    // Normalised so that products of rotations along the hierarchy do not pick up a scale.
    localRotation_ = q.normalized();
    MarkChanged();
}

void Transform::set_localScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    // The parent's full matrix applies, scale included: local (1, 0, 0) under an unrotated parent
    // at (10, 0, 0) with scale 2 is at world (12, 0, 0).
    return p != nullptr ? p->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 position) {
    const Transform* p = parent();
    set_localPosition(p != nullptr ? p->worldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(Quaternion q) {
    const Transform* p = parent();
    // Cancels the parent's rotation, so that rotation() multiplies it back and yields q.
    set_localRotation(p != nullptr ? Quaternion::Inverse(p->rotation()) * q : q);
}

// Multiplies scales per axis up the chain and ignores rotations, so it is only approximate when a
// rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    // Parent on the left: a point is taken through the local matrix first, then through each
    // ancestor.
    return p != nullptr ? p->localToWorldMatrix() * local : local;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    set_rotation(q);
    set_position(p);
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    // Both fields are written before the single notification, so a handler never sees half of the
    // change.
    MarkChanged();
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    set_position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(Vector3 translation, const Transform* relativeTo) {
    set_position(position() +
                 (relativeTo != nullptr ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about world axes.
        set_localRotation(localRotation_ * q);
    } else {
        set_rotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        set_localRotation(localRotation_ * q);
    } else {
        set_rotation(q * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot: with the pivot at the origin, (1, 0, 0) turned 180 degrees
    // about y lands at (-1, 0, 0).
    const Vector3 offset = q * (position() - point);
    set_rotation(q * rotation());
    set_position(point + offset);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target at practically the same position gives no direction to face, so the rotation is
    // kept. Comparing squares avoids a square root.
    if (direction.sqrMagnitude() > Vector3::kEpsilon * Vector3::kEpsilon) {
        set_rotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target != nullptr) {
        LookAt(target->position(), worldUp);
    }
}

void Transform::MarkChanged() {
    hasChanged_ = true;
    OnPoseChanged();
}

void Transform::SetSubtreeScene(Transform& t, int sceneHandle, bool isTemplate) {
    GameObject* go = t.gameObject();
    if (go == nullptr) {
        return;
    }
    for (GameObject* node : go->Descendants(true)) {
        // Template nodes carry scene handle 0, so they belong to no scene.
        node->sceneHandle_ = isTemplate ? 0 : sceneHandle;
        node->isTemplate_ = isTemplate;
    }
}

} // namespace engine
