#pragma once
// AssetType: the type of asset a load asks for, named at run time (the asset managers are
// interfaces, so their loads cannot be templates): the type to ask the engine's loaders for and a
// test that a found object is one. AssetType::Any() (engine::Object) takes an object of whatever
// type the resource has. A plain value.
#include "runtime/engine/core/Object.h"

#include <typeinfo>

namespace fw {

struct AssetType {
    using Test = bool (*)(const engine::Object*);

    const std::type_info* type = &typeid(engine::Object);
    Test accepts = [](const engine::Object* o) { return o != nullptr; };

    template <class T> static AssetType Of() {
        return AssetType{&typeid(T),
                         [](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; }};
    }
    static AssetType Any() { return AssetType{}; }
    // Only a test, no type: loads try every kind and take the first object that passes.
    static AssetType Matching(Test test) { return AssetType{&typeid(engine::Object), test}; }

    bool IsAny() const { return *type == typeid(engine::Object); }
    // The object when it is of this type, else null.
    engine::Object* Filter(engine::Object* o) const { return o != nullptr && accepts(o) ? o : nullptr; }
};

} // namespace fw
