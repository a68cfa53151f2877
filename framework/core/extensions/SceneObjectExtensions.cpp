#include "framework/core/extensions/SceneObjectExtensions.h"

#include <utility>

namespace fw {

engine::Transform* TransformExtensions::GetRoot(engine::Transform* transform) {
    while (transform->parent() != nullptr) {
        transform = transform->parent();
    }
    return transform;
}

Generator<engine::Transform*> TransformExtensions::GetChildren(const engine::Transform* transform) {
    for (int i = 0; i < transform->childCount(); ++i) {
        co_yield transform->GetChild(i);
    }
}

engine::Transform* TransformExtensions::FindNode(engine::Transform* transform, const std::string& name,
                                                 bool recursive) {
    if (transform->gameObject()->name() == name) {
        return transform;
    }
    if (!recursive) {
        return nullptr;
    }
    for (engine::Transform* child : GetChildren(transform)) {
        if (engine::Transform* found = FindNode(child, name, true)) {
            return found;
        }
    }
    return nullptr;
}

std::string TransformExtensions::GetPath(const engine::Transform* transform) {
    std::vector<const engine::Transform*> stack;
    for (const engine::Transform* t = transform; t != nullptr; t = t->parent()) {
        stack.push_back(t);
    }
    std::string out;
    std::string indent;
    while (!stack.empty()) {
        out += indent + stack.back()->gameObject()->name() + "\n";
        stack.pop_back();
        indent += "\t";
    }
    return out;
}

Generator<engine::Transform*> TransformExtensions::SelectSubtree(engine::Transform* transform) {
    std::vector<engine::Transform*> stack{transform};
    while (!stack.empty()) {
        engine::Transform* node = stack.back();
        stack.pop_back();
        co_yield node;
        for (int i = 0; i < node->childCount(); ++i) {
            stack.push_back(node->GetChild(i));
        }
    }
}

engine::Transform* TransformExtensions::RemoveAllChildren(engine::Transform* transform) {
    for (int i = 0; i < transform->childCount(); ++i) {
        engine::Object::Destroy(transform->GetChild(i)->gameObject());
    }
    return transform;
}

void TransformExtensions::AlignLocalTo(engine::Transform* transform, engine::Transform* other) {
    std::vector<engine::Transform*> mine{transform};
    std::vector<engine::Transform*> theirs{other};
    while (!mine.empty() && !theirs.empty()) {
        engine::Transform* a = mine.back();
        engine::Transform* b = theirs.back();
        mine.pop_back();
        theirs.pop_back();
        a->set_localPosition(b->localPosition());
        a->set_localRotation(b->localRotation());
        a->set_localScale(b->localScale());
        if (a->childCount() == b->childCount()) {
            for (int i = 0; i < a->childCount(); ++i) {
                mine.push_back(a->GetChild(i));
                theirs.push_back(b->GetChild(i));
            }
        }
    }
}

void GameObjectExtensions::MoveToLayer(engine::GameObject* gameObject, int layer) {
    for (engine::Transform* node : TransformExtensions::SelectSubtree(gameObject->transform())) {
        node->gameObject()->set_layer(layer);
    }
}

engine::GameObject* GameObjectExtensions::DontDestroyOnLoad(engine::GameObject* gameObject) {
    engine::Object::DontDestroyOnLoad(gameObject);
    return gameObject;
}

std::string ComponentUtils::SimpleName(const std::string& typeName) {
    const auto pos = typeName.rfind("::");
    return pos == std::string::npos ? typeName : typeName.substr(pos + 2);
}

std::string SkeletonUtils::PrintSkeleton(const engine::Transform* root) {
    std::string out;
    PrintSkeleton("", root, out);
    return out;
}

void SkeletonUtils::PrintSkeleton(const std::string& indent, const engine::Transform* node,
                                  std::string& out) {
    out += indent + " " + node->gameObject()->name() + "\n";
    for (int i = 0; i < node->childCount(); ++i) {
        PrintSkeleton(indent + "\t", node->GetChild(i), out);
    }
}

} // namespace fw
