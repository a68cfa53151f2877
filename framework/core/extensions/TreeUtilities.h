#pragma once
// Tools over the transform hierarchy seen as a rooted tree: the lowest common ancestor of nodes
// (LCAFinder, by the Euler tour over pre-order numbers), a name-indexed snapshot of a subtree
// (TreeSnapshot), the Euler tour itself (TreeUtils), copying a subtree (TreeOperations) and a
// pre-order visitor (TreeVisitor). Finders and snapshots describe the tree as it was when they were
// built; they refer to nodes by Ref, so a node destroyed since reads as none. Main thread only.

#include "framework/core/collections/DefaultingDictionary.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class LCAFinder {
public:
    struct NodeRegistry {
        engine::Ref<engine::Transform> transform;
        int firstVisitIndex = 0;
    };

    explicit LCAFinder(engine::Transform* root);

    // The Euler tour as transforms.
    std::vector<engine::Transform*> EulerianPath() const;
    // Null when either node is outside the tree; a node is its own ancestor.
    engine::Transform* FindLCA(engine::Transform* a, engine::Transform* b) const;
    // Null for none; the node itself for one (not looked up); else folded from the left.
    engine::Transform* FindLCA(const std::vector<engine::Transform*>& nodes) const;

private:
    void Tour(int number, engine::Transform* node);

    std::vector<int> _eulerianPath;
    std::vector<engine::Ref<engine::Transform>> _nodes;
    engine::Ref<engine::Transform> _root;
    DefaultingDictionary<int, std::shared_ptr<NodeRegistry>> _nodeIndex; // by instance id
};

class TreeSnapshot {
public:
    explicit TreeSnapshot(engine::Transform* transform);

    bool Contains(const engine::Transform* transform) const;
    bool Contains(const std::string& nodeName) const;
    // The child snapshots in the order of their names' first appearance.
    std::vector<std::shared_ptr<TreeSnapshot>> Children() const;
    // The child snapshot of that name, or null.
    std::shared_ptr<TreeSnapshot> operator[](const std::string& key) const { return _children.Get(key); }
    engine::Transform* Root() const { return _root.get(); }
    engine::GameObject* RootObject() const;
    const std::string& Name() const { return _name; }
    // One line per snapshot in pre-order: "{indent} {name}\n".
    std::string ToString() const;

private:
    void Register(const TreeSnapshot& snapshot);
    static void Print(const std::string& indent, const TreeSnapshot& snapshot, std::string& out);

    engine::Ref<engine::Transform> _root;
    std::string _name;
    DefaultingDictionary<std::string, std::shared_ptr<TreeSnapshot>> _children;
    std::vector<std::string> _childOrder;
    DefaultingDictionary<int, int> _allNodes; // instance ids
    DefaultingDictionary<std::string, std::string> _allNodeNames;
};

struct TreeUtils {
    // A node, then for each child in index order that child's tour followed by the node again.
    static std::vector<engine::Transform*> GetEulerianPath(engine::Transform* root);

private:
    static void EulerTour(engine::Transform* node, std::vector<engine::Transform*>& out);
};

struct TreeOperations {
    // A copy of the node's object and everything below it as a new top-level object; null for null.
    static engine::Transform* Clone(engine::Transform* transform, bool keepName = false);
};

struct TreeVisitor {
    // Pre-order; the visitor's answer does not change the walk.
    static void Visit(engine::Transform* node, const std::function<bool(engine::Transform*)>& visitor);
};

} // namespace fw
