#pragma once
// Class tests of components for the lookups that run every frame (the layout pass, a canvas's
// root, a collider's body). A failed dynamic_cast walks the class's bases and compares their
// names; whether a class is a T never changes, so it is worked out once per class and thread.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/GameObject.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

// Whether the component's class is T or derives from it.
template <class T> bool IsOfClass(Component& component) {
    // Per thread: engines of other threads (tests) ask on their own.
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    auto it = known.find(type);
    if (it == known.end()) {
        it = known.emplace(type, dynamic_cast<T*>(&component) != nullptr).first;
    }
    return it->second;
}

// As GameObject::GetComponentInParent<T>: the first T of this object, then of its parents, each in
// component order; only objects active in the hierarchy unless includeInactive.
template <class T> T* ComponentInParent(const GameObject* go, bool includeInactive) {
    if (go == nullptr) {
        return nullptr;
    }
    for (const GameObject* at : go->Ancestors(includeInactive)) {
        for (Component* c : at->GetAllComponents()) {
            if (IsOfClass<T>(*c)) {
                return dynamic_cast<T*>(c);
            }
        }
    }
    return nullptr;
}

} // namespace engine
