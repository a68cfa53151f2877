#pragma once
// ResourceType: the type of asset a load asks for, named at run time (the asset managers are
// interfaces, so their loads cannot be templates): the type to ask the engine's loaders for and a
// test that a found object is one. ResourceType::Any() (engine::Object) takes an object of whatever
// type the resource has. A plain value.
#include "runtime/engine/core/Object.h"

#include <typeinfo>

namespace fw {

struct ResourceType {
    using Test = bool (*)(const engine::Object*);

    const std::type_info* type = &typeid(engine::Object);
    Test accepts = [](const engine::Object* o) { return o != nullptr; };

    template <class T> static ResourceType Of() {
        return ResourceType{&typeid(T),
                         [](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; }};
    }
    static ResourceType Any() { return ResourceType{}; }
    // Only a test, no type: loads try every kind and take the first object that passes.
    static ResourceType Matching(Test test) { return ResourceType{&typeid(engine::Object), test}; }

    bool IsAny() const { return *type == typeid(engine::Object); }
    // The object when it is of this type, else null.
    engine::Object* Filter(engine::Object* o) const { return o != nullptr && accepts(o) ? o : nullptr; }
};

} // namespace fw
