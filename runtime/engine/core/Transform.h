#pragma once
// Transform: the position, rotation and scale of a game object and its place in the hierarchy
// (parent and ordered children). Every game object has exactly one, as its first component; it is
// created and destroyed with the object. The hierarchy lives here: a parent Ref and child Refs.
// A RectTransform (UI) derives from it and hooks the virtuals below.

#include "runtime/engine/core/Component.h"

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

    Ref<Transform> parent_;
    std::vector<Ref<Transform>> children_;
    bool hasChanged_ = true;
};

} // namespace engine
