#pragma once
// Class tests of components for the lookups that run every frame (the layout pass, and the lookup
// in an object's parents: a canvas's root, a collider's body). A failed dynamic_cast walks the
// class's bases and compares their names; whether a class is a T never changes, so it is worked
// out once per class and thread.

#include "runtime/engine/core/Component.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

// Whether the object's class (a component's, or any engine object's) is T or derives from it.
template <class T, class From = Component> bool IsOfClass(From& object) {
    // Per thread: engines of other threads (tests) ask on their own.
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(object);
    auto it = known.find(type);
    if (it == known.end()) {
        it = known.emplace(type, dynamic_cast<T*>(&object) != nullptr).first;
    }
    return it->second;
}

} // namespace engine
