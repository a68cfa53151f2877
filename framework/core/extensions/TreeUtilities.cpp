#include "framework/core/extensions/TreeUtilities.h"

#include "runtime/engine/core/GameObject.h"

#include <algorithm>
#include <limits>

namespace fw {

LCAFinder::LCAFinder(engine::Transform* root) : _root(root), _nodeIndex(nullptr) {
    _nodes.emplace_back(root);
    Tour(0, root);
}

void LCAFinder::Tour(int number, engine::Transform* node) {
    _nodeIndex.Set(node->GetInstanceID(), std::make_shared<NodeRegistry>(
                                              NodeRegistry{node, static_cast<int>(_eulerianPath.size())}));
    for (int i = 0; i < node->childCount(); ++i) {
        engine::Transform* child = node->GetChild(i);
        _eulerianPath.push_back(number);
        _nodes.emplace_back(child);
        Tour(static_cast<int>(_nodes.size()) - 1, child);
    }
    _eulerianPath.push_back(number);
}

std::vector<engine::Transform*> LCAFinder::EulerianPath() const {
    std::vector<engine::Transform*> out;
    for (int n : _eulerianPath) {
        out.push_back(_nodes[static_cast<std::size_t>(n)].get());
    }
    return out;
}

engine::Transform* LCAFinder::FindLCA(engine::Transform* a, engine::Transform* b) const {
    if (a == nullptr || b == nullptr) {
        return nullptr;
    }
    const auto ra = _nodeIndex.Get(a->GetInstanceID());
    const auto rb = _nodeIndex.Get(b->GetInstanceID());
    if (!ra || !rb || ra->transform.get() != a || rb->transform.get() != b) {
        return nullptr;
    }
    if (a == b) {
        return a;
    }
    const int lo = std::min(ra->firstVisitIndex, rb->firstVisitIndex);
    const int hi = std::max(ra->firstVisitIndex, rb->firstVisitIndex);
    int smallest = std::numeric_limits<int>::max();
    for (int i = lo; i < hi; ++i) {
        smallest = std::min(smallest, _eulerianPath[static_cast<std::size_t>(i)]);
    }
    return _nodes[static_cast<std::size_t>(smallest)].get();
}

engine::Transform* LCAFinder::FindLCA(const std::vector<engine::Transform*>& nodes) const {
    if (nodes.empty()) {
        return nullptr;
    }
    engine::Transform* result = nodes.front();
    for (std::size_t i = 1; i < nodes.size() && result != nullptr; ++i) {
        result = FindLCA(result, nodes[i]);
    }
    return result;
}

TreeSnapshot::TreeSnapshot(engine::Transform* transform)
    : _root(transform), _name(transform->gameObject()->name()), _children(nullptr), _allNodes(0) {
    for (int i = 0; i < transform->childCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        const std::string& name = child->gameObject()->name();
        if (_children.find(name) == _children.end()) {
            _childOrder.push_back(name);
        }
        _children.Set(name, std::make_shared<TreeSnapshot>(child));
    }
    Register(*this);
}

void TreeSnapshot::Register(const TreeSnapshot& snapshot) {
    if (engine::Transform* t = snapshot._root.get()) {
        _allNodes.Set(t->GetInstanceID(), t->GetInstanceID());
    }
    _allNodeNames.Set(snapshot._name, snapshot._name);
    for (const auto& name : snapshot._childOrder) {
        Register(*snapshot._children.Get(name));
    }
}

bool TreeSnapshot::Contains(const engine::Transform* transform) const {
    return transform != nullptr && _allNodes.count(transform->GetInstanceID()) > 0;
}

bool TreeSnapshot::Contains(const std::string& nodeName) const {
    return _allNodeNames.count(nodeName) > 0;
}

std::vector<std::shared_ptr<TreeSnapshot>> TreeSnapshot::Children() const {
    std::vector<std::shared_ptr<TreeSnapshot>> out;
    for (const auto& name : _childOrder) {
        out.push_back(_children.Get(name));
    }
    return out;
}

engine::GameObject* TreeSnapshot::RootObject() const {
    engine::Transform* t = _root.get();
    return t ? t->gameObject() : nullptr;
}

std::string TreeSnapshot::ToString() const {
    std::string out;
    Print("", *this, out);
    return out;
}

void TreeSnapshot::Print(const std::string& indent, const TreeSnapshot& snapshot, std::string& out) {
    out += indent + " " + snapshot._name + "\n";
    for (const auto& child : snapshot.Children()) {
        Print(indent + "\t", *child, out);
    }
}

std::vector<engine::Transform*> TreeUtils::GetEulerianPath(engine::Transform* root) {
    std::vector<engine::Transform*> out;
    EulerTour(root, out);
    return out;
}

void TreeUtils::EulerTour(engine::Transform* node, std::vector<engine::Transform*>& out) {
    out.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        EulerTour(node->GetChild(i), out);
        out.push_back(node);
    }
}

engine::Transform* TreeOperations::Clone(engine::Transform* transform, bool keepName) {
    if (transform == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(transform->gameObject());
    if (keepName) {
        copy->set_name(transform->gameObject()->name());
    }
    return copy->transform();
}

void TreeVisitor::Visit(engine::Transform* node, const std::function<bool(engine::Transform*)>& visitor) {
    visitor(node);
    for (int i = 0; i < node->childCount(); ++i) {
        Visit(node->GetChild(i), visitor);
    }
}

} // namespace fw
