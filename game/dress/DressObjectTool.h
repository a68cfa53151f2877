#pragma once
// DressObjectTool: the object steps the dress-up and profile scenes share: a component on a copy of
// its template under a parent (or on a bare object of that name when no template is registered,
// so headless runs and tests see the same widget), and the removal of a parent's children.
// Stateless.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

namespace game {

class DressObjectTool {
public:
    template <class T> static T* FromTemplate(const char* path, engine::Transform* parent) {
        engine::GameObject* object = nullptr;
        if (engine::GameObject* templ = engine::Templates::Has(path) ? engine::Templates::Load(path) : nullptr) {
            object = engine::Object::Instantiate(templ, parent, false);
        } else {
            object = engine::GameObject::Create(path);
            if (parent != nullptr) {
                object->transform()->SetParent(parent, false);
            }
        }
        if (object == nullptr) {
            return nullptr;
        }
        T* component = object->GetComponent<T>();
        return component != nullptr ? component : object->AddComponent<T>();
    }

    // Detaches and destroys every child of parent.
    static void DestroyChildren(engine::Transform* parent) {
        if (parent == nullptr) {
            return;
        }
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            engine::Transform* child = parent->GetChild(i);
            child->SetParent(nullptr, false);
            engine::Object::Destroy(child->gameObject());
        }
    }
};

} // namespace game
