#pragma once
// Helpers over the engine's scene hierarchy: transforms as a tree (root, children, search by name,
// the path and the subtree walks), scene objects with their components, and making component
// objects. They hold no state, take the engine object they extend first and run on the main thread.
// The subtree walks use an explicit stack: pre-order with siblings taken last to first. The sequences
// are lazy (Generator): each step reads the tree as it is then, and a node's children are pushed
// only when the element after it is asked for.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"

#include "framework/core/extensions/Generator.h"

#include <string>
#include <vector>

namespace fw {

struct TransformExtensions {
    // Follows the parents up; a node without a parent is its own root.
    static engine::Transform* GetRoot(engine::Transform* transform);
    // The direct children in index order; the count is read again at each step.
    static Generator<engine::Transform*> GetChildren(const engine::Transform* transform);
    // The node itself when its name matches (exact); otherwise, only when recursive, the first match
    // among the children in index order, each searched depth-first by the same rule. Null when none.
    static engine::Transform* FindNode(engine::Transform* transform, const std::string& name,
                                       bool recursive = false);
    // One line per node from the root down: "{indent}{name}\n", one more tab per level.
    static std::string GetPath(const engine::Transform* transform);
    // Every node of the subtree in stack order, the receiver first.
    static Generator<engine::Transform*> SelectSubtree(engine::Transform* transform);
    static Generator<engine::Transform*> DFS(engine::Transform* transform) {
        return SelectSubtree(transform);
    }
    // All components of type T of every node of the subtree, nodes in stack order.
    template <class T> static Generator<T*> GetComponentnsInSubtree(engine::Transform* transform) {
        for (engine::Transform* node : SelectSubtree(transform)) {
            for (T* c : node->gameObject()->GetComponents<T>()) {
                co_yield c;
            }
        }
    }
    // Requests the destruction of every direct child's object (carried out at the end of the frame).
    static engine::Transform* RemoveAllChildren(engine::Transform* transform);
    // Copies local position, rotation and scale from each node of `other` to the matching node of the
    // receiver's tree, descending only below pairs of equal child counts.
    static void AlignLocalTo(engine::Transform* transform, engine::Transform* other);
};

struct GameObjectExtensions {
    // The layer of the object and of every object below it.
    static void MoveToLayer(engine::GameObject* gameObject, int layer);
    static engine::GameObject* DontDestroyOnLoad(engine::GameObject* gameObject);
    // The object's component of type T, added when it has none (a destroyed one counts as none).
    template <class T> static T* AddMissingComponent(engine::GameObject* gameObject) {
        T* existing = gameObject->GetComponent<T>();
        if (existing != nullptr && !existing->IsDestroyPending()) {
            return existing;
        }
        return gameObject->AddComponent<T>();
    }
    // The first component, in the engine's order, that is a T (a class or an interface).
    template <class T> static T* GetComponentOrInterface(engine::GameObject* gameObject) {
        for (engine::Component* c : gameObject->GetComponents<engine::Component>()) {
            if (T* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
        return nullptr;
    }
    // Each direct child's first T, children without one skipped.
    template <class T>
    static std::vector<T*> GetComponentsInImmediateChildren(engine::GameObject* gameObject) {
        std::vector<T*> out;
        for (engine::Transform* child : TransformExtensions::GetChildren(gameObject->transform())) {
            if (T* t = child->gameObject()->GetComponent<T>()) {
                out.push_back(t);
            }
        }
        return out;
    }
    template <class T> static T* GetComponentInImmediateChildren(engine::GameObject* gameObject) {
        auto all = GetComponentsInImmediateChildren<T>(gameObject);
        return all.empty() ? nullptr : all.front();
    }
};

struct ComponentExtensions {
    template <class T> static T* DontDestroyOnLoad(T* component) {
        engine::Object::DontDestroyOnLoad(component->gameObject());
        return component;
    }
    template <class T> static Generator<T*> GetComponentsInSubtree(engine::Component* component) {
        return TransformExtensions::GetComponentnsInSubtree<T>(component->transform());
    }
};

struct ComponentUtils {
    // A new object named `name`, or after T's simple type name when empty, carrying a new T; it
    // survives scene changes when dontDestroy is set.
    template <class T>
    static T* CreateComponentObject(bool dontDestroy = true, const std::string& name = "") {
        engine::GameObject* go = engine::GameObject::Create(name.empty() ? SimpleName(T::kTypeName) : name);
        T* component = go->AddComponent<T>();
        if (dontDestroy) {
            engine::Object::DontDestroyOnLoad(go);
        }
        return component;
    }
    // "game::Spinner" -> "Spinner".
    static std::string SimpleName(const std::string& typeName);
};

struct SkeletonUtils {
    // One line per node in pre-order, children first to last: "{indent} {name}\n".
    static std::string PrintSkeleton(const engine::Transform* root);

private:
    static void PrintSkeleton(const std::string& indent, const engine::Transform* node, std::string& out);
};

} // namespace fw
