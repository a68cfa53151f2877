#pragma once
// Transform: the position, rotation and scale of a game object and its place in the hierarchy
// (parent and ordered children). Every game object has exactly one, as its first component; it is
// created and destroyed with the object. The hierarchy lives here: a parent Ref and child Refs.
// A RectTransform (UI) derives from it and hooks the virtuals below.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/math/Matrix4x4.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
    HF_COMPONENT(Transform, "engine::Transform")
public:
    Transform() = default;
    // Copies the local pose; the copier rebuilds parent and children.
    Transform(const Transform& other);

    // --- Hierarchy ---

    Transform* parent() const { return parent_.get(); }
    // Same as SetParent(parent, true).
    void set_parent(Transform* parent) { SetParent(parent, true); }
    // Moves this transform under `parent` (null: to the root of its scene) as the last child.
    // With worldPositionStays the world pose is kept, else the local one. Parenting to itself or
    // to a descendant is logged and refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // The i-th child; null (logged) when out of range.
    Transform* GetChild(int index) const;
    // Among the parent's children, or the scene's roots for a root.
    int GetSiblingIndex() const;
    // Clamped to the sibling range: SetSiblingIndex(1000) makes it the last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Unparents every child (they become roots, keeping their world pose).
    void DetachChildren();
    // True when this is `parent` or below it.
    bool IsChildOf(const Transform* parent) const;
    // The descendant at a '/'-separated path of child names ("FlyParent/ImageIcon"), inactive ones
    // included; null when a step is missing.
    Transform* Find(std::string_view path) const;

    // --- Pose (world values are computed through the parents) ---

    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 euler) { set_localRotation(Quaternion::Euler(euler)); }

    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 euler) { set_rotation(Quaternion::Euler(euler)); }
    // The world scale as the product of the local scales (exact without rotated, non-uniform
    // parents).
    Vector3 lossyScale() const;

    // The object's blue (z), red (x) and green (y) axes in world space. Setting one rotates the
    // object so that axis points that way.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void set_forward(Vector3 v) { set_rotation(Quaternion::LookRotation(v)); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void set_right(Vector3 v) { set_rotation(Quaternion::FromToRotation(Vector3::right(), v)); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_up(Vector3 v) { set_rotation(Quaternion::FromToRotation(Vector3::up(), v)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Local to world for points (position, rotation and scale), directions (rotation only) and
    // vectors (rotation and scale), and back.
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void SetPositionAndRotation(Vector3 p, Quaternion q);
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);
    // Moves by `translation` in local axes (Self) or world axes (World).
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate({x, y, z}, relativeTo);
    }
    // Moves along the axes of `relativeTo` (world axes when null).
    void Translate(Vector3 translation, const Transform* relativeTo);
    // Rotates by Euler angles about the local axes (Self) or the world axes (World).
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate({x, y, z}, relativeTo); }
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    // Rotates position and rotation by `angle` degrees about the world axis through `point`.
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    // Turns forward toward the target, with up toward worldUp. A target at the position is ignored.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

    // Set by any change to the pose; the engine never clears it.
    bool hasChanged() const { return hasChanged_; }
    void set_hasChanged(bool changed) { hasChanged_ = changed; }

protected:
    // Called after the parent changed (RectTransform recomputes its layout).
    virtual void OnParentChanged() {}
    // Called on the parent after its list of children changed.
    virtual void OnChildrenChanged() {}
    // Called after the local pose changed.
    virtual void OnPoseChanged() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class Object;
    friend class SceneSystem;

    // The sibling list this transform sits in: the parent's children or its scene's roots.
    std::vector<Ref<Transform>>* SiblingList() const;
    void RemoveFromSiblings();
    void MarkChanged();
    // Moves this transform's whole hierarchy into a scene (or out of every scene, for templates).
    static void SetSubtreeScene(Transform& t, int sceneHandle, bool isTemplate);

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Ref<Transform> parent_;
    std::vector<Ref<Transform>> children_;
    bool hasChanged_ = true;
};

} // namespace engine
